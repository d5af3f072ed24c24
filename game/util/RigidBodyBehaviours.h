// Small behaviours of level content that add, remove or configure rigid bodies and push them: they act
// once when their object starts or is enabled, or every physics step. Positions are world positions.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/math/vector3.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace engine {
class HingeJoint;
class Rigidbody;
}  // namespace engine

// At start adds a rigid body to `target` and to each of `additionalTargets`; with `usePhysicMaterial`,
// every active collider up to 5 levels below a new body gets `physicMaterial`.
class AddRigidBody : public engine::Behaviour {
    PP_TYPE(AddRigidBody, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::GameObject>> additionalTargets;
    bool usePhysicMaterial = false;
    engine::PhysicMaterial physicMaterial;

    static void describe(engine::TypeBuilder<AddRigidBody>& t);

  protected:
    void start() override;

  private:
    void addTo(engine::GameObject* object);
};

// At start destroys the rigid body of `target`, if it has one.
class RemoveRigidBody : public engine::Behaviour {
    PP_TYPE(RemoveRigidBody, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> target;
    static void describe(engine::TypeBuilder<RemoveRigidBody>& t);

  protected:
    void start() override;
};

// At start destroys every active collider up to 5 levels below its own object.
class RemoveColliders : public engine::Behaviour {
    PP_TYPE(RemoveColliders, engine::Behaviour)
  protected:
    void start() override;
};

// At enable copies `isKinematic` onto `rb`.
class SetKinematic : public engine::Behaviour {
    PP_TYPE(SetKinematic, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> rb;
    bool isKinematic = false;
    static void describe(engine::TypeBuilder<SetKinematic>& t);

  protected:
    void onEnable() override;
};

// At start copies `useGravity` onto `rb`.
class SetRigidbodyGravity : public engine::Behaviour {
    PP_TYPE(SetRigidbodyGravity, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> rb;
    bool useGravity = false;
    static void describe(engine::TypeBuilder<SetRigidbodyGravity>& t);

  protected:
    void start() override;
};

// At enable remembers the world gravity and tweens it to `targetGravity` over `duration`; at disable, with
// `restoreOnDisable`, puts the remembered gravity back and ends the tween.
class SetGravity : public engine::Behaviour {
    PP_TYPE(SetGravity, engine::Behaviour)
  public:
    engine::Vector3 targetGravity;
    float duration = 0;
    bool restoreOnDisable = false;
    engine::Vector3 originalGravity;
    engine::TweenHandle tween;
    static void describe(engine::TypeBuilder<SetGravity>& t);

  protected:
    void onEnable() override;
    void onDisable() override;
};

// One frame after start, with `applyForceInStart`, pushes a body with `force`: the body of `target`, else
// `rb`, else the body of its own object; the body is made non-kinematic first.
class ApplyForce : public engine::Behaviour {
    PP_TYPE(ApplyForce, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::GameObject> target;
    engine::Vector3 force;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool applyForceInStart = true;
    static void describe(engine::TypeBuilder<ApplyForce>& t);

  protected:
    void start() override;

  private:
    engine::Task applyNextFrame();
};

// At enable gives `rb` (the body of `target` when set) the torque `force`.
class ApplyAngularForce : public engine::Behaviour {
    PP_TYPE(ApplyAngularForce, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::GameObject> target;
    engine::Vector3 force;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    static void describe(engine::TypeBuilder<ApplyAngularForce>& t);

  protected:
    void onEnable() override;
};

// Every physics step sets the velocity of `rb` to `velocity`.
class MaintainConstantRigibodyVelocity : public engine::Behaviour {
    PP_TYPE(MaintainConstantRigibodyVelocity, engine::Behaviour)
  public:
    engine::Vector3 velocity;
    engine::Handle<engine::Rigidbody> rb;
    static void describe(engine::TypeBuilder<MaintainConstantRigibodyVelocity>& t);

  protected:
    void fixedUpdate() override;
};

// Kept for content that names it; does nothing.
class KeepRigidbodyVerlocityStatic : public engine::Behaviour {
    PP_TYPE(KeepRigidbodyVerlocityStatic, engine::Behaviour)
};

// Every physics step moves `to` to the simulated position of `from`.
class SyncRigidbodyPositions : public engine::Behaviour {
    PP_TYPE(SyncRigidbodyPositions, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> from;
    engine::Handle<engine::Transform> to;
    static void describe(engine::TypeBuilder<SyncRigidbodyPositions>& t);

  protected:
    void fixedUpdate() override;
};

// Pulls `targetRigidBody` while it lies within `magnetRadius` (its own local scale x, taken at start): each
// physics step the body gets the velocity change (magnet - body) x `strength`, so it pulls harder the
// farther inside the body is, and `listeners` are invoked.
class RigidBodyMagnet : public engine::Behaviour {
    PP_TYPE(RigidBodyMagnet, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> targetRigidBody;
    float magnetRadius = 1;
    float strength = 5;
    engine::PersistentEvent<> listeners;
    static void describe(engine::TypeBuilder<RigidBodyMagnet>& t);

  protected:
    void start() override;
    void fixedUpdate() override;
};

// At start adds a hinge joint to the object of `primaryRb`, connected to `connectedRb`.
class AttachHingeJointWhenClose : public engine::Behaviour {
    PP_TYPE(AttachHingeJointWhenClose, engine::Behaviour)
  public:
    engine::Handle<engine::Rigidbody> primaryRb;
    engine::Handle<engine::Rigidbody> connectedRb;
    static void describe(engine::TypeBuilder<AttachHingeJointWhenClose>& t);

  protected:
    void start() override;
};

// Drives the hinge joint on its object back towards upright: while the object is turned, the motor's
// target velocity is +magnitude when the local z angle (negated, in -180..180) is positive, else -magnitude.
// Upright, the motor is left alone.
class BalanceHingeJoint : public engine::Behaviour {
    PP_TYPE(BalanceHingeJoint, engine::Behaviour)
  public:
    engine::Handle<engine::HingeJoint> joint;
    float targetVelocityMagnitude = 0;
    static void describe(engine::TypeBuilder<BalanceHingeJoint>& t);

    // The signed angle the motor works against for a local z angle in degrees.
    static float balanceAngle(float localZDegrees);

  protected:
    void start() override;
    void fixedUpdate() override;
};

// Each frame until picked up: when `hand` comes within `distance` of the reference (`optionalVicinityTarget`,
// else `pickedUpObject`; the ignored axes left out), `pickUp` parents the object to the hand.
class PickUpObjectWhenClose : public engine::Behaviour {
    PP_TYPE(PickUpObjectWhenClose, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> hand;
    engine::Handle<engine::Transform> pickedUpObject;
    engine::Handle<engine::Transform> optionalVicinityTarget;
    float distance = 0;
    engine::Handle<engine::Transform> pickedUpObjectOrientationWhenPickedUp;
    bool pickedUp = false;
    engine::PersistentEvent<> listeners;
    bool ignoreX = false;
    bool ignoreY = false;
    bool ignoreZ = false;
    static void describe(engine::TypeBuilder<PickUpObjectWhenClose>& t);

    void pickUp();

  protected:
    void update() override;
};
