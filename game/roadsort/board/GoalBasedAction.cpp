/*
 * Reacts to goal changes in two ways: one action finishes the enclosing level after a delay, the
 * other gives a road's first chain to an agent spawner. The first keeps at most one pending task,
 * which the next goal change stops; the second acts at once and ignores a lost goal.
 */
#include "game/roadsort/board/GoalBasedAction.h"

#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void CompleteLevelGoalAction::describe(engine::TypeBuilder<CompleteLevelGoalAction>& t) {
    t.field("delay", &CompleteLevelGoalAction::delay);
}

void CompleteLevelGoalAction::handleGoalCompleted(bool completed) {
    // A repeated true restarts the wait: with a delay of 2, calls at 0 s and 1.5 s finish the
    // level once, at 3.5 s.
    if (pending_) stopTask(pending_);
    pending_ = {};
    if (completed) pending_ = startTask(completeAfterDelay());
}

engine::Task CompleteLevelGoalAction::completeAfterDelay() {
    co_await engine::waitSeconds(delay);
    if (BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true))
        level->finishLevelWithSuccess();
}

void MovePedestriansGoalAction::describe(engine::TypeBuilder<MovePedestriansGoalAction>& t) {
    t.field("group", &MovePedestriansGoalAction::group)
        .field("agentSpawner", &MovePedestriansGoalAction::agentSpawner);
}

void MovePedestriansGoalAction::handleGoalCompleted(bool completed) {
    if (!completed) return;
    const DrawablePathGroup* road = group.get();
    PathAgentSpawner* spawner = agentSpawner.get();
    if (!road || !spawner) return;
    std::vector<PathWithPivot> chains = road->getConnectedPathWithPivot();
    // Nothing drawn: the agents keep the road they have.
    if (chains.empty() || chains.front().cells.empty()) return;
    // Only the cells are moved out of the local chain; the pivot is a separate member and stays
    // readable.
    spawner->setPaths(std::move(chains.front().cells), chains.front().pivot);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GoalBasedAction)
PP_TYPE_IMPL(RoadSort::CallbackGoalAction)
PP_TYPE_IMPL(RoadSort::CompletedCallbackGoalAction)
PP_TYPE_IMPL(RoadSort::CompleteLevelGoalAction)
PP_TYPE_IMPL(RoadSort::MovePedestriansGoalAction)
