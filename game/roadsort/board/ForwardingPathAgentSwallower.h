// Hands an agent that reached its road's end on to the road that continues it on a neighbouring board, once
// advancing is allowed; until then the agent waits at the end of its road.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/PathAgentSwallower.h"

namespace RoadSort {

class ForwardingPathAgentSwallower : public PathAgentSwallower {
    PP_TYPE_NAMED(ForwardingPathAgentSwallower, PathAgentSwallower, "RoadSort.ForwardingPathAgentSwallower")
  public:
    // How long a handed-on agent turns smoothly onto its new road.
    static constexpr float kSmoothTurnSeconds = 2.0f;

    engine::Handle<PathAgentSpawner> nextSpawner;
    bool allowAdvancing = false;
    std::vector<engine::Handle<PathAgent>> monitoredAgents;

    void swallow(PathAgent* agent) override;
    static void describe(engine::TypeBuilder<ForwardingPathAgentSwallower>& t);

  private:
    bool isMonitored(const PathAgent* agent) const;
    void stopMonitoring(const PathAgent* agent);
    engine::Task forwardWhenAllowed(engine::Handle<PathAgent> agent);
    void handOver(PathAgent* agent);
};

}  // namespace RoadSort
