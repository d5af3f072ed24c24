#include "game/roadsort/board/GoalBasedAction.h"

#include "game/roadsort/board/BoardLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void CompleteLevelGoalAction::describe(engine::TypeBuilder<CompleteLevelGoalAction>& t) {
    t.field("delay", &CompleteLevelGoalAction::delay);
}

void CompleteLevelGoalAction::handleGoalCompleted(bool completed) {
    if (pending_) stopTask(pending_);
    pending_ = {};
    if (completed) pending_ = startTask(completeAfterDelay());
}

engine::Task CompleteLevelGoalAction::completeAfterDelay() {
    co_await engine::waitSeconds(delay);
    if (BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true))
        level->finishLevelWithSuccess();
}

}  // namespace RoadSort
