// Base of every screen. A screen is one object template with a canvas, instantiated when needed and
// destroyed when done. Its graphics fade in when it is created (fadeIn), it accepts one game-flow click
// (inputEnabled is cleared by the first accepted click and by hiding), and it leaves by fading every graphic
// out and destroying its object. The click handlers drive the game flow through GameManager.
//
// Subclasses that replace start() call UIManager::start() so that enabledTimestamp is stamped; those that do
// not keep it at 0. Exit animations override one of the hideAndDestroy overloads; hideAndDestroyAfterDelay
// always reaches the override.
#pragma once

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/GameScreen.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine
class SafeArea;

class UIManager : public GameScreen {
    PP_TYPE(UIManager, GameScreen)
  public:
    static constexpr float kDefaultHideDuration = 0.4f;
    static constexpr float kFadeInDuration = 0.35f;
    static constexpr float kClickGuardSeconds = 0.5f;
    static constexpr float kModalGuardSeconds = 0.75f;

    bool inputEnabled = true;
    float enabledTimestamp = 0;  // game time at which the screen started
    bool modalDismissed = false;
    bool isFading = false;
    bool fadeIn = true;
    // Found when the screen is created: the first SafeArea and canvas in its hierarchy (depth 5, active).
    engine::Handle<SafeArea> safeArea;
    engine::Handle<engine::Canvas> canvas;

    static void describe(engine::TypeBuilder<UIManager>& t);

    // Less than 0.5 s of game time since the screen started.
    virtual bool isClickRightAfterEnabling();

    // The one-shot game-flow handlers: each acts only while inputEnabled is set, then clears it.
    virtual void handleAdvanceLevelClick();
    virtual void handleSkipLevelAfterFailureClick();
    virtual void handleRestartGameAfterFailureClick();
    virtual void handleRestartGameAfterSuccessClick();
    virtual void handleRestartGameDuringGameplayClick();
    void handleStartLevel();

    // Clears inputEnabled, fades every graphic to alpha 0 over `duration` and destroys the object then.
    void hideAndDestroy(float duration) override;
    void hideAndDestroy() override;  // hideAndDestroy(0.4)
    // Waits `delay` seconds, then calls hideAndDestroy(duration).
    virtual void hideAndDestroyAfterDelay(float delay, float duration);
    virtual void debugAction1() {}
    virtual void debugAction2() {}

    // Bound to a modal's background: hides the screen once, and only later than 0.75 s after it started.
    void dismissModal();

    void fadeInAllImages(float duration);
    void fadeOutAllImages(float duration);
    // Every graphic active in the hierarchy under `root` (itself included): a negative target fades in
    // from 0 to the alpha it has now; otherwise to the target (at once when duration <= 0).
    void fadeAllImages(engine::Transform* root, float targetAlpha, float duration);
    bool isFadingIn() const { return isFading; }
    bool isScreenFading() const override { return isFading; }

    // A debug button: skips the first level found in the game scene and shows the gameplay screen. Keeps
    // inputEnabled.
    void handleSkipClick();
    void vibrateButtonClick();

    // How wide the screen is, 0 (width / height <= 0.5) to 1 (>= 0.8).
    static float getWideAspectRatio();

    void setupButtons() {}
    void evaluateWideAspectRatio() {}
    void checkMissingFonts() {}
    void handleResetGameClick() {}

  protected:
    void awake() override;
    void start() override;
    // The creation steps of awake without its fade, for screens that fade themselves in when they start
    // (a second fade begun before the first has run would read the graphics at 0 and keep them there).
    void awakeWithoutFadeIn();

  private:
    // Runs the action of a one-shot handler when input is still enabled.
    template <class F>
    void oneShot(F&& action);
    engine::Task doClearFading(float duration);
    engine::Task doDestroyAfter(float duration);
    engine::Task doHideAndDestroyAfterDelay(float delay, float duration);
};
