// A full-screen message with an optional subtitle that shows for `duration` seconds and then hides and
// destroys itself with the standard fade-out. It fades in over 0.5 s when it starts, or is fully visible
// at once with opaqueStart. A subtitle comes in after the title: the divider line grows, then the subtitle
// fades in; without one neither shows. Its creator sets message, subtitle and duration before it starts;
// an empty message hides the title. Leaving, the title, divider and subtitle fade out over the first half
// of the fade-out and the backdrop over the second, so the card's texts are gone before the level under
// the card shows through (they never print over the level's own texts).
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FadeThroughMessageUI : public UIManager {
    PP_TYPE(FadeThroughMessageUI, UIManager)
  public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kSubtitleDelaySeconds = 0.25f;
    static constexpr float kDividerGrowSeconds = 0.5f;
    static constexpr float kSubtitleFadeSeconds = 0.5f;
    // The share of the fade-out in which the texts fade; the backdrop fades in the rest.
    static constexpr float kTextsShareOfHide = 0.5f;

    std::string message;
    std::string subtitle;
    float duration = 0;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> subtitleText;
    bool opaqueStart = false;
    engine::Handle<engine::Image> dividerLineImage;

    static void describe(engine::TypeBuilder<FadeThroughMessageUI>& t);

    using UIManager::hideAndDestroy;
    void hideAndDestroy(float duration) override;

  protected:
    void awake() override;
    void start() override;

  private:
    void showSubtitle();
    engine::Task doFadeBackdropAndDestroy(float delay, float duration);
};
