/*
 * Runs two covering transitions, one to bring the loading screen and one to leave it, as tasks
 * that do not wait for each other. The exit timer starts together with the first transition, so
 * either side may get there first, and leaving_ settles which one wins. The steps handed to a
 * transition are static and take a handle, because the transition may run them after this
 * component is gone.
 */
#include "game/balancescale/ui/TransitionThroughLoadingScreen.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ui/GameLoadingUI.h"
#include "game/ui/UITransition.h"

namespace BalanceScale {

void TransitionThroughLoadingScreen::describe(engine::TypeBuilder<TransitionThroughLoadingScreen>& t) {
    t.field("duration", &TransitionThroughLoadingScreen::duration)
        .operation("transition", &TransitionThroughLoadingScreen::transition)
        .operation("generate", &TransitionThroughLoadingScreen::generate);
}

void TransitionThroughLoadingScreen::transition() {
    // Cleared before the first transition is made, so a flag left from an earlier run cannot
    // suppress this run's loading screen.
    leaving_ = false;
    const engine::Handle<TransitionThroughLoadingScreen> self(this);
    // The lambda just passes the handle on. The coroutine keeps its parameter in its own frame, so
    // it does not depend on the lambda still existing.
    createTransition([self] { return doShowLoadingScreen(self); });
    exitDelay = duration.randomValue();
    startTask(doExit(exitDelay));
}

engine::Task TransitionThroughLoadingScreen::doShowLoadingScreen(
    engine::Handle<TransitionThroughLoadingScreen> self) {
    co_await engine::nextFrame();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->gameLoadingUi.get() : nullptr;
    // Looked up after the wait, since the component may have been destroyed during that frame.
    TransitionThroughLoadingScreen* owner = self.get();
    // Once the exit has begun a loading screen shown now would stay for good.
    if (!owner || !prefab || owner->leaving_) co_return;
    engine::GameObject* shown = engine::instantiate(*prefab);
    owner->gameLoadingUi = shown ? shown->getComponent<GameLoadingUI>() : nullptr;
}

engine::Task TransitionThroughLoadingScreen::doExit(float delay) {
    co_await engine::waitSeconds(delay);
    const engine::Handle<TransitionThroughLoadingScreen> self(this);
    createTransition([self] { return doLeave(self); });
}

engine::Task TransitionThroughLoadingScreen::doLeave(engine::Handle<TransitionThroughLoadingScreen> self) {
    co_await engine::nextFrame();
    TransitionThroughLoadingScreen* owner = self.get();
    if (!owner) co_return;
    // Set before the loading screen is removed and before onCompleted's long wait, so a late
    // doShowLoadingScreen finds it and makes nothing.
    owner->leaving_ = true;
    if (GameLoadingUI* loading = owner->gameLoadingUi.get()) engine::destroy(&loading->gameObject());
    owner->gameLoadingUi = nullptr;
    // A copy: the task may outlive this component.
    std::function<engine::Task()> completed = owner->onCompleted;
    if (completed) {
        engine::Task task = completed();
        co_await task;
    }
    // The handle is asked again instead of using owner, because onCompleted's task may have
    // destroyed this component while it ran.
    if (TransitionThroughLoadingScreen* done = self.get()) engine::destroy(&done->gameObject());
}

// The action is taken by value, so it stays in this coroutine's frame, with what it captured,
// until its task has ended.
engine::Task TransitionThroughLoadingScreen::doRun(GameTransition::Action action) {
    engine::Task task = action ? action() : engine::Task();
    co_await task;
}

void TransitionThroughLoadingScreen::createTransition(GameTransition::Action action) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->circleCornerTransition.get() : nullptr;
    engine::GameObject* shown = prefab ? engine::instantiate(*prefab) : nullptr;
    auto* transition = shown ? dynamic_cast<GameTransition*>(shown->getComponent<UITransition>()) : nullptr;
    if (transition) {
        transition->transition(std::move(action));
        return;
    }
    // An instance that carries no usable GameTransition is removed here, so it does not stay on
    // the screen.
    if (shown) engine::destroy(shown);
    engine::Log::error("TransitionThroughLoadingScreen: no circle-corner transition template", this);
    // Without a cover the action still runs, so a missing template costs the visual effect but not
    // the step to the next level.
    startTask(doRun(std::move(action)));
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::TransitionThroughLoadingScreen)
