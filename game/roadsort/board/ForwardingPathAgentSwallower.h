// Hands an agent that reached its road's end on to the next road's spawner, once advancing is allowed;
// until then the agent waits at the end of its road.
#pragma once

#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgentSwallower.h"

namespace RoadSort {

class ForwardingPathAgentSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(ForwardingPathAgentSwallower, PathAgentSwallower, "RoadSort.ForwardingPathAgentSwallower")
  public:
    static void describe(engine::TypeBuilder<ForwardingPathAgentSwallower>& t);

    engine::Handle<PathAgentSpawner> nextSpawner;
    bool allowAdvancing = false;

    void swallow(PathAgent* agent) override;
};

}  // namespace RoadSort
