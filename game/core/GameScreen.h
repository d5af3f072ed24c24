// The screens of the game flow as the game manager, the level and its touch hub see them. The screens
// themselves are game/ui's components (UIManager and its subclasses), which sits above this folder: they
// derive from GameScreen and take on the roles below, and the game manager finds them by those roles on
// the instances of PrefabRefs' templates.
#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/task/task.h"
#include "game/util/TweenAwareBehavior.h"

class ProgressProvider;

// A screen the game flow shows and takes away; the game manager keeps the one shown (GameManager::ui).
class GameScreen : public TweenAwareBehavior {
    PP_TYPE(GameScreen, TweenAwareBehavior)
  public:
    // Fades the screen out over `duration` seconds, then destroys its object.
    virtual void hideAndDestroy(float duration) = 0;
    // The same over the screen's own default duration.
    virtual void hideAndDestroy() = 0;
    // The screen is fading in or out (sprites on it then skip their own fade-in).
    virtual bool isScreenFading() const { return false; }
};

// The gameplay screen shown over a level while it is played (screens derived from it take the role too).
class GameplayScreen {
  public:
    virtual ~GameplayScreen() = default;
};

// The game transition: covers the screen, runs an action's task, uncovers and ends itself.
class GameTransition {
  public:
    using Action = std::function<engine::Task()>;
    virtual ~GameTransition() = default;
    virtual void transition(Action action) = 0;
    // Starts covered (no fade-in), in `color`.
    virtual void coverAtOnce(engine::Color color) = 0;
    // How long the covering fade takes.
    virtual float coverSeconds() const = 0;
};

// The level-complete screen.
class LevelCompleteScreen {
  public:
    virtual ~LevelCompleteScreen() = default;
    // Set from the adBeforeWin feature flag when the game manager shows the screen.
    virtual void setShowAdOnStart(bool show) = 0;
};

// The level-failed screen.
class LevelFailedScreen {
  public:
    virtual ~LevelFailedScreen() = default;
};

// A modal dialog, hidden by the game manager (GameManager::hideModal, hideModalById).
class ModalDialog {
  public:
    virtual ~ModalDialog() = default;
    virtual const std::string& dialogId() const = 0;
};

// The level's heads-up display (Level::levelUi).
class LevelHud {
  public:
    virtual ~LevelHud() = default;
    // Whether a touch there is on a HUD element that is not gameplay input.
    virtual bool isButtonAtScreenPosition(engine::Vector2 touchPosition) = 0;
    // A progress provider offered to the HUD (by a provider with autoAssignToLevel); mergeWithExisting
    // asks to draw it beside the one the HUD has.
    virtual void setProgressProvider(ProgressProvider* provider, bool mergeWithExisting) = 0;
    // Takes the continue button away; a HUD without one has nothing to hide.
    virtual void hideContinueButton() {}
};
