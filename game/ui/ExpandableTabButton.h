// A menu tab that widens to show its label and narrows back to its icon: setExpanded tweens the width
// between the two sizes, keeping the height.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ExpandableTabButton : public engine::Behaviour {
    PP_TYPE(ExpandableTabButton, engine::Behaviour)
  public:
    static constexpr float kExpandedWidth = 300.0f;
    static constexpr float kCollapsedWidth = 115.0f;
    static constexpr float kResizeSeconds = 0.5f;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::RectTransform> rectTransform;
    bool expanded = false;
    engine::Ease closeEase = engine::Ease::InSine;
    engine::Ease openEase = engine::Ease::OutSine;
    engine::TweenHandle tween;

    static void describe(engine::TypeBuilder<ExpandableTabButton>& t);

    // Kills a resize under way and tweens to the wide or the narrow width.
    void setExpanded(bool expand);

  protected:
    void awake() override;
    void onDestroy() override { tween.kill(); }
};
