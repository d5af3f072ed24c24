/*
 * Moves the game from level to level: it clears the current screen and level, picks a definition,
 * makes a level from its template and sends the level's events. Level changes started here go
 * through reloadLevel, which runs as the covered step of a game transition or, when no transition
 * can be made, directly as a task; after a frame it hands over to doLoadLevel. The handles level
 * and ui and the level structure's stored index are the state the steps share. doLoadLevel refuses
 * to work while level is set, so unloading has to come first. Code that resumes after a wait or
 * from a callback looks its objects up again through handles, because they can be destroyed in
 * between.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/content/resource_path.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/services/event_analytics.h"
#include "engine/time/time.h"
#include "engine/ui/selectable.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/EngineStartupSettings.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameServices.h"
#include "game/core/GameStartHandler.h"
#include "game/core/InputManager.h"
#include "game/core/LevelCompleteScreenChoice.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureManager.h"
#include "game/core/NoPlayableLevelScreen.h"
#include "game/core/PrefabRefs.h"
#include "game/core/ReplayedLevel.h"
#include "game/core/ShadingManager.h"
#include "game/core/SpecialLevelDefinition.h"
#include "game/util/ReleaseFlag.h"
#include "game/util/TransformUtils.h"

const std::string GameManager::kLevelIndexKey = LevelStructureManager::kDeveloperLevelIndexKey;

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("loadLevelOnStart", &GameManager::loadLevelOnStart)
        .field("multiTouchEnabled", &GameManager::multiTouchEnabled)
        .field("levelStructure", &GameManager::levelStructure)
        .field("gameOpenTransitionColor", &GameManager::gameOpenTransitionColor)
        .field("validate", &GameManager::validate)
        .field("forceLoadLevelOnStart", &GameManager::forceLoadLevelOnStart)
        .field("debugLoggingEnabled", &GameManager::debugLoggingEnabled)
        .operation("hideModal", &GameManager::hideModal)
        .operation("hideUi", &GameManager::hideUi);
}

// ---- start-up ----

void GameManager::awake() {
    instance_ = this;
    ReleaseFlag::setDelayHost(this);
    // Without a main camera the colour keeps the default set in the class.
    if (engine::Camera* camera = engine::Camera::main()) defaultCameraColor = camera->backgroundColor;
}

void GameManager::start() {
    engine::Log::info("Starting GameManager. Logging enabled: " + engine::invariant(debugLoggingEnabled),
                      this);
    // The line above is written before the switch, so it appears even when the log goes quiet from
    // here on. Logging is only ever switched off here; a true flag leaves the engine's setting as
    // it is.
    if (!debugLoggingEnabled) {
        engine::Log::setEnabled(false);
        engine::Log::setStackTraces(false);
    }

    EngineStartupSettings::apply(multiTouchEnabled);
    for (AnalyticsHelper* helper : gameObject().getComponents<AnalyticsHelper>())
        analyticsHelpers.emplace_back(helper);
    // A game scene whose level sits in the scene itself needs no level structure.
    if (LevelStructureManager* structure = levelStructure.get()) structure->initialize();
    // The structure has to be initialised by now, because the opening load reads the stored index
    // and the definitions from it.
    startScene();
    // Says that start-up has run, not that a level is loaded: startScene does not wait for the
    // opening load.
    initialized = true;
}

void GameManager::startScene() {
    if (GameStartHandler* handler = getComponent<GameStartHandler>()) handler->startGame();
    if (!loadLevelOnStart) return;
    GameTransition* transition = createGameTransition();
    if (!transition) {
        engine::Log::error("GameManager: no game transition template; loading the first level uncovered",
                           this);
        startTask(reloadLevel());
        return;
    }
    transition->coverAtOnce(gameOpenTransitionColor);
    runTransition(transition, nullptr);
}

// Null stands alike for a missing registry, a missing template and a copy without a
// GameTransition. The callers here then do their work without a cover instead of giving it up.
GameTransition* GameManager::createGameTransition() const {
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->gameTransition.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* instance = engine::instantiate(*prefab);
    return instance ? instance->getComponent<GameTransition>() : nullptr;
}

// The transition decides when the step runs, so the manager and the definition are captured as
// handles, not raw pointers. If the manager is gone by then, the step gives an empty task and
// nothing is loaded.
void GameManager::runTransition(GameTransition* transition, LevelDefinition* definition) {
    const engine::Handle<GameManager> self(this);
    const engine::Handle<LevelDefinition> chosen(definition);
    const bool hasDefinition = definition != nullptr;
    transition->transition([self, chosen, hasDefinition]() -> engine::Task {
        GameManager* game = self.get();
        if (!game) return {};
        // A definition destroyed meanwhile falls back to the stored index.
        return game->reloadLevel(hasDefinition ? chosen.get() : nullptr);
    });
}

// ---- services ----

void GameManager::executeActionAfterDelay(float delay, std::function<void()> action) {
    startTask(doExecuteActionAfterDelay(delay, std::move(action)));
}

// The action is taken by value so that the coroutine owns it during the wait; a reference could
// outlive what it refers to.
engine::Task GameManager::doExecuteActionAfterDelay(float delay, std::function<void()> action) {
    co_await engine::waitSeconds(delay);
    if (action) action();
}

// ---- loading ----

LevelDefinition* GameManager::getLevelDefinition(LevelDefinition* optionalLevelDefinition,
                                                 int optionalLevelIndex) {
    if (optionalLevelDefinition) return optionalLevelDefinition;
    LevelStructureManager* structure = levelStructure.get();
    if (!structure) return nullptr;
    // A negative index means none was asked for. An index without a level falls back to the stored
    // one: asked for 7 with no level 7 and a stored index of 3, this returns level 3.
    LevelDefinition* definition = optionalLevelIndex >= 0 ? structure->getLevel(optionalLevelIndex) : nullptr;
    return definition ? definition : structure->getLevel(structure->getLevelIndex());
}

LevelDefinition* GameManager::getLevelDefinitionForIndex(int index) {
    LevelStructureManager* structure = levelStructure.get();
    return structure ? structure->getLevel(index) : nullptr;
}

int GameManager::getLevelIndex() {
    LevelStructureManager* structure = levelStructure.get();
    // 0 stands for having no structure; findLoadableLevel raises it to 1 before it searches.
    return structure ? structure->getLevelIndex() : 0;
}

int GameManager::getLoadedLevelIndex() {
    if (Level* loaded = level.get()) return loaded->getDisplayLevelIndex();
    return getLevelIndex();
}

engine::Task GameManager::doLoadLevel(LevelDefinition* optionalLevelDefinition, int optionalLevelIndex,
                                      bool allowSkip) {
    // Callers empty level first, normally through unloadLevel. A load that arrives while a level
    // is held is logged and dropped, and the held level stays untouched.
    if (Level* loaded = level.get()) {
        const std::runtime_error attempt(
            "Attempting to load a level while one is already loaded. Loaded: " + loaded->gameObject().name() +
            " New: " + (optionalLevelDefinition ? optionalLevelDefinition->name() : "null"));
        engine::Log::exception(attempt, this);
        co_return;
    }

    level = findLevelInScene();
    // A forced level wins over one found in the scene, since it is assigned last. With either of
    // them the whole block that makes an instance is passed over, so the definition and index
    // arguments play no part.
    if (Level* forced = forceLoadLevelOnStart.get()) {
        forced->gameObject().setActive(true);
        forced->setLevelDefinition(nullptr);
        level = forced;
    }
    // Read before the search below can move the stored index: the comparison that guards the move
    // and the skip message both need the value this load began with.
    const int storedIndex = getLevelIndex();

    if (!level) {
        LevelDefinition* definition = getLevelDefinition(optionalLevelDefinition, optionalLevelIndex);
        Level* prefab = definition ? definition->getLevelPrefab() : nullptr;
        // A given definition without a template is answered by loading from the stored index
        // instead. The retry passes no definition, so it cannot enter this branch again, and level
        // is still empty, so the check at the top lets it through.
        if (!prefab && optionalLevelDefinition) {
            engine::Log::error("Game reset special level bug!", this);
            engine::EventAnalytics::addErrorEvent(engine::ErrorSeverity::Critical,
                                                  "Game reset special level bug!");
            co_await doLoadLevel(nullptr, -1, true);
            co_return;
        }
        if (!prefab) {
            // The level asked for cannot be played: the next one that can is played instead, and the stored
            // index moves on to it (never back), so progress is kept and the skipped level is not met again.
            LevelStructureManager* structure = levelStructure.get();
            // An index counts as given only when the structure finds a level there. Otherwise the
            // search starts at the stored index, in line with the fallback in getLevelDefinition.
            const bool indexGiven =
                optionalLevelIndex >= 0 && structure && structure->findLevel(optionalLevelIndex);
            const int asked = indexGiven ? optionalLevelIndex : storedIndex;
            const LoadableLevel next = findLoadableLevel(asked);
            if (!next.prefab) {
                showNoPlayableLevel();
                co_return;
            }
            definition = next.definition;
            prefab = next.prefab;
            // Progress moves only when the search began at the stored index. Stored 12 with 12 and
            // 13 failing and 14 loading makes the stored index 14; asked for 20 while 12 is
            // stored, level 21 may be played but 12 stays.
            if (asked == storedIndex && next.index > storedIndex && structure)
                structure->setLevelIndex(next.index);
        }

        engine::Log::info("Loading level " + std::to_string(getLevelIndex()), this);
        Level* instance = engine::instantiate(*prefab);
        if (!instance) co_return;
        reportIfNothingToTap(*instance, definition);
        level = instance;
        if (definition) definition->handleLevelInstanceCreated(instance);
        // Comes after any move of the stored index above, because the next level, whose template
        // may be kept, is worked out from that index.
        releaseLevelTemplatesBesides(definition);
        // The mark is used up by the first level made from a template, so the load after it is an
        // ordinary one again. The component is added before any level event goes out, since the
        // suppression rule looks for a replay.
        if (nextLoadedLevelIsReplayed) {
            nextLoadedLevelIsReplayed = false;
            instance->gameObject().addComponent<ReplayedLevel>();
        }
        // The instance's own wish to be skipped is ignored when the caller named a definition, so
        // a level chosen on purpose is still played; the definition's wish counts in both cases.
        const bool demandsSkip = (!optionalLevelDefinition && instance->shouldLevelBeSkipped()) ||
                                 (definition && definition->shouldLevelBeSkipped());
        if (allowSkip && demandsSkip) {
            engine::Log::info(
                "Skipping level because it demands to be skipped: " + std::to_string(storedIndex), this);
            // A skipped level is reported as started and completed, then handed to the structure.
            // The load ends here: no shading update and no preload follow.
            issueLevelStartedAnalyticsEvent();
            issueLevelCompletedAnalyticsEvent();
            if (LevelStructureManager* structure = levelStructure.get()) structure->handleFailedLevelLoad();
            co_return;
        }
        // Hooks set on the template are carried over to the instance. An empty hook on the
        // template is not copied, so one the instance already has survives.
        if (prefab->willInterceptDestroy) instance->willInterceptDestroy = prefab->willInterceptDestroy;
        if (prefab->willInterceptComplete) instance->willInterceptComplete = prefab->willInterceptComplete;
        if (prefab->willInterceptRestart) instance->willInterceptRestart = prefab->willInterceptRestart;
        // An index of 1 or less is taken as not set. An instance with 7 keeps 7, while one with 0
        // or 1 gets the definition's localLevelIndex, say 12, or the template's index when there
        // is no definition.
        if (instance->levelIndex <= 1)
            instance->levelIndex = definition ? definition->localLevelIndex : prefab->levelIndex;
    }

    // Levels found in the scene and levels made from a template meet here. The started event goes
    // out before preload is awaited, so it does not depend on how long the preload takes.
    showGameplayUi();
    issueLevelStartedAnalyticsEvent();
    if (ShadingManager* shading = ShadingManager::Instance()) shading->handleLevelLoaded(level.get());
    if (Level* loaded = level.get()) co_await loaded->preload();
}

// Both the component and its object are checked, because either can be the one asked to go;
// unloadLevel, for one, destroys the object.
Level* GameManager::findLevelInScene() {
    std::vector<Level*> found;
    TransformUtils::findAllInScene<Level>(found, 1);
    // A level on its way out stays in the scene until the frame's destruction pass; a load that starts
    // before then (a reload begun between frames) must not take it for the loaded level.
    for (Level* candidate : found)
        if (!candidate->isDestroyRequested() && !candidate->gameObject().isDestroyRequested())
            return candidate;
    return nullptr;
}

GameManager::LoadableLevel GameManager::findLoadableLevel(int firstIndex) {
    LevelStructureManager* structure = levelStructure.get();
    // One pass over the structure: a looping list gives every one of its levels once; the indexes after
    // the int limit are never reached.
    const int64_t first = std::max(firstIndex, 1);
    // Without a structure, or with a maximum below 1, the pass still makes one try, so the failure
    // is logged before the search gives up.
    const int64_t levels = structure ? std::max(structure->getMaxLevelIndex(), 1) : 1;
    // From index 12 with 50 levels the pass covers 12 to 61. The sum is made in 64 bits, so a
    // first index near the int limit is capped instead of overflowing.
    const int64_t last = std::min<int64_t>(first + levels - 1, std::numeric_limits<int>::max());
    bool skipped = false;
    bool eventSent = false;
    for (int64_t index = first; index <= last; ++index) {
        const int at = static_cast<int>(index);
        LevelDefinition* definition = getLevelDefinitionForIndex(at);
        Level* prefab = definition ? definition->getLevelPrefab() : nullptr;
        if (prefab) {
            if (skipped)
                engine::Log::info("Playing level " + std::to_string(at) + " in place of level " +
                                      std::to_string(firstIndex) + ", which cannot be loaded",
                                  this);
            return {at, definition, prefab};
        }
        skipped = true;
        // A level already reported (met again on a later pass, or by a later load) is not reported again.
        if (reportUnloadableLevel(at, definition) && !eventSent) {
            // The condition above asks for the report first, so every skipped level is still
            // logged after the event has gone out. With the two tests swapped, logging would stop
            // at the first one.
            eventSent = true;
            engine::EventAnalytics::addErrorEvent(engine::ErrorSeverity::Critical, "Game reset due to bug!");
        }
    }
    // The empty result has a null prefab, which is what doLoadLevel tests for.
    return {};
}

bool GameManager::reportUnloadableLevel(int index, LevelDefinition* definition) {
    // The definition itself carries the mark of having been reported. An index without a
    // definition has nowhere to keep one, so it is logged again by each search that meets it.
    if (definition && !definition->markUnloadableReported()) return false;
    std::string what = "no level definition";
    if (definition)
        what = definition->levelPrefabPath.empty() ? "no level template named"
                                                   : engine::contentFileName(definition->levelPrefabPath);
    engine::Log::error("Level not found: " + std::to_string(index) + " (" + what + "); it is skipped", this);
    return true;
}

void GameManager::showNoPlayableLevel() {
    // The stored index is kept: once the content is mended the player goes on from where they were.
    engine::Log::error("GameManager: no level of the level structure can be loaded", this);
    NoPlayableLevelScreen::show();
}

void GameManager::reportIfNothingToTap(Level& instance, LevelDefinition* definition) {
    const engine::GameObject& root = instance.gameObject();
    // A touch reaches a level through its input hub or through a UI control.
    if (root.getComponentInChildren<Vimbel::InputManager>(true) ||
        root.getComponentInChildren<engine::Selectable>(true))
        return;
    // The template path identifies the level, because each load makes a new instance; a level
    // without a path is known by its object's name.
    const std::string source =
        definition && !definition->levelPrefabPath.empty() ? definition->levelPrefabPath : root.name();
    if (std::find(untappableLevelsReported_.begin(), untappableLevelsReported_.end(), source) !=
        untappableLevelsReported_.end())
        return;
    untappableLevelsReported_.push_back(source);
    engine::Log::error(
        "Level \"" + source + "\" has nothing to tap: no InputManager and no UI control anywhere in it",
        this);
}

engine::Task GameManager::reloadLevel(LevelDefinition* optionalLevelDefinition) {
    const engine::Handle<GameManager> self(this);
    const engine::Handle<LevelDefinition> given(optionalLevelDefinition);
    // The screen and the level are dropped before the first wait, so that doLoadLevel finds level
    // empty when it is reached.
    destroyCurrentUi();
    unloadLevel();
    LevelDefinition* definition = nullptr;
    try {
        definition = getLevelDefinition(optionalLevelDefinition, -1);
    } catch (const std::exception& e) {
        engine::Log::error("Error loading next level", this);
        engine::Log::exception(e, this);
        definition = getLevelDefinition(nullptr, -1);
    }
    // This definition serves the preload only. doLoadLevel looks the level up again after the
    // waits, so a stored index that changed meanwhile is respected.
    if (definition) co_await definition->preloadLevel();
    // Gives the old level's object, which lasts until the frame's destruction pass, time to go
    // before a new one is made.
    co_await engine::nextFrame();
    GameManager* game = self.get();
    if (!game) co_return;
    // The handle is read again here because the definition may have been destroyed during the
    // waits; null then means the stored index.
    co_await game->doLoadLevel(optionalLevelDefinition ? given.get() : nullptr, -1, true);
}

// Unlike the overload above, this one preloads nothing: the template is first asked for inside
// doLoadLevel, by a plain call that cannot be awaited.
engine::Task GameManager::reloadLevel(int optionalLevelIndex) {
    const engine::Handle<GameManager> self(this);
    destroyCurrentUi();
    unloadLevel();
    co_await engine::nextFrame();
    GameManager* game = self.get();
    if (!game) co_return;
    co_await game->doLoadLevel(nullptr, optionalLevelIndex, true);
}

// With level 5 playing at stored index 5 and level 4 on the list, level 4's template is released,
// unless level 6 uses the same one. In that case level 4 stays on the list and is released when
// level 6 plays, if level 7 does not share it too.
void GameManager::releaseLevelTemplatesBesides(LevelDefinition* playing) {
    const int index = getLevelIndex();
    LevelStructureManager* structure = levelStructure.get();
    // The limit check keeps index + 1 from overflowing; at the limit there is simply no next
    // level.
    const LevelDefinition* next =
        structure && index < std::numeric_limits<int>::max() ? structure->findLevel(index + 1) : nullptr;
    std::vector<engine::Handle<LevelDefinition>> kept;
    for (const engine::Handle<LevelDefinition>& handle : playedLevelDefinitions_) {
        LevelDefinition* played = handle.get();
        // Destroyed definitions drop off the list here. The playing one is passed over and added
        // once after the loop, so playing the same level repeatedly does not make the list grow.
        if (!played || played == playing) continue;
        // Kept for the next level, and released once a later level plays.
        if (next && (played == next || played->levelPrefabPath == next->levelPrefabPath)) {
            kept.push_back(handle);
            continue;
        }
        // The playing level's own hold keeps a template it shares.
        played->releaseLevelPrefab();
    }
    if (playing) kept.emplace_back(playing);
    playedLevelDefinitions_ = std::move(kept);
}

void GameManager::unloadLevel() {
    if (Level* loaded = level.get()) engine::destroy(&loaded->gameObject());
    // Forgotten at once although the object lasts until the destruction pass, so a following load
    // is not refused.
    level = nullptr;
}

void GameManager::preloadNextLevel() {
    if (LevelDefinition* definition = getLevelDefinitionForIndex(getLevelIndex()))
        startTask(definition->preloadLevel());
}

void GameManager::unloadLevelAnd(std::function<void()> action) {
    if (Level* loaded = level.get()) loaded->cancel();
    const engine::Handle<GameManager> self(this);
    GameTransition* transition = createGameTransition();
    if (!transition) {
        startTask(doUnloadLevelAnd(std::move(action)));
        return;
    }
    // doUnloadLevelAnd takes the action by value, so its task has a copy of its own and does not
    // need this lambda to live through the frame it waits.
    transition->transition([self, action = std::move(action)]() -> engine::Task {
        GameManager* game = self.get();
        if (!game) return {};
        return game->doUnloadLevelAnd(action);
    });
}

engine::Task GameManager::doUnloadLevelAnd(std::function<void()> action) {
    const engine::Handle<GameManager> self(this);
    co_await engine::nextFrame();
    GameManager* game = self.get();
    if (!game) co_return;
    // The screen and level are gone before the action runs, so an action that loads a level is not
    // refused by doLoadLevel.
    game->destroyCurrentUi();
    game->unloadLevel();
    if (action) action();
}

void GameManager::transitionAnd(std::function<void()> action, bool hideUi, GameTransition* transition) {
    if (!transition) transition = createGameTransition();
    if (!transition) {
        startTask(doTransitionAnd(std::move(action), hideUi));
        return;
    }
    const engine::Handle<GameManager> self(this);
    transition->transition([self, action = std::move(action), hideUi]() -> engine::Task {
        GameManager* game = self.get();
        if (!game) return {};
        return game->doTransitionAnd(action, hideUi);
    });
}

engine::Task GameManager::doTransitionAnd(std::function<void()> action, bool hideUi) {
    const engine::Handle<GameManager> self(this);
    co_await engine::nextFrame();
    GameManager* game = self.get();
    if (!game) co_return;
    // The level stays loaded, unlike in doUnloadLevelAnd; an action that loads another one has to
    // unload it first.
    if (hideUi) game->destroyCurrentUi();
    if (action) action();
}

void GameManager::handleLevelStarted() {
    hideCurrentUi();
}

GameScreen* GameManager::showGameplayUi() {
    hideCurrentUi();
    return nullptr;
}

GameScreen* GameManager::showInternetRequiredUI() {
    if (GameScreen* shown = internetRequiredUi.get()) return shown;
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->internetRequiredUi.get() : nullptr;
    if (!prefab) return nullptr;
    GameScreen* screen = engine::instantiate(*prefab)->getComponent<GameScreen>();
    // Held apart from ui, so hiding or replacing the current screen leaves this one standing.
    internetRequiredUi = screen;
    return screen;
}

void GameManager::hideUi() {
    hideCurrentUi();
}

void GameManager::hideCurrentUi(float duration) {
    if (GameScreen* current = ui.get()) {
        if (duration < 0)
            current->hideAndDestroy();
        else
            current->hideAndDestroy(duration);
    }
    // The slot is freed while the old screen may still be fading, so a new screen can take it
    // straight away.
    ui = nullptr;
}

void GameManager::destroyCurrentUi() {
    if (GameScreen* current = ui.get()) engine::destroy(&current->gameObject());
    ui = nullptr;
}

// ---- advancing ----

void GameManager::handleAdvanceLevel(bool shouldTransition, bool shouldIncrementLevelIndex, bool, bool showAd,
                                     GameTransition* optionalTransitionInstance) {
    Level* loaded = level.get();
    // Having no loaded level counts as a regular level here, so the index can still move on.
    if (!loaded || !loaded->isSpecialLevel) {
        if (shouldIncrementLevelIndex) incrementLevelIndex();
    } else {
        engine::Log::info("GameManager.handleAdvanceLevel(): Level index is not incremented (special level)",
                          this);
    }
    // The index has already moved when the hook is called. The hook replaces the transition
    // altogether, so starting the next load is up to it.
    if (loaded && loaded->willInterceptDestroy) {
        loaded->willInterceptDestroy();
        return;
    }
    transitionToNextLevel(shouldTransition, showAd, nullptr, optionalTransitionInstance);
}

void GameManager::transitionToNextLevel(bool shouldTransition, bool showAd,
                                        LevelDefinition* optionalLevelDefinition,
                                        GameTransition* optionalTransitionInstance) {
    engine::Log::info("transitionToNextLevel", this);
    // Kept in a handle of its own because the reload started below clears level, while the ad hook
    // further down still needs the level being left.
    const engine::Handle<Level> current = level;
    // The ad hook is consulted only when the level being left is a special one.
    const bool adFlag = showAd && current && current->isSpecialLevel;
    hideCurrentUi();
    GameTransition* transition = nullptr;
    if (shouldTransition)
        transition = optionalTransitionInstance ? optionalTransitionInstance : createGameTransition();
    if (transition)
        runTransition(transition, optionalLevelDefinition);
    else
        startTask(reloadLevel(optionalLevelDefinition));

    Level* interrupted = current.get();
    if (adFlag && interrupted && interrupted->willInterceptShowAd) {
        const auto placement = optionalLevelDefinition
                                   ? Level::InterstitialPlacement::TransitionToSpecificLevel
                                   : Level::InterstitialPlacement::TransitionToNextRegularLevel;
        if (!interrupted->willInterceptShowAd(placement))
            engine::Log::info("Ad showing intercepted: not showing ad", this);
    }
}

bool GameManager::incrementLevelIndex() {
    LevelStructureManager* structure = levelStructure.get();
    return structure && structure->incrementLevelIndex();
}

bool GameManager::decrementLevelIndex() {
    Level* loaded = level.get();
    LevelStructureManager* structure = levelStructure.get();
    // False means the index was left alone: a special level is loaded, or there is no structure.
    // Having no loaded level does not prevent the move.
    if ((loaded && loaded->isSpecialLevel) || !structure) return false;
    structure->decrementLevelIndex();
    return true;
}

void GameManager::handleRestartGame(bool issueRestartAnalyticsEvent, bool) {
    Level* loaded = level.get();
    if (loaded && !loaded->canRestartLevel()) return;
    if (ui) {
        PrefabRefs* refs = PrefabRefs::Instance();
        engine::GameObject* prefab = refs ? refs->gameTransition.get() : nullptr;
        GameTransition* cover = prefab ? prefab->getComponent<GameTransition>() : nullptr;
        // The fade takes nine tenths of the transition's cover time, so with coverSeconds at 0.5
        // it lasts 0.45 s and ends just before the cover is complete. The time is read from the
        // template, as no transition has been made yet; without one the duration is 0, which is
        // not the negative value that selects the default fade.
        hideCurrentUi(0.9f * (cover ? cover->coverSeconds() : 0.f));
    }
    if (loaded) loaded->cancel();
    if (loaded && loaded->willInterceptRestart) {
        loaded->willInterceptRestart();
    } else {
        // Passing the level's own definition restarts that very level, which matters for a special
        // or replayed one; null would load the level at the stored index.
        LevelDefinition* definition = loaded ? loaded->levelDefinition.get() : nullptr;
        if (GameTransition* transition = createGameTransition())
            runTransition(transition, definition);
        else
            startTask(reloadLevel(definition));
    }
    // Sent in both cases, whether the hook or the reload carried out the restart.
    if (issueRestartAnalyticsEvent) issueLevelRestartdAnalyticsEvent();
}

void GameManager::skipAndAdvanceLoadedLevel() {
    issueLevelSkippedAnalyticsEvent();
    issueLevelCompletedAnalyticsEvent();
    // Read before advancing, so the services are told the index of the skipped level and not of
    // the one after it.
    const int storedIndex = getLevelIndex();
    Level* loaded = level.get();
    // For a special level, or with none loaded, the two events above are all that happens.
    if (!loaded || loaded->isSpecialLevel) return;
    const engine::Handle<GameManager> self(this);
    // The services receive this as a callback and may run it later, so it holds a handle and does
    // nothing once the manager is gone. Without services it runs at once.
    auto advance = [self] {
        if (GameManager* game = self.get()) game->handleAdvanceLevel(true, true, false, false, nullptr);
    };
    if (GameServices* services = GameServices::Instance())
        services->notifyLevelSkipped(storedIndex, advance);
    else
        advance();
}

void GameManager::replayLevel(LevelDefinition* definition) {
    LevelStructureManager* structure = levelStructure.get();
    // With 12 stored, a definition whose localLevelIndex is 5 is a replay and a regular one with
    // 12 is not. A special definition is a replay even when its index matches.
    if (definition && (definition->localLevelIndex != getLevelIndex() ||
                       dynamic_cast<SpecialLevelDefinition*>(definition))) {
        nextLoadedLevelIsReplayed = true;
    } else {
        // Playing the stored level is ordinary play, so the mark of a moved-back index, which
        // would hold back its events, is cleared. The definition is dropped so that the load
        // resolves the stored index itself.
        if (structure) structure->wasLevelIndexDecrementedSinceLastIncrement = false;
        definition = nullptr;
    }
    GameServices* services = GameServices::Instance();
    transitionToNextLevel(true, services && services->requireAdWhenNavigatingToNextLevel(), definition,
                          nullptr);
}

void GameManager::handleLevelSkipped() {
    issueLevelSkippedAnalyticsEvent();
}

void GameManager::handleLevelComplete() {
    // The test needs a loaded level: without one, both sides would be null and compare equal, and
    // the screen would be held back.
    if (Level* loaded = level.get(); loaded && completeScreenShownFor_.get() == loaded) return;
    startTask(doShowLevelComplete());
}

engine::Task GameManager::doShowLevelComplete() {
    showLevelComplete(true);
    co_await engine::nextFrame();
}

void GameManager::precreateCompleteUiInstance() {
    for (engine::GameObject* root : TransformUtils::getGameScene().rootObjects())
        if (root->getComponent<LevelCompleteScreen>()) return;
    engine::GameObject* prefab = getCompleteUiPrefab();
    if (!prefab) return;
    // Copied while the template is inactive, so the copy stays inactive (and does not wake).
    const bool wasActive = prefab->activeSelf();
    prefab->setActive(false);
    engine::instantiate(*prefab);
    // The template is shared with showLevelComplete, whose copies should wake as usual, so its
    // active state is put back.
    prefab->setActive(wasActive);
}

LevelCompleteScreen* GameManager::showLevelComplete(bool issueAnalytics) {
    ++numberOfLevelSuccessesInARow;
    // Recorded before the screen is made, so the level counts as handled even when there is no
    // template to copy.
    completeScreenShownFor_ = level;
    hideCurrentUi();
    FeatureFlags* flags = FeatureFlags::Instance();
    const bool adBeforeWin = flags && flags->adBeforeWin.enabled();
    LevelCompleteScreen* screen = nullptr;
    if (engine::GameObject* prefab = getCompleteUiPrefab())
        if (engine::GameObject* copy = engine::instantiate(*prefab))
            screen = copy->getComponent<LevelCompleteScreen>();
    if (screen) {
        screen->setShowAdOnStart(adBeforeWin);
        // The slot stays empty when the complete screen is not also a GameScreen; hideCurrentUi
        // then does not reach it.
        ui = dynamic_cast<GameScreen*>(screen);
    }
    if (issueAnalytics) issueLevelCompletedAnalyticsEvent();
    return screen;
}

engine::GameObject* GameManager::getCompleteUiPrefab() {
    // A level can bring its own complete screen. A choice component with nothing set falls through
    // to the shared template, as does having no level.
    if (Level* loaded = level.get())
        if (auto* choice = loaded->getComponent<LevelCompleteScreenChoice>())
            if (engine::GameObject* own = choice->levelCompleteUi.get()) return own;
    PrefabRefs* refs = PrefabRefs::Instance();
    return refs ? refs->levelCompleteUi.get() : nullptr;
}

void GameManager::handleLevelFailed(const std::string& reason) {
    // Raised before the event is sent, so the report counts this failure too: after two earlier
    // ones it is the third, from which excessive failures are reported.
    ++numberOfLevelFailsInARow;
    hideCurrentUi();
    showLevelFailUi();
    issueLevelFailedAnalyticsEvent(reason);
}

void GameManager::showLevelFailUi() {
    hideCurrentUi();
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->levelFailUi.get() : nullptr;
    if (!prefab) return;
    // Placed after the template check, so the device vibrates only when there is a failure screen
    // to show.
    if (GameServices* services = GameServices::Instance()) services->vibrateFailure();
    if (engine::GameObject* copy = engine::instantiate(*prefab)) ui = copy->getComponent<GameScreen>();
}

PP_TYPE_IMPL(GameManager)
