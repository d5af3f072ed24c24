#include "game/roadsort/levels/agents/Pedestrian.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/util/RotateBehaviours.h"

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

OrientToMovement* Pedestrian::orientToMovement() {
    auto* orient = getComponent<OrientToMovement>();
    if (!orient) orient = gameObject().addComponent<OrientToMovement>();
    orient->target = &transform();
    orient->reset();
    return orient;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::Pedestrian)
