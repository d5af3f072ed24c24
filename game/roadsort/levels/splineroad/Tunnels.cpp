/*
 * Turns a tunnel to face its direction and reads its road points in world space, the same way for
 * entrance and exit.
 */
#include "game/roadsort/levels/splineroad/Tunnels.h"

#include "game/core/DirectionHelper.h"

namespace SplineRoad {

void Tunnel::describe(engine::TypeBuilder<Tunnel>& t) {
    t.field("direction", &Tunnel::direction).field("exitPoints", &Tunnel::exitPoints);
}

std::vector<engine::Vector3> Tunnel::turnAndGetPoints() {
    // The turn comes first because the positions below are world positions: points parented to the
    // tunnel move with it.
    transform().setRotation(Common::DirectionHelper::getRotationXZ(direction));
    std::vector<engine::Vector3> points;
    for (const engine::Handle<engine::Transform>& point : exitPoints)
        if (point) points.push_back(point->position());
    return points;
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::Tunnel)
PP_TYPE_IMPL(SplineRoad::TunnelEntrance)
PP_TYPE_IMPL(SplineRoad::TunnelExit)
