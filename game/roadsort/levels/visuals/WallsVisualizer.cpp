/*
 * Moves each wall piece out from the area's centre along the direction it already lies in, then
 * sets its x scale to span the edge.
 */
#include "game/roadsort/levels/visuals/WallsVisualizer.h"

#include "engine/math/mathf.h"

namespace RoadSort {

void WallsVisualizer::layOut() {
    const engine::Vector3 local = transform().inverseTransformPoint(center);
    for (const auto& handle : sideVisuals) {
        engine::Transform* side = handle.get();
        if (!side) continue;
        const engine::Vector3 position = side->localPosition();
        const engine::Vector3 scale = side->localScale();
        const float height = position.y;
        engine::Vector3 dir{position.x, 0.0f, position.z};
        dir = dir.magnitude() < 1e-5f ? engine::Vector3::zero() : dir.normalized();
        // A side starting at (0, 1, 3) counts as front or back: with a size of 4 on x and 6 on z,
        // it goes 3 from the centre along z and gets length 4.
        const bool frontOrBack = engine::mathf::approximately(dir.x, 0.0f);
        const float half = (frontOrBack ? size.z : size.x) * 0.5f;
        const float length = frontOrBack ? size.x : size.z;
        side->setLocalPosition(dir * half + engine::Vector3::up() * height + local);
        side->setLocalScale({length, scale.y, scale.z});
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::WallsVisualizer)
