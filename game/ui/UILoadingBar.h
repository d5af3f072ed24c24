// The loading screen: a pulsing logo and a bar that keeps moving. The progress (0 to 1) is what the loader
// reports, grown by elapsed time (over loadingDuration) while updateProgressBasedOnElapsedTime is set, and
// mapped onto [minProgress, maxProgress] of the bar; a value under 0.05 draws as empty, and a slow creeping
// bonus shared by every bar of the run (it is never reset) is added on top. Reaching 1 finishes the bar
// once while finishWhenProgressReachedOne is set: its completion listeners hear it and a frame later it
// shows its play button (hiding the bar's container) or, without one, hides and destroys the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/ui/UIManager.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class UILoadingBar : public UIManager {
    PP_TYPE(UILoadingBar, UIManager)
  public:
    static constexpr float kFinishHideSeconds = 0.1f;
    static constexpr float kEmptyBelow = 0.05f;
    // The bonus alone fills the bar in this many seconds of game time.
    static constexpr float kBonusFillSeconds = 20;
    static constexpr int kProgressBarSearchDepth = 6;
    static inline const std::string progressImageName = "LevelProgressBar";
    // Shared by every loading bar of the run.
    static inline float additionalProgress = 0;

    engine::Handle<engine::RectTransform> progressBar;
    float progressBarWidth = 0;
    bool finished = false;
    float minProgress = 0;
    float maxProgress = 1;
    float progress = 0;
    bool updateProgressBasedOnElapsedTime = true;
    float loadingDuration = 2;
    bool finishWhenProgressReachedOne = true;
    engine::Handle<engine::Image> logo;
    bool animateLogo = false;
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::GameObject> loadingBarContainer;
    engine::Event<> completionListeners;

    static void describe(engine::TypeBuilder<UILoadingBar>& t);

    // Stores min(p, 1) (a value that is not a number counts as 0), finishes the bar at 1 when
    // finishWhenProgressReachedOne is set, and redraws it.
    virtual void setProgress(float p);
    // Bound to the play button: on to the next level with a transition and no ad.
    void handlePlayClick();
    // The logo grows to 1.1 over 0.5 s, then `callback` runs.
    void zoominAndCallback(std::function<void()> callback);
    // The bar's drawn fill, 0 to 1.
    float displayedProgress() const;

  protected:
    void start() override;
    void update() override;

  private:
    void applyProgress(float p);
    void redraw();
    void finish();
    engine::Task doEndNextFrame();
    engine::SequenceHandle logoPulse_;
};
