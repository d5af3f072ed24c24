/*
 * Moves goal and action pairs between an open and a completed list as their goals start or stop
 * holding, and runs a pair's actions on each such move. A repeating task drives this: every poll
 * first offers the aid to open goals, then scans both lists, then updates them. Being in one list
 * or the other is the only record that a goal's change was already reported.
 */
#include "game/roadsort/board/PathAgentGoalManager.h"

#include <algorithm>

#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

namespace {

bool holds(const PathAgentGoalManager::GoalActionPair& pair) {
    // A goal that no longer exists counts as not met: an open pair then stays open, and a
    // completed one gets its actions run with false and returns to the open list.
    const PathAgentGoal* goal = pair.goal.get();
    return goal && goal->isGoalComplete();
}

void runActions(const PathAgentGoalManager::GoalActionPair& pair, bool completed) {
    // A copy: an action may add goals or actions.
    const std::vector<engine::Handle<GoalBasedAction>> actions = pair.actions;
    for (const engine::Handle<GoalBasedAction>& action : actions)
        if (GoalBasedAction* a = action.get()) a->handleGoalCompleted(completed);
}

// The lists hold copies of pairs, so a pair is recognised by its goal and its actions, in the same
// order.
bool samePair(const PathAgentGoalManager::GoalActionPair& a, const PathAgentGoalManager::GoalActionPair& b) {
    return a.goal == b.goal && a.actions == b.actions;
}

}  // namespace

void PathAgentGoalManager::describe(engine::TypeBuilder<PathAgentGoalManager>& t) {
    t.field("level", &PathAgentGoalManager::level);
}

void PathAgentGoalManager::addGoal(const GoalActionPair& pair) {
    goals.push_back(pair);
    uncompleteGoals.push_back(pair);
}

void PathAgentGoalManager::addGoal(PathAgentGoal* goal, std::function<void(bool completed)> callback) {
    auto* action = gameObject().addComponent<CallbackGoalAction>();
    action->action = std::move(callback);
    addGoal(GoalActionPair{goal, {action}});
}

void PathAgentGoalManager::clearGoals() {
    goals.clear();
    uncompleteGoals.clear();
    completeGoals.clear();
}

void PathAgentGoalManager::initialize() {
    level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    // Assigned, not appended: addGoal has already put earlier goals in both lists, and appending
    // would run their actions twice.
    uncompleteGoals = goals;
    startTask(monitor());
}

engine::Task PathAgentGoalManager::monitor() {
    // Ends for good once the manager is found inactive; nothing restarts it.
    while (isActiveAndEnabled()) {
        // Waiting comes first, so goals are not judged at once on start but one interval later.
        co_await engine::waitSeconds(pollInterval);
        evaluateGoals();
    }
}

void PathAgentGoalManager::evaluateGoals() {
    // Before the scans, so that a goal the aid completes is reported in this same poll.
    tryAutocomplete();
    // The lists change only after both scans, so a pair is judged at most once per poll.
    std::vector<size_t> newlyCompleted;
    std::vector<size_t> newlyUncompleted;
    // Copies keep the indexes and references valid while actions run, since an action may add
    // goals. A goal added that way is first judged in the next poll.
    const std::vector<GoalActionPair> open = uncompleteGoals;
    const std::vector<GoalActionPair> done = completeGoals;
    for (size_t i = 0; i < open.size(); ++i) {
        if (!holds(open[i])) continue;
        newlyCompleted.push_back(i);
        runActions(open[i], true);
    }
    for (size_t i = 0; i < done.size(); ++i) {
        if (holds(done[i])) continue;
        newlyUncompleted.push_back(i);
        runActions(done[i], false);
    }
    // Erases one match only. A pair added twice is collected under two indexes, and each of them
    // takes out one entry.
    const auto removeOne = [](std::vector<GoalActionPair>& list, const GoalActionPair& pair) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const GoalActionPair& p) { return samePair(p, pair); });
        if (it != list.end()) list.erase(it);
    };
    for (size_t i : newlyCompleted) {
        removeOne(uncompleteGoals, open[i]);
        completeGoals.push_back(open[i]);
    }
    for (size_t i : newlyUncompleted) {
        removeOne(completeGoals, done[i]);
        uncompleteGoals.push_back(done[i]);
    }
}

void PathAgentGoalManager::tryAutocomplete() {
    const BoardLevel* board = level.get();
    const Vimbel::InputManager* input = board ? board->inputManager.get() : nullptr;
    // No aid while a touch is down. Without a level or an input manager this check is passed over
    // and the aid may run.
    if (input && input->touchDown) return;
    const FeatureFlags* flags = FeatureFlags::Instance();
    const bool freeFlow = flags && flags->freeFlowControls.enabled();
    const std::vector<GoalActionPair> open = uncompleteGoals;
    if (!freeFlow) {
        // All or nothing: the aid is given only when it finishes everything still open.
        const bool allCloseable = std::all_of(open.begin(), open.end(), [](const GoalActionPair& pair) {
            const PathAgentGoal* goal = pair.goal.get();
            // A goal that is gone must not hold back the aid for the others, so it passes here
            // although holds treats it as unmet.
            return !goal || goal->isGoalComplete() || goal->isGoalCompletableWithAid();
        });
        if (!allCloseable) return;
    }
    for (const GoalActionPair& pair : open) {
        PathAgentGoal* goal = pair.goal.get();
        // Asked again for each goal because the aid given to an earlier one may have changed the
        // board. The result is ignored; the scans in evaluateGoals decide what is complete.
        if (goal && !goal->isGoalComplete() && goal->isGoalCompletableWithAid()) goal->autocompleteWithAid();
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentGoalManager)
