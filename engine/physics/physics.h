// 3D physics on Bullet: world settings and queries.
//
// Each Engine has one physics world, made when it is first needed (a Rigidbody, a Collider or a call
// here). Every fixed step the world takes the transforms that game code moved and the kinematic targets,
// steps Bullet once by Time::fixedDeltaTime (no sub-steps, no interpolation), writes the simulated poses
// of the dynamic bodies back to their transforms and then delivers contact events (collision.h). The
// same inputs give the same simulation.
//
// Units and conventions: metres, kilograms, seconds; world left-handed, y up. Vectors and quaternions
// pass to Bullet component by component; a positive angular velocity about an axis turns the way a
// positive Quaternion::angleAxis about that axis does (about up: forward toward right). Angular
// velocities are radians per second; joint angles, limits and motor speeds are degrees.
//
// Queries read the world as of the last step (or syncTransforms()): moving a transform and casting a ray
// in the same frame sees the old pose unless autoSyncTransforms is on. A ray or sphere cast that starts
// inside a collider does not report that collider; mesh colliders are hit from their front faces only.
// Trigger colliders are hit unless the query or queriesHitTriggers says otherwise.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode {
    Force,           // newtons, over the step: dv = F / m * dt
    Acceleration,    // over the step, mass ignored: dv = a * dt
    Impulse,         // at once: dv = J / m
    VelocityChange,  // at once, mass ignored: dv = v
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the collider's body, none for a static collider

    Transform* transform() const;    // the collider's transform, nullptr when none
    GameObject* gameObject() const;  // the collider's object, nullptr when none
};

class Physics {
  public:
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) in a new world.
    static Vector3 gravity();
    static void setGravity(const Vector3& g);

    // Layers 0..31. Out-of-range layers are refused with a logged error.
    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);

    static bool queriesHitTriggers();  // true by default
    static void setQueriesHitTriggers(bool hit);
    static bool autoSyncTransforms();  // false by default
    static void setAutoSyncTransforms(bool on);
    // Applies moved transforms to the world now, so queries see them before the next step.
    static void syncTransforms();

    // Nearest hit along the ray within maxDistance; the direction need not be unit length (a zero
    // direction hits nothing).
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits, nearest first (one hit per collider).
    static std::vector<RaycastHit> raycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> raycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere; distance is how far its centre travelled to the first touch. Colliders that the
    // sphere overlaps where it starts are not reported.
    static bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere / box (halfExtents, rotated by orientation), in the order
    // they were added to the world.
    static std::vector<Collider*> overlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(), int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether the two colliders, placed with their transforms at the given poses (scale and collider
    // centre as they are), overlap; if so `direction` (unit) and `distance` give the shortest move of
    // colliderA that separates them. False, with zero outputs, when they do not overlap or either
    // collider is disabled.
    static bool computePenetration(const Collider& colliderA, const Vector3& positionA,
                                   const Quaternion& rotationA, const Collider& colliderB,
                                   const Vector3& positionB, const Quaternion& rotationB, Vector3& direction,
                                   float& distance);
};

}  // namespace engine

PP_ENUM(engine::ForceMode, {engine::ForceMode::Force, "Force"},
        {engine::ForceMode::Acceleration, "Acceleration"}, {engine::ForceMode::Impulse, "Impulse"},
        {engine::ForceMode::VelocityChange, "VelocityChange"})
PP_ENUM(engine::QueryTriggerInteraction, {engine::QueryTriggerInteraction::UseGlobal, "UseGlobal"},
        {engine::QueryTriggerInteraction::Ignore, "Ignore"},
        {engine::QueryTriggerInteraction::Collide, "Collide"})
