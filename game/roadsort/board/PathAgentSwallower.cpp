/*
 * Ends an agent in two steps: its spawner, if one is still bound, drops it first, and terminate()
 * then runs whether or not there was a spawner.
 */
#include "game/roadsort/board/PathAgentSwallower.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

void PathAgentSwallower::describe(engine::TypeBuilder<PathAgentSwallower>& t) {
    t.field("spawner", &PathAgentSwallower::spawner);
}

void SimplePathAgentSwallower::swallow(PathAgent* agent) {
    if (!agent) return;
    if (PathAgentSpawner* owner = spawner.get()) owner->removeAgent(agent);
    agent->terminate();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentSwallower)
PP_TYPE_IMPL(RoadSort::SimplePathAgentSwallower)
