/*
 * Small behaviours that add, remove, push, steer or follow rigid bodies, each configured through
 * the fields its describe() lists. Setup work sits in start() or onEnable(), while continuous
 * effects run in fixedUpdate(), in step with the physics; the pick-up test runs in update(). The
 * behaviours do not call one another. What they share is the missing() report for unset references
 * and one search depth for finding colliders.
 */
#include "game/util/RigidBodyBehaviours.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/tween_physics/physics_tweens.h"
#include "game/util/TransformUtils.h"

namespace {

// AddRigidBody and RemoveColliders both pass this to their collider search, so a change alters
// which colliders either of them reaches.
constexpr int kSearchDepth = 5;

// Returns void so that a void method can report and leave in one statement, as in return
// missing(...). It only logs and does not disable the behaviour, so a call from update() or
// fixedUpdate() repeats the message at each step.
void missing(const engine::Behaviour& behaviour, const char* type, const char* what) {
    engine::Log::error(std::string(type) + " on " + behaviour.gameObject().name() + " needs " + what);
}

}  // namespace

// ---- AddRigidBody, RemoveRigidBody, RemoveColliders

void AddRigidBody::describe(engine::TypeBuilder<AddRigidBody>& t) {
    t.field("target", &AddRigidBody::target)
        .field("additionalTargets", &AddRigidBody::additionalTargets)
        .field("usePhysicMaterial", &AddRigidBody::usePhysicMaterial)
        .field("physicMaterial", &AddRigidBody::physicMaterial);
}

void AddRigidBody::addTo(engine::GameObject* object) {
    if (!object) return;
    engine::Rigidbody* body = object->getComponent<engine::Rigidbody>();
    if (!body) body = object->addComponent<engine::Rigidbody>();
    if (!usePhysicMaterial) return;
    std::vector<engine::Collider*> colliders;
    TransformUtils::findAll(&body->transform(), colliders, kSearchDepth);
    for (engine::Collider* collider : colliders)
        collider->setMaterial(physicMaterial);
}

void AddRigidBody::start() {
    // An unset target is reported but does not end the method: addTo() ignores null, and the
    // additional targets still get their bodies.
    if (!target) missing(*this, "AddRigidBody", "a target");
    addTo(target.get());
    for (const auto& extra : additionalTargets)
        addTo(extra.get());
}

void RemoveRigidBody::describe(engine::TypeBuilder<RemoveRigidBody>& t) {
    t.field("target", &RemoveRigidBody::target);
}

void RemoveRigidBody::start() {
    if (!target) return missing(*this, "RemoveRigidBody", "a target");
    if (engine::Rigidbody* body = target->getComponent<engine::Rigidbody>()) engine::destroy(body);
}

void RemoveColliders::start() {
    std::vector<engine::Collider*> colliders;
    TransformUtils::findAll(&transform(), colliders, kSearchDepth);
    for (engine::Collider* collider : colliders)
        engine::destroy(collider);
}

// ---- SetKinematic, SetRigidbodyGravity, SetGravity

void SetKinematic::describe(engine::TypeBuilder<SetKinematic>& t) {
    t.field("rb", &SetKinematic::rb).field("isKinematic", &SetKinematic::isKinematic);
}

void SetKinematic::onEnable() {
    if (!rb) return missing(*this, "SetKinematic", "a rigid body");
    rb->setIsKinematic(isKinematic);
}

void SetRigidbodyGravity::describe(engine::TypeBuilder<SetRigidbodyGravity>& t) {
    t.field("rb", &SetRigidbodyGravity::rb).field("useGravity", &SetRigidbodyGravity::useGravity);
}

void SetRigidbodyGravity::start() {
    if (!rb) return missing(*this, "SetRigidbodyGravity", "a rigid body");
    rb->setUseGravity(useGravity);
}

void SetGravity::describe(engine::TypeBuilder<SetGravity>& t) {
    t.field("targetGravity", &SetGravity::targetGravity)
        .field("duration", &SetGravity::duration)
        .field("restoreOnDisable", &SetGravity::restoreOnDisable);
}

void SetGravity::onEnable() {
    // Read before the tween starts, so that the value kept is the gravity from before this change.
    // It is read afresh at each enable.
    originalGravity = engine::Physics::gravity();
    tween = engine::tween::gravity(targetGravity, duration);
    tween.setTarget(this);
}

void SetGravity::onDisable() {
    // With restoreOnDisable off, neither the old gravity is put back nor the tween stopped, so a
    // change still under way is left to run.
    if (!restoreOnDisable) return;
    engine::Physics::setGravity(originalGravity);
    tween.kill();
}

// ---- ApplyForce, ApplyAngularForce

void ApplyForce::describe(engine::TypeBuilder<ApplyForce>& t) {
    t.field("rb", &ApplyForce::rb)
        .field("target", &ApplyForce::target)
        .field("force", &ApplyForce::force)
        .field("forceMode", &ApplyForce::forceMode)
        .field("applyForceInStart", &ApplyForce::applyForceInStart);
}

void ApplyForce::start() {
    startTask(applyNextFrame());
}

engine::Task ApplyForce::applyNextFrame() {
    // applyForceInStart is read after this wait, so other code has until the next frame to change
    // it.
    co_await engine::nextFrame();
    if (!applyForceInStart) co_return;
    if (!target && !rb) target = &gameObject();
    // A set target wins over rb. If the target has no Rigidbody, rb becomes null even when it was
    // set before, and the error below is logged.
    if (target) rb = target->getComponent<engine::Rigidbody>();
    if (!rb) {
        missing(*this, "ApplyForce", "a rigid body");
        co_return;
    }
    // A kinematic body does not respond to forces, so this has to come before addForce().
    rb->setIsKinematic(false);
    rb->addForce(force, forceMode);
}

void ApplyAngularForce::describe(engine::TypeBuilder<ApplyAngularForce>& t) {
    t.field("rb", &ApplyAngularForce::rb)
        .field("target", &ApplyAngularForce::target)
        .field("force", &ApplyAngularForce::force)
        .field("forceMode", &ApplyAngularForce::forceMode);
}

void ApplyAngularForce::onEnable() {
    if (target) rb = target->getComponent<engine::Rigidbody>();
    if (!rb) return missing(*this, "ApplyAngularForce", "a rigid body");
    rb->addTorque(force, forceMode);
}

// ---- MaintainConstantRigibodyVelocity, SyncRigidbodyPositions

void MaintainConstantRigibodyVelocity::describe(engine::TypeBuilder<MaintainConstantRigibodyVelocity>& t) {
    t.field("velocity", &MaintainConstantRigibodyVelocity::velocity)
        .field("rb", &MaintainConstantRigibodyVelocity::rb);
}

void MaintainConstantRigibodyVelocity::fixedUpdate() {
    if (!rb) return missing(*this, "MaintainConstantRigibodyVelocity", "a rigid body");
    rb->setVelocity(velocity);
}

void SyncRigidbodyPositions::describe(engine::TypeBuilder<SyncRigidbodyPositions>& t) {
    t.field("from", &SyncRigidbodyPositions::from).field("to", &SyncRigidbodyPositions::to);
}

void SyncRigidbodyPositions::fixedUpdate() {
    if (!from || !to) return missing(*this, "SyncRigidbodyPositions", "a from body and a to transform");
    to->setPosition(from->position());
}

// ---- RigidBodyMagnet

void RigidBodyMagnet::describe(engine::TypeBuilder<RigidBodyMagnet>& t) {
    t.field("targetRigidBody", &RigidBodyMagnet::targetRigidBody)
        .field("magnetRadius", &RigidBodyMagnet::magnetRadius)
        .field("strength", &RigidBodyMagnet::strength)
        .field("listeners", &RigidBodyMagnet::listeners);
}

void RigidBodyMagnet::start() {
    // Replaces the configured radius with the object's local x scale: a scale of 3 gives a radius
    // of 3. Scaling the object later does not change it.
    magnetRadius = transform().localScale().x;
}

void RigidBodyMagnet::fixedUpdate() {
    if (!targetRigidBody) return missing(*this, "RigidBodyMagnet", "a target rigid body");
    // Points from the body to the magnet and is not normalised, so the pull grows with distance
    // inside the radius. With radius 3, strength 0.5 and the body 2 away, each fixed step adds a
    // speed of 1 towards the magnet; at 3 or more nothing happens. The listeners run at each step
    // in range, not just on entry.
    const engine::Vector3 towards = transform().position() - targetRigidBody->position();
    if (towards.magnitude() >= magnetRadius) return;
    targetRigidBody->addForce(towards * strength, engine::ForceMode::VelocityChange);
    listeners.invoke();
}

// ---- AttachHingeJointWhenClose, BalanceHingeJoint

void AttachHingeJointWhenClose::describe(engine::TypeBuilder<AttachHingeJointWhenClose>& t) {
    t.field("primaryRb", &AttachHingeJointWhenClose::primaryRb)
        .field("connectedRb", &AttachHingeJointWhenClose::connectedRb);
}

void AttachHingeJointWhenClose::start() {
    if (!primaryRb) return missing(*this, "AttachHingeJointWhenClose", "a primary rigid body");
    engine::HingeJoint* hinge = primaryRb->gameObject().addComponent<engine::HingeJoint>();
    hinge->setConnectedBody(connectedRb.get());
}

void BalanceHingeJoint::describe(engine::TypeBuilder<BalanceHingeJoint>& t) {
    t.field("targetVelocityMagnitude", &BalanceHingeJoint::targetVelocityMagnitude);
}

// Turns a z angle into the signed turn that undoes it, within -180 to 180. fmod keeps the sign of
// its first argument and stays below 360 in size, so one correction is enough. For 350 it gives
// -350, then 10; for 90 it gives -90.
float BalanceHingeJoint::balanceAngle(float localZDegrees) {
    float angle = std::fmod(-localZDegrees, 360.0f);
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

void BalanceHingeJoint::start() {
    joint = gameObject().getComponent<engine::HingeJoint>();
    if (!joint) return missing(*this, "BalanceHingeJoint", "a hinge joint on its object");
    // Only the size of the motor's speed is kept, replacing the configured value; fixedUpdate()
    // chooses the sign.
    targetVelocityMagnitude = std::fabs(joint->motor().targetVelocity);
}

void BalanceHingeJoint::fixedUpdate() {
    if (!joint) return;
    // The dot product is the cosine of half the angle between the rotations, so this stops within
    // about 0.16 degrees of upright. The motor then keeps its last setting.
    if (engine::Quaternion::dot(transform().rotation(), engine::Quaternion::identity()) > 0.999999f) return;
    engine::JointMotor motor = joint->motor();
    motor.targetVelocity = balanceAngle(transform().localEulerAngles().z) > 0 ? targetVelocityMagnitude
                                                                              : -targetVelocityMagnitude;
    joint->setMotor(motor);
}

// ---- PickUpObjectWhenClose

void PickUpObjectWhenClose::describe(engine::TypeBuilder<PickUpObjectWhenClose>& t) {
    using Self = PickUpObjectWhenClose;
    t.field("hand", &Self::hand)
        .field("pickedUpObject", &Self::pickedUpObject)
        .field("optionalVicinityTarget", &Self::optionalVicinityTarget)
        .field("distance", &Self::distance)
        .field("pickedUpObjectOrientationWhenPickedUp", &Self::pickedUpObjectOrientationWhenPickedUp)
        .field("pickedUp", &Self::pickedUp)
        .field("listeners", &Self::listeners)
        .field("ignoreX", &Self::ignoreX)
        .field("ignoreY", &Self::ignoreY)
        .field("ignoreZ", &Self::ignoreZ)
        .operation("pickUp", &Self::pickUp);
}

void PickUpObjectWhenClose::update() {
    if (pickedUp) return;
    // The optional target is used for measuring only; pickUp() still moves pickedUpObject.
    engine::Transform* reference =
        optionalVicinityTarget ? optionalVicinityTarget.get() : pickedUpObject.get();
    if (!hand || !reference) return missing(*this, "PickUpObjectWhenClose", "a hand and an object");
    engine::Vector3 apart = hand->position() - reference->position();
    // Ignored axes are zeroed before the length is taken: an offset of (3, 4, 0) measures 5, but 4
    // with ignoreX set.
    if (ignoreX) apart.x = 0;
    if (ignoreY) apart.y = 0;
    if (ignoreZ) apart.z = 0;
    if (apart.magnitude() < distance) pickUp();
}

void PickUpObjectWhenClose::pickUp() {
    if (pickedUp) return;
    if (!hand || !pickedUpObject) return missing(*this, "PickUpObjectWhenClose", "a hand and an object");
    // Set before the listeners run, so a listener that calls pickUp() again gets no second
    // pick-up.
    pickedUp = true;
    pickedUpObject->setParent(hand.get(), true);
    if (engine::Transform* pose = pickedUpObjectOrientationWhenPickedUp.get()) {
        pickedUpObject->setPosition(pose->position());
        pickedUpObject->setRotation(pose->rotation());
        // Comes after setParent(), so the copied scale counts relative to the hand.
        pickedUpObject->setLocalScale(pose->localScale());
    }
    listeners.invoke();
}

// Each behaviour defined above has its line here and is also added by name in registerUtilTypes();
// a new one follows both.
PP_TYPE_IMPL(AddRigidBody)
PP_TYPE_IMPL(RemoveRigidBody)
PP_TYPE_IMPL(RemoveColliders)
PP_TYPE_IMPL(SetKinematic)
PP_TYPE_IMPL(SetRigidbodyGravity)
PP_TYPE_IMPL(SetGravity)
PP_TYPE_IMPL(ApplyForce)
PP_TYPE_IMPL(ApplyAngularForce)
PP_TYPE_IMPL(MaintainConstantRigibodyVelocity)
PP_TYPE_IMPL(KeepRigidbodyVerlocityStatic)
PP_TYPE_IMPL(SyncRigidbodyPositions)
PP_TYPE_IMPL(RigidBodyMagnet)
PP_TYPE_IMPL(AttachHingeJointWhenClose)
PP_TYPE_IMPL(BalanceHingeJoint)
PP_TYPE_IMPL(PickUpObjectWhenClose)
