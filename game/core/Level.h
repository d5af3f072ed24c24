// Base component of every level: the object at the root of a loaded level, which the components inside
// it find with TransformExtensionsPR::findLevelParent. The game manager creates one from a level
// definition's template (or finds one in the scene) and destroys it when the next level loads.
//
// Life cycle: level-aware components register with registerLevelLoadingListener when they start; preload()
// runs the sequence once (whichever of the game manager and the level's own start comes first):
//   frame 0  preload starts; wait one frame (everything of the new level starts and registers)
//   frame 1  GenerateChildPlaceholders; lock wait; Preloading in up to 10 waves (listeners registering
//            during a wave get it in the next one); wait one frame
//   frame 2  lock wait; Loaded; wait one frame
//   frame 3  lock wait; didFinishLoading; HUD created (createLevelUi); Started; wait one frame
//   frame 4  PostStart; lock wait; startLevel
// A lock wait lasts whole frames while any hold on the context's lock is outstanding (none when nothing
// holds it); a wait that lasts 10 s of unscaled time logs a warning once and goes on waiting. The
// GenerateChildPlaceholders, Preloading and Loaded calls are guarded one by one (an exception is logged and
// the lock hold the failing call took is released); the HUD creation and the Started pass form one guarded
// block ("Error starting level"), after which no PostStart pass runs but startLevel still does.
// Registrations made after the preloading waves and before didFinishLoading (during the Loaded pass or the
// waits around it) are caught up after the pass with the states already sent; those made after
// didFinishLoading get the late replay. Listeners of the tenth wave are kept (with a warning) and join at
// Loaded. A destroyed listener is skipped.
//
// Finishing: finishLevelWithSuccess and finishLevelWithFailure finish the level once; the second call of
// either answers false and does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/GameScreen.h"
#include "game/core/LevelLifecycleListener.h"

class LevelCompletionHandler;
class LevelDefinition;
class LevelLoadingContext;
namespace Vimbel {
class InputManager;
}

class Level : public engine::Behaviour {
    PP_TYPE(Level, engine::Behaviour)
  public:
    enum class InterstitialPlacement {
        Unknown = 0,
        BeforeWin = 1,
        TransitionToNextRegularLevel = 2,
        TransitionToSpecificLevel = 3,
    };

    // A registered listener, with the object it belongs to (when it is one), so that a destroyed listener is
    // never called.
    struct ListenerRef {
        LevelLifecycleListener* listener = nullptr;
        engine::ObjectId owner;
        LevelLifecycleListener* get() const;
    };

    static constexpr int kMaxPreloadingPasses = 10;
    static constexpr float kLockWarningSeconds = 10;

    bool finished = false;
    // The level's touch hub: the first one below the level (depth 5, active), found when the level wakes.
    engine::Handle<Vimbel::InputManager> inputManager;
    bool isSpecialLevel = false;
    // Copied from the definition's localLevelIndex into the template, fixed up at load.
    int levelIndex = 0;
    // Interception hooks of special levels (copied from the template by the game manager, except the ad
    // hook).
    std::function<void()> willInterceptRestart;
    std::function<void()> willInterceptDestroy;
    std::function<void()> willInterceptComplete;
    // Answers false to intercept the interstitial that would follow.
    std::function<bool(InterstitialPlacement)> willInterceptShowAd;
    bool wasContinueButtonUsed = false;
    bool allowSkipForRv = true;
    // Told true on success and false on failure.
    engine::PersistentEvent<bool> finishListeners;
    engine::Handle<LevelDefinition> levelDefinition;
    bool playCompletionSfx = true;
    // The HUD (a LevelHud), made by createLevelUi.
    engine::Handle<GameScreen> levelUi;
    // Used after a success; looked up on the level's object at the first success when not set.
    engine::Handle<LevelCompletionHandler> completionHandler;
    std::vector<ListenerRef> loadListeners;
    bool didFinishLoading = false;
    bool didPreload = false;
    bool transitioningToFinish = false;

    static void describe(engine::TypeBuilder<Level>& t);

    virtual bool shouldAvoidSendingAnalytics() { return false; }
    virtual void setLevelDefinition(LevelDefinition* definition);
    virtual bool shouldLevelBeSkipped() { return false; }
    // A bonus level between the numbered ones (its HUD says "Bonus" rather than repeating a number).
    virtual bool isBonusLevel() const { return false; }
    // A board level of the road-sorting family (the settings panel offers a restart on it), and that
    // family's menu level (the settings panel offers no way to the menu on it).
    virtual bool isRoadSortLevel() const { return false; }
    virtual bool isRoadMenuLevel() const { return false; }
    // Called once when the life cycle has completed.
    virtual void startLevel() {}
    // Called by the start-level screen's play button.
    virtual void playLevel() {}
    // Skips the level from a debug button; the families give it a body.
    virtual void handleSkip() {}
    virtual bool finishLevelWithSuccess();
    // The completion handler when it allows intercepting the completion, else the level-complete screen.
    virtual void showLevelCompletionUi();
    // The level-complete screen through the game manager, with the level-completed event.
    virtual LevelCompleteScreen* showLevelCompleteUi();
    virtual bool finishLevelWithFailure();
    virtual bool canRestartLevel() { return true; }
    // Called before the level is unloaded or restarted.
    virtual void cancel() {}
    // The loading sequence; a family may do work before or after it.
    virtual engine::Task doPreload();
    // The Loaded and Started steps of the sequence.
    virtual engine::Task doNotifyLevelLoaded(LevelLoadingContext* context);
    // Instantiates PrefabRefs' levelUi template under the level and keeps it in levelUi.
    virtual void createLevelUi();
    // Starts each LevelCompletionAction of the level's object.
    virtual void handleFinished();
    // Spawns the first active effect spawner on or below the main camera (depth 5); nothing without one.
    virtual void showConfetti();
    virtual bool isFinished() { return transitioningToFinish || finished; }

    // Runs the sequence once per level. The sequence itself is a task of the level, so it ends with the
    // level whoever awaits this.
    engine::Task preload();
    void registerLevelLoadingListener(LevelLifecycleListener* listener);
    // Late replay for a listener that registered after loading had finished.
    engine::Task doLoad(ListenerRef listener);
    // The main sequence.
    engine::Task doLoad();
    // Waits one frame, then the PostStart pass with a context of its own.
    engine::Task doPostInitialize();

    // Fails the level after `delay` seconds of game time (a task of the level).
    void finishLevelWithFailureAfterDelay(float delay);
    // Completes the level after `delay` seconds of game time (a task of the level).
    void finishLevelWithSuccessAfterDelay(float delay);
    bool forceFinishWithFailure() { return finishLevelWithFailure(); }
    // Answers false whatever isSpecialLevel holds (the continue buttons rely on it).
    bool isSpecial() const { return false; }
    // The definition's playableGlobalLevelIndex, 0 without a definition.
    int getDisplayLevelIndex() const;
    // The level's place in its family's own sequence: the definition's familyLevelIndex when it names one,
    // else the display index. A value out of range is reported once (naming the definition and the field)
    // and the display index is used.
    int getFamilyLevelIndex() const;
    // Whether the definition names a place in the family's own sequence (the level plays in another one).
    bool playsOutsideItsFamily() const;
    void setTransitioningToFinish(bool b) { transitioningToFinish = b; }
    void handleFinishLineTouched() {}
    void handlePlayerDived() {}

  protected:
    void awake() override;
    void start() override;
    void onDisable() override {}

  private:
    // A pass over the listeners registered so far; listeners registered meanwhile are not in it.
    std::vector<ListenerRef> snapshotListeners() const;
    // Calls a listener; an exception is logged and the lock hold it took during the call is released.
    void guardedCall(const ListenerRef& listener, LevelLoadingContext& context, LevelLifecycleState state);
    // Gives the listeners that joined after the preloading waves every state up to `last`, guarded.
    void catchUpLateJoiners(LevelLoadingContext& context, LevelLifecycleState last);
    void postStartPass();
    // Whole frames while the lock is held; warns once when that lasts kLockWarningSeconds.
    engine::Task doWaitWhileLocked(LevelLoadingContext* context);
    engine::Task doFinishLevelWithFailureAfterDelay(float delay);
    engine::Task doFinishLevelWithSuccessAfterDelay(float delay);

    bool preloadingDone_ = false;
    mutable bool familyIndexReported_ = false;
    std::vector<ListenerRef> lateJoiners_;
};
