// Ray tests in closed form for the shapes the colliders make most: spheres, boxes and capsules, with
// the geometry Bullet's own distance queries give them (a box is its inner box rounded by its collision
// margin, a capsule a segment swept by its radius). A closed-form test costs a small fraction of a
// conservative-advancement cast against the same shape and finds the exact surface, where the cast
// stops within a millimetre of it. Internal to engine/physics.
#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::detail {

enum class ShapeRay {
    Miss,       // the ray misses, or starts inside the shape
    Hit,        // distance and normal are set
    NoFormula,  // another kind of shape: ask Bullet
};

// The ray from `origin` along the unit vector `direction` against `shape` placed at `pose` (world
// space). On a hit, `distance` is how far along the ray the surface is and `normal` the unit outward
// normal there, in world space.
ShapeRay rayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                         const btVector3& direction, float& distance, btVector3& normal);

}  // namespace engine::detail
