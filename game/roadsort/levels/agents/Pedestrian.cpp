#include "game/roadsort/levels/agents/Pedestrian.h"

#include "game/roadsort/board/PathAgent.h"

namespace RoadSort {

bool Pedestrian::celebrateAndTerminate() {
    celebrating = true;
    startTask(terminateAgentAfter(kCelebrationSeconds));
    return true;
}

engine::Task Pedestrian::terminateAgentAfter(float seconds) {
    engine::Handle<PathAgent> celebrated = agent;
    co_await engine::waitSeconds(seconds);
    if (PathAgent* a = celebrated.get()) a->terminate();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::Pedestrian)
