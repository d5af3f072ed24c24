// The bubble that rises from a touched button to say that no video is available: it rises `offset`
// canvas units in 0.2 s while fading in, holds 1 s, drops 60 units while fading out over 0.25 s and then
// destroys itself (1.45 s in all). It is kept inside its parent's rectangle before it rises.
// Screens reuse it for short messages through setText and setTextColor.
#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class AdNotReadyFeedback : public engine::Behaviour {
    PP_TYPE(AdNotReadyFeedback, engine::Behaviour)
  public:
    static constexpr float kRiseSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.f;
    static constexpr float kDropSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr float kDrop = 60;

    // The text's shadow copy.
    engine::Handle<engine::Graphic> shadow;
    engine::Handle<engine::Text> text;
    // How far the bubble rises, in canvas units.
    float offset = 140;
    // Horizontal offset of the start position.
    float offsetX = 0;
    // Starts at this UI element's world position when set.
    engine::Handle<engine::RectTransform> orientToTransform;
    // Starts over this world object when set.
    engine::Handle<engine::Transform> orientToWorldTransform;

    static void describe(engine::TypeBuilder<AdNotReadyFeedback>& t) {
        t.field("shadow", &AdNotReadyFeedback::shadow)
            .field("text", &AdNotReadyFeedback::text)
            .field("offset", &AdNotReadyFeedback::offset)
            .field("offsetX", &AdNotReadyFeedback::offsetX)
            .field("orientToTransform", &AdNotReadyFeedback::orientToTransform)
            .field("orientToWorldTransform", &AdNotReadyFeedback::orientToWorldTransform)
            .operation("destroySelf", &AdNotReadyFeedback::destroySelf);
    }

    // The same localized text (with `t` as its fallback) on the text and on its shadow.
    void setText(const engine::LocalizedString* localizedString, const std::string& t);
    // The shadow shows exactly when hideShadow is false.
    void setTextColor(const engine::Color& color, bool hideShadow);
    void destroySelf();

  protected:
    void start() override;

  private:
    engine::SequenceHandle sequence;
};
