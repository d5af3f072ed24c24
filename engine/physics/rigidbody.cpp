/*
 * Forwards the game-facing body interface to a Bullet rigid body that lives as long as the
 * component, so velocities can be read and set even while it is outside the world. Enabling hands
 * the body to the current physics world and disabling takes it out; state_->world tells the two
 * cases apart. Setters of mass, gravity, constraints and the like store the value and then notify
 * the world, if there is one. Pose getters read Bullet while in the world and the transform
 * otherwise.
 */
#include "engine/physics/rigidbody.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

using detail::fromBt;
using detail::toBt;

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("interpolation", &Rigidbody::interpolation_)
        .field("constraints", &Rigidbody::constraints_);
}

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
    // Bullet keeps only a raw pointer to the shape, so the state owns this empty one, which stands
    // in until there are colliders.
    state_->ownShape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, state_->ownShape.get(), btVector3(1, 1, 1));
    state_->body = std::make_unique<btRigidBody>(info);
    state_->body->setUserPointer(&state_->info);
    state_->info.body = this;
}

Rigidbody::~Rigidbody() {
    // Bullet's world holds raw pointers to its bodies, so the body must leave it before state_ is
    // destroyed.
    if (state_->world) state_->world->removeBody(*this);
}

void Rigidbody::onEnable() {
    detail::PhysicsWorld::current()->addBody(*this);
}

void Rigidbody::onDisable() {
    if (state_->world) state_->world->removeBody(*this);
}

void Rigidbody::onFieldsChanged() {
    // Described fields can change without passing through setMass, so its lower limit is applied
    // again here, without logging.
    if (!(mass_ >= 1e-7f)) mass_ = 1e-7f;
    if (state_->world) state_->world->bodyChanged(*this);
}

void Rigidbody::setMass(float mass) {
    // Negated so that NaN, which fails every comparison, is caught as well.
    if (!(mass >= 1e-7f)) {
        Log::error("Rigidbody mass must be positive; using 1e-07", this);
        mass = 1e-7f;
    }
    if (mass == mass_) return;
    mass_ = mass;
    if (state_->world) state_->world->bodyChanged(*this);
}

void Rigidbody::setDrag(float drag) {
    // Negative values and NaN both become 0.
    drag_ = drag > 0 ? drag : 0;
}
void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag > 0 ? drag : 0;
}

void Rigidbody::setUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (state_->world) state_->world->bodyChanged(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (state_->world) state_->world->bodyChanged(*this);
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
    if (c == constraints_) return;
    constraints_ = c;
    if (state_->world) state_->world->bodyChanged(*this);
}

Vector3 Rigidbody::velocity() const {
    return fromBt(state_->body->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vector3& v) {
    btRigidBody& b = *state_->body;
    // The linear factor is multiplied in per axis: with factor (1, 0, 1), a velocity of (3, 4, 5)
    // is stored as (3, 0, 5).
    b.setLinearVelocity(toBt(v) * b.getLinearFactor());
    // A zero velocity does not wake a sleeping body.
    if (v.sqrMagnitude() > 0) b.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return fromBt(state_->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    btRigidBody& b = *state_->body;
    b.setAngularVelocity(toBt(w) * b.getAngularFactor());
    if (w.sqrMagnitude() > 0) b.activate(true);
}

Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
    const btRigidBody& b = *state_->body;
    // Despite its name, the Bullet call takes a world-axis offset from the centre of mass and adds
    // the spin: angular velocity (0, 0, 2) at offset (1, 0, 0) contributes (0, 2, 0).
    return fromBt(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::position() const {
    if (!state_->world) return transform().position();
    const btTransform& t = state_->body->getWorldTransform();
    // Bullet's origin is the centre of mass, so its rotated offset is subtracted. With centre (0,
    // 1, 0), a quarter turn about z and Bullet origin (5, 0, 0), the offset is (-1, 0, 0) and the
    // result (6, 0, 0).
    return fromBt(t.getOrigin()) - fromBt(t.getRotation()) * state_->centerOfMass;
}

Quaternion Rigidbody::rotation() const {
    if (!state_->world) return transform().rotation();
    return fromBt(state_->body->getWorldTransform().getRotation());
}

void Rigidbody::setPosition(const Vector3& p) {
    // The transform goes first, because teleportBody is passed the body but no pose.
    transform().setPosition(p);
    if (state_->world) state_->world->teleportBody(*this);
}

void Rigidbody::setRotation(const Quaternion& q) {
    transform().setRotation(q);
    if (state_->world) state_->world->teleportBody(*this);
}

void Rigidbody::movePosition(const Vector3& p) {
    // Only records the target; a later call before it is consumed replaces it.
    state_->movePosition = p;
    state_->hasMovePosition = true;
}

void Rigidbody::moveRotation(const Quaternion& q) {
    state_->moveRotation = q.normalized();
    state_->hasMoveRotation = true;
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = *state_->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(toBt(force));
            break;
        case ForceMode::Acceleration:
            b.applyCentralForce(toBt(force * mass_));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet's force and impulse calls apply the linear factor themselves; setting the
            // velocity directly does not, so frozen axes are masked here.
            b.setLinearVelocity(b.getLinearVelocity() + toBt(force) * b.getLinearFactor());
            break;
    }
    if (force.sqrMagnitude() > 0) b.activate(true);
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    addForce(transform().transformDirection(force), mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = *state_->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(toBt(torque));
            break;
        case ForceMode::Acceleration:
            // Summed in the state instead of being applied to the Bullet body here, so repeated
            // calls add up.
            state_->pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + toBt(torque) * b.getAngularFactor());
            break;
    }
    if (torque.sqrMagnitude() > 0) b.activate(true);
}

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(transform().transformDirection(torque), mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = *state_->body;
    const btVector3 arm = toBt(worldPosition) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(toBt(force), arm);
            break;
        case ForceMode::Acceleration:
            b.applyForce(toBt(force * mass_), arm);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(toBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass cancels Bullet's division: at mass 2, a change of (0, 3, 0) becomes
            // impulse (0, 6, 0) and adds 3 to the linear velocity. The spin it adds still depends
            // on the inertia.
            b.applyImpulse(toBt(force * mass_), arm);
            break;
    }
    if (force.sqrMagnitude() > 0) b.activate(true);
}

void Rigidbody::sleep() {
    btRigidBody& b = *state_->body;
    if (isKinematic_) return;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    // Velocities are cleared first so that the body does not resume old motion when woken.
    b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (!isKinematic_) state_->body->activate(true);
}

bool Rigidbody::isSleeping() const {
    // A body that merely wants to deactivate still counts as awake, and a kinematic one never
    // sleeps.
    return !isKinematic_ && state_->body->getActivationState() == ISLAND_SLEEPING;
}

Vector3 Rigidbody::centerOfMass() const {
    return state_->centerOfMass;
}

void Rigidbody::setCenterOfMass(const Vector3& c) {
    state_->explicitCenterOfMass = c;
    state_->centerOfMassSet = true;
    if (state_->world)
        state_->world->bodyChanged(*this);
    else
        state_->centerOfMass = c;
}

void Rigidbody::resetCenterOfMass() {
    state_->centerOfMassSet = false;
    if (state_->world) state_->world->bodyChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (!state_->world) return transform().position() + transform().rotation() * state_->centerOfMass;
    return fromBt(state_->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::inertiaTensor() const {
    return state_->inertia;
}

}  // namespace engine

PP_TYPE_IMPL(engine::Rigidbody)
