/*
 * One coroutine runs the whole transition, so the delay before destroying starts only when the
 * awaited action task has ended.
 */
#include "game/ui/UICloudTransition.h"

void UICloudTransition::transition(Action action) {
    startTask(doCloudTransition(std::move(action)));
}

engine::Task UICloudTransition::doCloudTransition(Action action) {
    co_await engine::waitSeconds(kCoverSeconds);
    engine::Task task = runAction(std::move(action));
    co_await task;
    destroyTransition(kUncoverSeconds);
}

PP_TYPE_IMPL(UICloudTransition)
