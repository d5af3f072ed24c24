/*
 * Board conditions about drawn roads, and one that joins several conditions. The road goals read
 * their state from a path group each time they are asked and pass the aid on to it, while the
 * joined goal forwards the same questions to its sub-goals. No result is stored, so a goal can
 * stop holding as soon as the road changes.
 */
#include "game/roadsort/board/PathAgentGoals.h"

#include <algorithm>

#include "game/roadsort/board/DrawablePath.h"

namespace RoadSort {

void AndGoal::describe(engine::TypeBuilder<AndGoal>& t) {
    t.field("goals", &AndGoal::goals);
}

bool AndGoal::isGoalComplete() const {
    return std::all_of(goals.begin(), goals.end(), [](const engine::Handle<PathAgentGoal>& goal) {
        const PathAgentGoal* g = goal.get();
        // Sub-goals that are gone are passed over, so an empty list, or one with no goal left,
        // counts as complete.
        return !g || g->isGoalComplete();
    });
}

bool AndGoal::isGoalCompletableWithAid() const {
    // The joined goal's own switch comes first: when it is off, no aid is offered, whatever the
    // sub-goals allow.
    if (!completableWithAid) return false;
    return std::all_of(goals.begin(), goals.end(), [](const engine::Handle<PathAgentGoal>& goal) {
        const PathAgentGoal* g = goal.get();
        return !g || g->isGoalCompletableWithAid();
    });
}

bool AndGoal::autocompleteWithAid() {
    // A copy: a sub-goal's aid may change the board, never this list, but stay safe either way.
    const std::vector<engine::Handle<PathAgentGoal>> current = goals;
    for (const engine::Handle<PathAgentGoal>& goal : current) {
        PathAgentGoal* g = goal.get();
        // Tested one by one just before the call, so a sub-goal already completed, perhaps by the
        // aid to an earlier one, is left alone.
        if (g && !g->isGoalComplete() && g->isGoalCompletableWithAid()) g->autocompleteWithAid();
    }
    return true;
}

void ConnectGroupGoal::describe(engine::TypeBuilder<ConnectGroupGoal>& t) {
    t.field("group", &ConnectGroupGoal::group);
}

bool ConnectGroupGoal::isGoalComplete() const {
    const DrawablePathGroup* road = group.get();
    // Without a group there is nothing to connect, so the goal counts as met and can't hold up an
    // AndGoal.
    return !road || road->areAllConnected();
}

bool ConnectGroupGoal::isGoalCompletableWithAid() const {
    const DrawablePathGroup* road = group.get();
    return !road || (completableWithAid && road->areAllAlmostConnected());
}

bool ConnectGroupGoal::autocompleteWithAid() {
    DrawablePathGroup* road = group.get();
    return road && road->autocompletedAlmostConnectedPaths();
}

void PickingUpPedestriansGoal::describe(engine::TypeBuilder<PickingUpPedestriansGoal>& t) {
    t.field("group", &PickingUpPedestriansGoal::group)
        .field("pickUpCells", &PickingUpPedestriansGoal::pickUpCells);
}

// One shared cell on any part of the road is enough. With pick-up cells (2,3) and (5,1), a road
// with a part crossing only (5,1) passes. With no pick-up cells the answer is false, so a goal
// that has a group can't complete.
bool PickingUpPedestriansGoal::passesPickUpCell(const DrawablePathGroup& road) const {
    for (const engine::Handle<DrawablePath>& handle : road.drawablePaths) {
        const DrawablePath* part = handle.get();
        if (!part) continue;
        for (IntVec2 cell : part->cells())
            if (std::find(pickUpCells.begin(), pickUpCells.end(), cell) != pickUpCells.end()) return true;
    }
    return false;
}

bool PickingUpPedestriansGoal::isGoalComplete() const {
    const DrawablePathGroup* road = group.get();
    if (!road) return true;
    return road->areAllConnected() && passesPickUpCell(*road);
}

bool PickingUpPedestriansGoal::isGoalCompletableWithAid() const {
    const DrawablePathGroup* road = group.get();
    if (!road) return false;
    // The aid is asked only to finish connections, so the road must already cross a pick-up cell
    // before help is offered.
    return completableWithAid && road->areAllAlmostConnected() && passesPickUpCell(*road);
}

bool PickingUpPedestriansGoal::autocompleteWithAid() {
    DrawablePathGroup* road = group.get();
    if (!road) return false;
    if (road->areAllConnected()) return true;
    return road->autocompletedAlmostConnectedPaths();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::AndGoal)
PP_TYPE_IMPL(RoadSort::ConnectGroupGoal)
PP_TYPE_IMPL(RoadSort::PickingUpPedestriansGoal)
