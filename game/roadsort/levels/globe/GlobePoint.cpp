#include "game/roadsort/levels/globe/GlobePoint.h"

#include "engine/math/quaternion.h"

namespace RoadSort {

void GlobePoint::orientToClosestPointOnGlobe() {
    Globe* sphere = globe.get();
    if (!sphere) return;
    engine::Quaternion rotation;
    const engine::Vector3 position =
        sphere->getClosestPointOnGlobe(transform().position(), distanceFromGlobe, &rotation);
    transform().setPosition(position);
    transform().setRotation(rotation);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GlobePoint)
