#include "game/roadsort/board/ForwardingPathAgentSwallower.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

void ForwardingPathAgentSwallower::describe(engine::TypeBuilder<ForwardingPathAgentSwallower>& t) {
    t.field("nextSpawner", &ForwardingPathAgentSwallower::nextSpawner)
        .field("allowAdvancing", &ForwardingPathAgentSwallower::allowAdvancing);
}

void ForwardingPathAgentSwallower::swallow(PathAgent* agent) {
    // Held at the road's end until the road ahead may take it.
    if (!agent || !allowAdvancing) return;
    PathAgentSpawner* own = spawner.get();
    PathAgentSpawner* next = nextSpawner.get();
    if (!next) return;
    PathAgentVisual* visual = nullptr;
    if (own) {
        if (PathAgentVisualizer* visuals = own->agentVisualizer.get()) {
            visual = visuals->getVisualizedAgent(agent);
            visuals->removeAgent(agent);
        }
        own->removeAgent(agent);
    }
    next->forwardAgent(agent);
    if (visual && next->agentVisualizer) next->agentVisualizer->forwardAgent(visual);
}

}  // namespace RoadSort
