/*
 * Gives an object a collider that matches its rendered mesh, and tests its path for straightness
 * by bounds alone. Only that test reads bezierPath, which must be set first.
 */
#include "game/grid/roadmesh/BezierPathHolder.h"

#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

void BezierPathHolder::recreateMeshCollider() {
    for (engine::Collider* collider : gameObject().getComponents<engine::Collider>())
        engine::destroyImmediate(collider);
    // Added even when there is no mesh to take, in which case none is set on it.
    auto* collider = gameObject().addComponent<engine::MeshCollider>();
    const engine::MeshFilter* filter = gameObject().getComponent<engine::MeshFilter>();
    if (filter && filter->sharedMesh())
        collider->setMesh(
            engine::PhysicsMesh{filter->sharedMesh()->vertices(), filter->sharedMesh()->triangles()});
}

bool BezierPathHolder::isStraightPath() const {
    const std::vector<engine::Vector3>& points = bezierPath->bezierPath().points();
    if (points.empty()) return false;
    engine::Vector3 low = points.front(), high = points.front();
    for (const engine::Vector3& p : points) {
        low = engine::Vector3::min(low, p);
        high = engine::Vector3::max(high, p);
    }
    const engine::Vector3 size = high - low;
    // Exact comparison: points from (0, 0, 0) to (0, 0, 9) pass, a diagonal to (5, 0, 5) does not.
    return size.y == 0.0f && (size.x == 0.0f || size.z == 0.0f);
}

PP_TYPE_IMPL(BezierPathHolder)
