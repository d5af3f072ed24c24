/*
 * Takes a level from loading to its finish. start runs preload, whose task leads the registered
 * listeners through the life cycle states, waiting on the loading context's lock between stages,
 * and ends in startLevel. Listeners that register midway are caught up through lateJoiners_, and
 * those that come after loading get a task of their own. The finish calls share the finished flag,
 * so the first outcome wins; each starts the completion actions, then success leads to the
 * completion UI and failure to the game manager.
 */
#include "game/core/Level.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/time/time.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/LevelCompletionAction.h"
#include "game/core/LevelCompletionHandler.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelLoadingContext.h"
#include "game/core/PrefabRefs.h"
#include "game/core/SpawnEffectModel.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/ReleaseFlag.h"

namespace {

// The listener interface is not itself an engine object, so this is a cross-cast; it gives null
// for a listener that is a plain C++ object.
engine::Object* objectOf(LevelLifecycleListener* listener) {
    return dynamic_cast<engine::Object*>(listener);
}

// The id is taken now, while the listener is alive, so that later checks need not touch a pointer
// that may dangle.
Level::ListenerRef makeRef(LevelLifecycleListener* listener) {
    engine::Object* object = objectOf(listener);
    return Level::ListenerRef{listener, object ? object->id() : engine::ObjectId{}};
}

}  // namespace

LevelLifecycleListener* Level::ListenerRef::get() const {
    // A listener without an owner id skips this check, so it has to outlive its registration.
    if (owner && !engine::Object::isAlive(owner)) return nullptr;
    return listener;
}

void Level::describe(engine::TypeBuilder<Level>& t) {
    t.field("inputManager", &Level::inputManager)
        .field("isSpecialLevel", &Level::isSpecialLevel)
        .field("levelIndex", &Level::levelIndex)
        .field("allowSkipForRv", &Level::allowSkipForRv)
        .field("finishListeners", &Level::finishListeners)
        .field("playCompletionSfx", &Level::playCompletionSfx)
        .field("levelUi", &Level::levelUi)
        .field("completionHandler", &Level::completionHandler)
        .operation("finishLevelWithSuccess",
                   [](Level& level, const engine::OperationArg&) { level.finishLevelWithSuccess(); })
        .operation("finishLevelWithFailure",
                   [](Level& level, const engine::OperationArg&) { level.finishLevelWithFailure(); })
        .operation("finishLevelWithFailureAfterDelay", &Level::finishLevelWithFailureAfterDelay)
        .operation("finishLevelWithSuccessAfterDelay", &Level::finishLevelWithSuccessAfterDelay);
}

void Level::awake() {
    inputManager = TransformExtensionsPR::find<Vimbel::InputManager>(&transform(), 5, false);
}

void Level::start() {
    startTask(preload());
}

void Level::setLevelDefinition(LevelDefinition* definition) {
    levelDefinition = definition;
}

bool Level::finishLevelWithSuccess() {
    // Also settles races between delayed finishes: if a success lands while a delayed failure is
    // waiting, the failure returns false here when its time comes.
    if (finished) return false;
    // Set before anything is called, so a listener or action that finishes the level again returns
    // at once instead of recursing.
    finished = true;
    handleFinished();
    showConfetti();
    // Listeners hear a success before the completion UI is asked for; on failure the game manager
    // is told first and the listeners after it.
    finishListeners.invoke(true);
    showLevelCompletionUi();
    return true;
}

void Level::showLevelCompletionUi() {
    // A handler already assigned wins; the level's own object is searched only when there is none.
    if (!completionHandler) completionHandler = getComponent<LevelCompletionHandler>();
    LevelCompletionHandler* handler = completionHandler.get();
    if (handler && handler->allowInterceptingCompletion())
        handler->handleCompletion(this);
    else
        showLevelCompleteUi();
}

LevelCompleteScreen* Level::showLevelCompleteUi() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->showLevelComplete(true) : nullptr;
}

bool Level::finishLevelWithFailure() {
    if (finished) return false;
    finished = true;
    handleFinished();
    if (GameManager* manager = GameManager::Instance()) manager->handleLevelFailed("Level failed");
    finishListeners.invoke(false);
    return true;
}

void Level::createLevelUi() {
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->levelUi.get() : nullptr;
    if (!prefab) {
        // Logged, not thrown: an exception here would make the caller skip the Started and
        // PostStart passes.
        engine::Log::error("Level " + name() + ": no levelUi template to create the HUD from", this);
        return;
    }
    engine::GameObject* hud = engine::instantiate(*prefab, &transform());
    // The component is looked up by its HUD role but stored as a GameScreen; one that is not both
    // leaves levelUi null.
    levelUi = hud ? dynamic_cast<GameScreen*>(hud->getComponent<LevelHud>()) : nullptr;
}

void Level::handleFinished() {
    // Each task is started on its action, not on the level, and none is awaited: the finish goes
    // on at once.
    for (LevelCompletionAction* action : getComponents<LevelCompletionAction>())
        action->startTask(action->doHandleLevelFinished(this));
}

void Level::showConfetti() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (auto* spawner = TransformExtensionsPR::find<SpawnEffectModel>(&camera->transform(), 5, false))
        spawner->spawn();
}

int Level::getDisplayLevelIndex() const {
    const LevelDefinition* definition = levelDefinition.get();
    return definition ? definition->playableGlobalLevelIndex : 0;
}

// An index of 0 means the level follows the sequence, 1 to kMaxFamilyLevelIndex picks a place in
// the family, and anything else is reported and treated like 0.
bool Level::playsOutsideItsFamily() const {
    const LevelDefinition* definition = levelDefinition.get();
    if (!definition || definition->familyLevelIndex == 0) return false;
    if (definition->familyLevelIndex > 0 &&
        definition->familyLevelIndex <= LevelDefinition::kMaxFamilyLevelIndex)
        return true;
    // Keeps the error to one per level, as this runs again on each getFamilyLevelIndex call.
    if (!familyIndexReported_) {
        familyIndexReported_ = true;
        const engine::Transform* list = definition->transform().parent();
        engine::Log::error("Level definition \"" + definition->gameObject().name() + "\"" +
                               (list ? " of \"" + list->gameObject().name() + "\"" : std::string()) +
                               ": familyLevelIndex " + std::to_string(definition->familyLevelIndex) +
                               " is outside 0.." + std::to_string(LevelDefinition::kMaxFamilyLevelIndex) +
                               "; the level plays its place in the sequence",
                           this);
    }
    return false;
}

int Level::getFamilyLevelIndex() const {
    // With playableGlobalLevelIndex 12, a familyLevelIndex of 3 within the limit gives 3, and 0
    // gives 12. The unchecked pointer holds because playsOutsideItsFamily is true only with a
    // definition.
    return playsOutsideItsFamily() ? levelDefinition.get()->familyLevelIndex : getDisplayLevelIndex();
}

void Level::finishLevelWithFailureAfterDelay(float delay) {
    startTask(doFinishLevelWithFailureAfterDelay(delay));
}

engine::Task Level::doFinishLevelWithFailureAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    finishLevelWithFailure();
}

void Level::finishLevelWithSuccessAfterDelay(float delay) {
    startTask(doFinishLevelWithSuccessAfterDelay(delay));
}

engine::Task Level::doFinishLevelWithSuccessAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    finishLevelWithSuccess();
}

// ---- life cycle ----

void Level::registerLevelLoadingListener(LevelLifecycleListener* listener) {
    if (!listener) return;
    const ListenerRef ref = makeRef(listener);
    // Loading is over and its passes will not come again, so the listener is not listed; its own
    // task replays the states.
    if (didFinishLoading) {
        startTask(doLoad(ref));
        return;
    }
    loadListeners.push_back(ref);
    // Once the Preloading waves are over, being listed is not enough: the listener would miss
    // Preloading, so it is also queued for catch-up.
    if (preloadingDone_) lateJoiners_.push_back(ref);
}

engine::Task Level::preload() {
    // The flag is set before the first wait, so start cannot load a second time after an earlier
    // preload. A second call returns at once without waiting for the first to finish.
    if (didPreload) co_return;
    didPreload = true;
    const engine::TaskHandle sequence = startTask(doPreload());
    auto running = [sequence] { return sequence.isRunning(); };
    co_await engine::waitWhile(running);
}

engine::Task Level::doPreload() {
    co_await doLoad();
}

// A copy, because a listener may register another during a pass, and growing loadListeners would
// invalidate the loop over it.
std::vector<Level::ListenerRef> Level::snapshotListeners() const {
    return loadListeners;
}

void Level::guardedCall(const ListenerRef& ref, LevelLoadingContext& context, LevelLifecycleState state) {
    LevelLifecycleListener* listener = ref.get();
    if (!listener) return;
    // Remembered to tell whether the call took a new hold on the loading lock. If it then throws,
    // that hold might never be released and the level would wait forever.
    const std::shared_ptr<ReleaseFlag> before = context.locked.lastReleaseFlag();
    try {
        listener->handleLevelLifecycleStateChange(context, state);
    } catch (const std::exception& e) {
        const std::shared_ptr<ReleaseFlag>& after = context.locked.lastReleaseFlag();
        if (after && after != before) after->release();
        engine::Object* object = objectOf(listener);
        // Logged against the listener if it survived its own call, otherwise against the level.
        engine::Log::exception(e, object && engine::alive(object) ? object : this);
    }
}

void Level::catchUpLateJoiners(LevelLoadingContext& context, LevelLifecycleState last) {
    // A catch-up call may register further listeners; they are caught up in the same loop.
    while (!lateJoiners_.empty()) {
        std::vector<ListenerRef> joiners;
        // Swapped out first, so registrations made during the calls go into the emptied member and
        // not into the vector being walked.
        joiners.swap(lateJoiners_);
        for (const ListenerRef& ref : joiners) {
            guardedCall(ref, context, LevelLifecycleState::Preloading);
            // With Preloading as the last state, the joiners get Loaded from the pass that
            // follows, since they are in loadListeners too; sending it here would deliver it
            // twice.
            if (last == LevelLifecycleState::Loaded) guardedCall(ref, context, LevelLifecycleState::Loaded);
        }
    }
}

engine::Task Level::doWaitWhileLocked(LevelLoadingContext* context) {
    // Unscaled time, so the warning still comes while the game's time scale is zero.
    const float began = engine::Time::unscaledTime();
    bool warned = false;
    // Tested before the first wait, so a free lock costs no frame. There is no timeout: the
    // warning is given once and the wait goes on.
    while (context->locked.isEnabled()) {
        if (!warned && engine::Time::unscaledTime() - began >= kLockWarningSeconds) {
            warned = true;
            engine::Log::warning("Level " + name() + " has waited " + engine::invariant(kLockWarningSeconds) +
                                     " s for its loading lock (" +
                                     std::to_string(context->locked.getCount()) + " holds); still waiting",
                                 this);
        }
        co_await engine::nextFrame();
    }
}

engine::Task Level::doLoad() {
    co_await engine::nextFrame();
    LevelLoadingContext context;

    // Listeners that register during this pass miss this state, but the first Preloading wave
    // picks them up.
    for (const ListenerRef& ref : snapshotListeners())
        guardedCall(ref, context, LevelLifecycleState::GenerateChildPlaceholders);
    co_await doWaitWhileLocked(&context);

    // Preloading waves: every wave is the listeners that registered during the one before.
    std::vector<ListenerRef> all;
    for (int pass = 0; pass < kMaxPreloadingPasses && !loadListeners.empty(); ++pass) {
        std::vector<ListenerRef> wave;
        // Empties loadListeners so that it collects the next wave. If A registers B in its
        // Preloading call, the waves are {A} and {B}, and `all` ends as A, B.
        wave.swap(loadListeners);
        for (const ListenerRef& ref : wave) {
            all.push_back(ref);
            guardedCall(ref, context, LevelLifecycleState::Preloading);
        }
    }
    if (!loadListeners.empty()) {
        engine::Log::warning("Level " + name() + ": " + std::to_string(loadListeners.size()) +
                                 " listeners registered during the last preloading pass get no Preloading "
                                 "state; they join at Loaded",
                             this);
        all.insert(all.end(), loadListeners.begin(), loadListeners.end());
    }
    // The full list goes back in registration order for the later passes. Nothing waits between
    // the last wave and the flag below, so no registration falls in between.
    loadListeners = std::move(all);
    preloadingDone_ = true;

    co_await engine::nextFrame();
    co_await doWaitWhileLocked(&context);
    co_await doNotifyLevelLoaded(&context);
}

engine::Task Level::doNotifyLevelLoaded(LevelLoadingContext* context) {
    // Serves those that registered during the waits since the last wave, so they have had
    // Preloading before the Loaded pass.
    catchUpLateJoiners(*context, LevelLifecycleState::Preloading);
    for (const ListenerRef& ref : snapshotListeners())
        guardedCall(ref, *context, LevelLifecycleState::Loaded);
    // Listeners registered during the Loaded pass were not in its snapshot; they get both states
    // here.
    catchUpLateJoiners(*context, LevelLifecycleState::Loaded);

    co_await engine::nextFrame();
    co_await doWaitWhileLocked(context);
    catchUpLateJoiners(*context, LevelLifecycleState::Loaded);
    // Set before the HUD is created, so listeners that register from here on, the HUD's included,
    // run through a task of their own and are not added to the Started pass.
    didFinishLoading = true;

    bool started = false;
    try {
        createLevelUi();
        // Not guarded per listener, unlike the earlier states: the first exception ends the pass
        // for the rest and cancels PostStart, but startLevel still runs.
        for (const ListenerRef& ref : snapshotListeners())
            if (LevelLifecycleListener* listener = ref.get())
                listener->handleLevelLifecycleStateChange(*context, LevelLifecycleState::Started);
        started = true;
    } catch (const std::exception& e) {
        engine::Log::error("Error starting level", this);
        engine::Log::exception(e, this);
    }

    co_await engine::nextFrame();
    // The PostStart pass runs here rather than in a task of its own so that it comes before startLevel in
    // this frame whatever the order of the level's tasks; like a task of its own it ends at its first
    // exception and holds nothing back.
    if (started) {
        try {
            postStartPass();
        } catch (const std::exception& e) {
            engine::Log::exception(e, this);
        }
    }
    co_await doWaitWhileLocked(context);
    startLevel();
}

void Level::postStartPass() {
    // A separate context: a hold taken on it is not the one doNotifyLevelLoaded waits for before
    // startLevel.
    LevelLoadingContext context;
    for (const ListenerRef& ref : snapshotListeners())
        if (LevelLifecycleListener* listener = ref.get())
            listener->handleLevelLifecycleStateChange(context, LevelLifecycleState::PostStart);
}

engine::Task Level::doPostInitialize() {
    co_await engine::nextFrame();
    postStartPass();
}

engine::Task Level::doLoad(ListenerRef ref) {
    auto context = std::make_shared<LevelLoadingContext>();
    // A latecomer gets these three states back to back, without GenerateChildPlaceholders and
    // without waiting for a lock in between. The reference is resolved anew each time, as the
    // listener may be destroyed along the way.
    for (LevelLifecycleState state :
         {LevelLifecycleState::Preloading, LevelLifecycleState::Loaded, LevelLifecycleState::Started})
        if (LevelLifecycleListener* listener = ref.get())
            listener->handleLevelLifecycleStateChange(*context, state);
    co_await engine::nextFrame();
    if (LevelLifecycleListener* listener = ref.get())
        listener->handleLevelLifecycleStateChange(*context, LevelLifecycleState::PostStart);
    co_await engine::nextFrame();
}

PP_TYPE_IMPL(Level)
