// The game-flow controller, one per game scene, reached through GameManager::Instance(). Its object also
// runs the game's shared delayed actions (ReleaseFlag::releaseAfterDelay) and carries the analytics
// forwarders.
//
// Start-up (start): logs "Starting GameManager. Logging enabled: True|False" and switches the engine's log
// off when debugLoggingEnabled is false; applies EngineStartupSettings (tweens, touch, frame rate); collects
// the AnalyticsHelper components of its own object; initialises the level structure; runs startScene; sets
// initialized. startScene runs the object's GameStartHandler, then, unless that cleared loadLevelOnStart,
// opens the level at the stored index behind PrefabRefs' game transition, covered from the first frame in
// gameOpenTransitionColor.
//
// Loading: doLoadLevel uses a Level on a root of the game scene, else forceLoadLevelOnStart, else the level
// structure's definition (given, at an index, or at the stored index), instantiated from its template and
// prepared by the definition; then the level-started event goes out and the level's life cycle runs.
// A level that gives no template (none set, or one that fails to load, which its definition reports) is
// skipped: the levels after it are tried in turn, at most one pass over the structure, and the first that
// loads is played; the stored index moves on to it and never back, so the player meets the skipped level
// no more and the number shown is the played level's. Each skipped level is logged once with its file;
// each search that skips sends one critical error event ("Game reset due to bug!"). When no level can
// load, NoPlayableLevelScreen is shown and the stored index is kept.
// A loaded level in which nothing can be tapped is reported once.
// Once a level's instance is made, the templates of the levels played before it are released
// (LevelDefinition::releaseLevelPrefab), but for one the next level uses too, so a long run keeps only the
// templates in play: the playing level's, the next one's, and what they refer to.
//
// Level events go out through LevelEventReporter to every collected forwarder in order, each call guarded,
// unless the suppression rule (shouldAvoidSendingAnalytics) holds; the forwarders deliver them one frame
// later.
//
// This class keeps the level flow and the screen it shows; its analytics (LevelAnalytics), modal dialogs
// and review prompt (GameDialogs) and developer navigation (DeveloperLevelNavigation) are collaborators
// in files of their own, to which the operations of those groups here hand over.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/DeveloperLevelNavigation.h"
#include "game/core/GameDialogs.h"
#include "game/core/GameScreen.h"
#include "game/core/Level.h"
#include "game/core/LevelAnalytics.h"
#include "game/core/LevelEventReporter.h"
#include "game/util/CountedFlag.h"

class AnalyticsHelper;
class DebugConsole;
class DebugConsoleEvent;
class LevelDefinition;
class LevelStructureManager;

class GameManager : public engine::Behaviour {
    PP_TYPE(GameManager, engine::Behaviour)
  public:
    // The key a developer load records its index under; the level structure owns it (and writes it).
    static const std::string kLevelIndexKey;

    // The single instance: the game manager that woke last, none before one wakes or once it is destroyed.
    static GameManager* Instance() { return instance_.get(); }

    // The screen shown now (at most one); a replaced screen is hidden and destroyed first.
    engine::Handle<GameScreen> ui;
    // The internet-required screen while it is displayed.
    engine::Handle<GameScreen> internetRequiredUi;
    // The loaded level instance.
    engine::Handle<Level> level;
    // When set, starting the scene loads the level at the stored index.
    bool loadLevelOnStart = true;
    // Raised by every failure, never reset during a run.
    int numberOfLevelFailsInARow = 0;
    // Raised each time the level-complete screen is shown, never reset during a run.
    int numberOfLevelSuccessesInARow = 0;
    bool multiTouchEnabled = false;
    std::vector<engine::Handle<AnalyticsHelper>> analyticsHelpers;
    engine::Handle<LevelStructureManager> levelStructure;
    engine::Color gameOpenTransitionColor{0, 0, 0, 1};
    // The main camera's background colour when the game manager woke.
    engine::Color defaultCameraColor{0, 0, 0, 1};
    bool initialized = false;
    bool validate = false;
    // Held by screens while they are open; not consulted here.
    CountedFlag paused;
    // Set by a replay: the next loaded level is marked as replayed.
    bool nextLoadedLevelIsReplayed = false;
    // A level object in the scene to use instead of loading one.
    engine::Handle<Level> forceLoadLevelOnStart;
    bool debugLoggingEnabled = true;

    static void describe(engine::TypeBuilder<GameManager>& t);

    // ---- start-up and services ----
    virtual void startScene();
    // Runs `action` once after `delay` seconds of game time, as a task of this controller (so it is
    // dropped if the controller goes first).
    void executeActionAfterDelay(float delay, std::function<void()> action);
    engine::Task doExecuteActionAfterDelay(float delay, std::function<void()> action);
    GameScreen* getUi() const { return ui.get(); }
    Level* getLoadedLevel() const { return level.get(); }
    GameScreen* getGameplayUi() { return nullptr; }
    GameScreen* hideGameplayButtons() { return nullptr; }
    // The internet-required screen, made from PrefabRefs' template while none is displayed (repeated
    // requests return the one shown); none without a registry or template.
    GameScreen* showInternetRequiredUI();
    GameScreen* showModalTextDialogUi(const std::string&, const std::string&, bool) { return nullptr; }
    static bool sztuczka() { return false; }
    static bool shouldHideObjectionableContent() { return false; }

    // ---- loading ----
    // The given definition; else the structure's level at optionalLevelIndex (when 0 or more); else the
    // structure's level at the stored index.
    LevelDefinition* getLevelDefinition(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex);
    LevelDefinition* getLevelDefinitionForIndex(int index);
    int getLevelIndex();
    int getAttainedLevelIndex() { return getLevelIndex(); }
    // The loaded level's display index, else the stored index.
    int getLoadedLevelIndex();
    engine::Task doLoadLevel(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex,
                             bool allowSkip);
    engine::Task reloadLevel() { return reloadLevel(static_cast<LevelDefinition*>(nullptr)); }
    // Drops the screen at once and the level, preloads the template, waits a frame, loads.
    engine::Task reloadLevel(LevelDefinition* optionalLevelDefinition);
    engine::Task reloadLevel(int optionalLevelIndex);
    // Destroys the loaded level's object and forgets it.
    void unloadLevel();
    // Starts, as a task of this manager, the background load of the stored index's level template.
    void preloadNextLevel();
    // Cancels the level, then under a new game transition drops the screen, unloads the level and runs
    // `action`.
    void unloadLevelAnd(std::function<void()> action);
    // Under `transition` (a new game transition when none is given) drops the screen when `hideUi` is set
    // and runs `action`.
    void transitionAnd(std::function<void()> action, bool hideUi, GameTransition* transition);
    void handleLevelStarted();
    // Each hides and destroys the current screen; no gameplay screen is shown (the level's HUD is it).
    GameScreen* showGameplayUi();
    GameScreen* loadGameplay() { return showGameplayUi(); }
    void hideUi();

    // ---- advancing ----
    void handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool allowShowingRewadUi,
                            bool showAd, GameTransition* optionalTransitionInstance);
    void transitionToNextLevel(bool shouldTransition, bool showAd, LevelDefinition* optionalLevelDefinition,
                               GameTransition* optionalTransitionInstance);
    bool incrementLevelIndex();
    bool decrementLevelIndex();
    void handleRestartGame(bool issueRestartAnalyticsEvent, bool allowShowingAd);
    void skipAndAdvanceLoadedLevel();
    // Loads a chosen level behind the game transition. An earlier level (or a special one) is loaded as a
    // replay, which sends no analytics; the current regular level is loaded normally from the stored index.
    void replayLevel(LevelDefinition* definition);
    // The level-skipped event alone (the continue buttons' skip).
    void handleLevelSkipped();
    // Shows the level-complete screen, with its event, as a task of this manager; nothing when the loaded
    // level's complete screen was shown already (one screen per level instance).
    void handleLevelComplete();
    // An inactive copy of the complete screen, unless a level-complete screen already sits on a root of the
    // scene.
    void precreateCompleteUiInstance();
    // Counts the success, replaces the screen with the level-complete screen, optionally reports it.
    LevelCompleteScreen* showLevelComplete(bool issueAnalytics);
    engine::GameObject* getCompleteUiPrefab();
    // Counts the failure, shows the level-failed screen and reports it (and excessive failures from the
    // third on).
    void handleLevelFailed(const std::string& reason);
    void showLevelFailUi();

    // ---- level events and analytics: LevelAnalytics ----
    void issueLevelStartedAnalyticsEvent() { analytics_.report(LevelEvent::Started); }
    void issueLevelCompletedAnalyticsEvent() { analytics_.report(LevelEvent::Completed); }
    // The failure, and the excessive failures from the third in a row on.
    void issueLevelFailedAnalyticsEvent(const std::string& reason) { analytics_.reportFailure(reason); }
    void issueLevelSkippedAnalyticsEvent() { analytics_.report(LevelEvent::Skipped); }
    void issueLevelRestartdAnalyticsEvent() { analytics_.report(LevelEvent::Restarted); }
    void issueExcessiveFailuresInARowAnalyticsEvent() { analytics_.reportExcessiveFailures(); }
    // Step events within a level (no log line), under the same suppression rule.
    void notifyLevelStepProgressionStart(int stepIndex) {
        analytics_.report(LevelEvent::StepStarted, "", stepIndex);
    }
    void notifyLevelStepProgressionComplete(int stepIndex) {
        analytics_.report(LevelEvent::StepComplete, "", stepIndex);
    }
    void notifyLevelStepProgressionFail(int stepIndex) {
        analytics_.report(LevelEvent::StepFailed, "", stepIndex);
    }
    // No events for a level that opts out, whose provider does not send analytics, that is a replay, or
    // while the stored index was moved back; a failing check lets the event through.
    bool shouldAvoidSendingAnalytics() { return analytics_.shouldAvoidSending(); }
    // Waits for both analytics services, then sets the event service's custom dimension 01 to
    // gaCustomDimension02 and key = value as a user attribute of the mobile service.
    void setUserCustomDimension(std::string key, std::string value, std::string gaCustomDimension02) {
        startTask(LevelAnalytics::setCustomDimension(std::move(key), std::move(value),
                                                     std::move(gaCustomDimension02)));
    }
    engine::Task doSetDimension(int dimension) { return LevelAnalytics::setDimension(dimension); }

    // ---- modal dialogs and review: GameDialogs ----
    // Hides and destroys the modal text dialog among the game scene's roots and their children (active).
    void hideModal() { GameDialogs::hideModal(); }
    void hideModalById(const std::string& id) { GameDialogs::hideModalById(id); }
    bool isReviewLevel() const { return false; }
    engine::Task doRequestReview() { return GameDialogs::requestReview(engine::Handle<GameManager>(this)); }
    engine::Task doRequestAndroidReview() { return GameDialogs::requestAndroidReview(); }

    // ---- developer navigation: DeveloperLevelNavigation ----
    // Developer load of the level at `index`, without a transition and without skipping; afterwards the
    // level structure stores the index under kLevelIndexKey.
    engine::Task debugLoadLevel(int index) {
        return DeveloperLevelNavigation::loadLevel(engine::Handle<GameManager>(this), index);
    }
    // Moves the stored index on and loads that level (a level's destroy hook takes over instead when it
    // has one).
    void loadNextLevel() { developerNavigation_.loadNextLevel(); }
    // Loads the level before the stored index (level 1 stays level 1); the stored index is not moved.
    void loadPrevLevel() { developerNavigation_.loadPrevLevel(); }
    // In a developer build, the feature-flag console made from PrefabRefs' productionConsole template.
    engine::GameObject* showProductionDebugConsole() {
        return DeveloperLevelNavigation::showProductionDebugConsole();
    }
    // In a developer build and while no keyboard console exists, one made from PrefabRefs'
    // debugConsolePrefab, with handleDebugConsoleEvent listening to its commands; else none.
    DebugConsole* createDebugConsole() { return developerNavigation_.createDebugConsole(); }
    // The game flow understands no typed command.
    void handleDebugConsoleEvent(DebugConsoleEvent&) {}

  protected:
    // A new instance of PrefabRefs' game transition; none without a registry or template.
    GameTransition* createGameTransition() const;
    // Stores the instance and reads the main camera's background colour.
    void awake() override;
    void start() override;

  private:
    friend class DeveloperLevelNavigation;

    LevelAnalytics analytics_{*this};
    DeveloperLevelNavigation developerNavigation_{*this};
    // The level instance whose complete screen was shown last.
    engine::Handle<Level> completeScreenShownFor_;
    // Hides and destroys the shown screen with its fade (default duration when negative), forgets it.
    void hideCurrentUi(float duration = -1);
    // Destroys the shown screen's object at once, forgets it.
    void destroyCurrentUi();
    void runTransition(GameTransition* transition, LevelDefinition* definition);
    engine::Task doUnloadLevelAnd(std::function<void()> action);
    engine::Task doTransitionAnd(std::function<void()> action, bool hideUi);
    engine::Task doShowLevelComplete();

    // Ends the search for a level to load: shows the screen that says none can load; the stored index stays.
    void showNoPlayableLevel();
    struct LoadableLevel {
        int index = 0;
        LevelDefinition* definition = nullptr;
        Level* prefab = nullptr;
    };
    // The first level from `firstIndex` on (at most one pass over the structure) whose template loads;
    // none when no level of the pass loads. Each level passed over is logged once per definition, and a
    // search that passes over a level not reported before sends one critical error event.
    LoadableLevel findLoadableLevel(int firstIndex);
    // Logs the level passed over, naming its file; false (and nothing logged) when it was reported before.
    bool reportUnloadableLevel(int index, LevelDefinition* definition);
    // The first active level among the scene's roots that is not being destroyed.
    static Level* findLevelInScene();
    // Logs, once per template, a level in which no touch can act.
    void reportIfNothingToTap(Level& instance, LevelDefinition* definition);

    // Releases the templates of the levels played before `playing`, but for one the next level uses too.
    void releaseLevelTemplatesBesides(LevelDefinition* playing);

    std::vector<std::string> untappableLevelsReported_;
    // The definitions of the levels played whose templates may still be cached: the playing one's, and
    // one kept for the next level.
    std::vector<engine::Handle<LevelDefinition>> playedLevelDefinitions_;

    static inline engine::Handle<GameManager> instance_;
};
