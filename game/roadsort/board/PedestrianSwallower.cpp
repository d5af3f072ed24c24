/*
 * Takes a pedestrian off its spawner, then finds its visual and lets that visual end the
 * pedestrian, or ends it directly.
 */
#include "game/roadsort/board/PedestrianSwallower.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

void PedestrianSwallower::describe(engine::TypeBuilder<PedestrianSwallower>& t) {
    t.field("agentVisualizer", &PedestrianSwallower::agentVisualizer);
}

void PedestrianSwallower::swallow(PathAgent* agent) {
    if (!agent) return;
    PathAgentSpawner* owner = spawner.get();
    if (owner) owner->removeAgent(agent);
    const PathAgentVisualizer* visuals = agentVisualizer.get();
    // The fallback covers a missing visualizer, not one that has no visual for this agent.
    if (!visuals && owner) visuals = owner->agentVisualizer.get();
    PathAgentVisual* visual = visuals ? visuals->getVisualizedAgent(agent) : nullptr;
    // On a true result the visual ends the pedestrian itself.
    if (!visual || !visual->celebrateAndTerminate()) agent->terminate();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianSwallower)
