// An object the physics puzzles drag by a spring: its rigid body, the marker points on it that must never
// enter an obstacle, and a collision switch whose flag is held while the object touches something.
// CubePhysicsMovableObject is the box-shaped kind.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/CollisionSwitch.h"

class PhysicsMovableObject : public engine::Behaviour {
    PP_TYPE(PhysicsMovableObject, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> rb;
    std::vector<engine::Handle<engine::Transform>> nonPenetrablePoints;
    engine::Handle<CollisionSwitch> collisionSwitch;

    static void describe(engine::TypeBuilder<PhysicsMovableObject>& t);

    // The grab point for a touch at `position`.
    virtual engine::Vector3 getClosestPoint(engine::Vector3 position) = 0;
    // The collider the penetration tests use.
    virtual engine::Collider* getCollider() = 0;

    // Subscribes to the touching state and tells the listener the current one at once.
    engine::Connection addCollisionStateListener(std::function<void(bool)> listener);
    void removeCollisionStateListener(engine::Connection& connection) { connection.disconnect(); }

  protected:
    void awake() override;
    void start() override;
};

class CubePhysicsMovableObject : public PhysicsMovableObject {
    PP_TYPE(CubePhysicsMovableObject, PhysicsMovableObject)
  public:
    static constexpr float kFarDistance = 100;

    engine::Bounds bounds;
    engine::Handle<engine::BoxCollider> collider;
    std::vector<engine::Handle<engine::Transform>> touchTransforms;

    static void describe(engine::TypeBuilder<CubePhysicsMovableObject>& t);

    // The touch itself when it lies in a grab zone, else the nearest point of the nearest zone within
    // 100; the touch itself when none is that near.
    engine::Vector3 getClosestPoint(engine::Vector3 position) override;
    engine::Collider* getCollider() override { return collider.get(); }

  protected:
    void start() override;
};
