// A HUD bar that draws a progress provider's value: the fill's right edge moves in from the frame's right
// side as progress falls, so the bar is empty at progress 1 and full at 0 and fills up as the player nears
// the goal. The frame (progressBarContainer) is shown only while a provider is set.
#pragma once

#include <string>

#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ProgressProvider;

class ProgressManager : public engine::Behaviour {
    PP_TYPE(ProgressManager, engine::Behaviour)
  public:
    // Names of two texts below the manager, looked up when the level starts (their content is left alone).
    static inline std::string fromLevelTextName = "FromLevel";
    static inline std::string toLevelTextName = "ToLevel";

    engine::Handle<engine::RectTransform> progressBarContainer;
    engine::Handle<engine::RectTransform> progressBarFill;
    // Width of the fill's rectangle, taken in handleLevelStarted.
    float progressBarWidth = 0;
    // Take the first active provider of the scene when the manager is created.
    bool findProgressProviderOnScene = true;
    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<engine::Text> title;
    bool applyColorGradient = false;
    // Evaluated at the completed part (1 - progress).
    engine::Gradient colorGradient;
    engine::Handle<engine::Image> progressBarFillImage;

    static void describe(engine::TypeBuilder<ProgressManager>& t);

    // Draws `provider` (none hides the frame) from an empty bar.
    void setProgressProvider(ProgressProvider* provider);
    // Takes the fill's image and width, empties the bar and looks up the level texts.
    void handleLevelStarted();
    // The fill gets no width.
    void resetBarFill();

  protected:
    void awake() override;
    void update() override;

  private:
    // Moving a UI rectangle is costly, so the bar is redrawn only when the clamped progress changed since
    // it was last drawn (or the bar was emptied).
    static constexpr float kNotDrawn = -1;
    float drawnProgress_ = kNotDrawn;
    engine::Handle<engine::Text> fromLevelText_;
    engine::Handle<engine::Text> toLevelText_;
};
