/*
 * Holds what the user sets on a joint and tells the physics world, through flags in the shared
 * JointState, what has to be redone. Setters for bodies, anchors and axes end in rebuild(), while
 * those for limits, springs, motors and drives end in paramsChanged(), which leaves the built
 * constraint in place. Enabling hands the joint to the current world; disabling or destroying
 * takes it out of the world recorded in its state. The read-outs (force, torque, angle, velocity)
 * look at the live constraint and give zero while there is none.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {

using detail::fromBt;

// --- Joint ---------------------------------------------------------------------------------------

void Joint::describe(TypeBuilder<Joint>& t) {
    // The builder receives member pointers, not setters, so a value written through them raises no
    // flag by itself; onFieldsChanged() does that afterwards.
    t.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("connectedAnchor", &Joint::connectedAnchor_)
        .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_)
        .field("breakForce", &Joint::breakForce_)
        .field("breakTorque", &Joint::breakTorque_)
        .field("enableCollision", &Joint::enableCollision_);
}

// The state is allocated here and kept for the joint's whole life, so state() and the methods
// below dereference it without a check.
Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}

// Covers a joint that is still registered when it dies, since the world would otherwise keep a
// reference to a dead joint.
Joint::~Joint() {
    if (state_->world) state_->world->removeJoint(*this);
}

void Joint::awake() {
    // A joint acts on the body of its own object.
    if (!gameObject().getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
}

void Joint::onEnable() {
    detail::PhysicsWorld::current()->addJoint(*this);
}

// Uses the world stored in the state, not PhysicsWorld::current(), so the joint leaves the world
// it was added to.
void Joint::onDisable() {
    if (state_->world) state_->world->removeJoint(*this);
}

// Nothing says which field changed, so the heavier path is taken. The rest orientation is
// therefore captured anew, even if only a limit was edited.
void Joint::onFieldsChanged() {
    rebuild();
}

// Both flags are needed: a newly built constraint carries none of the limits, springs or motors
// until they are applied to it.
void Joint::rebuild() {
    state_->needsBuild = true;
    state_->paramsDirty = true;
}

void Joint::paramsChanged() {
    state_->paramsDirty = true;
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    rebuild();
}
void Joint::setAnchor(const Vector3& a) {
    anchor_ = a;
    rebuild();
}
// The test is on the squared length, so axes shorter than about 0.00001 are refused: (0.000001, 0,
// 0) gives 1e-12. The old axis then stays and no rebuild is asked for.
void Joint::setAxis(const Vector3& a) {
    if (a.sqrMagnitude() < 1e-10f) {
        Log::error("A joint axis must not be zero", this);
        return;
    }
    axis_ = a;
    rebuild();
}
// With auto-configuration on, the built joint does not use this value, so a rebuild would only
// disturb the rest orientation. The value is kept and takes effect once auto-configuration is
// turned off, which rebuilds.
void Joint::setConnectedAnchor(const Vector3& a) {
    connectedAnchor_ = a;
    if (!autoConfigureConnectedAnchor_) rebuild();
}
void Joint::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    rebuild();
}
// Sets no flag: a new threshold needs no change to the constraint and must not cost the joint its
// rest orientation.
void Joint::setBreakForce(float f) {
    breakForce_ = f;
}
void Joint::setBreakTorque(float t) {
    breakTorque_ = t;
}
// Setting the same value again returns early, because a rebuild would reset the rest orientation
// for nothing.
void Joint::setEnableCollision(bool on) {
    if (on == enableCollision_) return;
    enableCollision_ = on;
    rebuild();
}

// Reads the feedback for Bullet's body B, which is the side this joint's own body is on. Both
// pointers are tested, as a joint that is not yet built has no reaction to report.
Vector3 Joint::currentForce() const {
    return state_->constraint && state_->feedback ? fromBt(state_->feedback->m_appliedForceBodyB)
                                                  : Vector3::zero();
}
Vector3 Joint::currentTorque() const {
    return state_->constraint && state_->feedback ? fromBt(state_->feedback->m_appliedTorqueBodyB)
                                                  : Vector3::zero();
}
bool Joint::isBroken() const {
    return state_->broken;
}

// --- HingeJoint ----------------------------------------------------------------------------------

void HingeJoint::describe(TypeBuilder<HingeJoint>& t) {
    t.field("useLimits", &HingeJoint::useLimits_)
        .field("limits", &HingeJoint::limits_)
        .field("useSpring", &HingeJoint::useSpring_)
        .field("spring", &HingeJoint::spring_)
        .field("useMotor", &HingeJoint::useMotor_)
        .field("motor", &HingeJoint::motor_);
}

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    paramsChanged();
}
void HingeJoint::setLimits(const JointLimits& l) {
    limits_ = l;
    paramsChanged();
}
void HingeJoint::setUseSpring(bool on) {
    useSpring_ = on;
    paramsChanged();
}
void HingeJoint::setSpring(const JointSpring& s) {
    spring_ = s;
    paramsChanged();
}
void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    paramsChanged();
}
void HingeJoint::setMotor(const JointMotor& m) {
    motor_ = m;
    paramsChanged();
}

// calculateTransforms() refreshes the angles from the bodies' present poses, so the result is
// current even between steps. Bullet's angle is in radians and is negated for the engine's sign:
// -0.5 becomes about 28.6 degrees.
float HingeJoint::angle() const {
    auto* c = state().constraint.get();
    if (!c) return 0;
    c->calculateTransforms();
    return -c->getAngle(0) * 57.29577951308232f;
}

// Body B's spin minus body A's, projected on the hinge axis (column 0 of frame A in world space).
// With A at rest and B turning at 1 radian per second along that axis, the result is about 57.3.
float HingeJoint::velocity() const {
    auto* c = state().constraint.get();
    if (!c) return 0;
    c->calculateTransforms();
    const btVector3 axis = c->getCalculatedTransformA().getBasis().getColumn(0);
    const btVector3 rel = c->getRigidBodyB().getAngularVelocity() - c->getRigidBodyA().getAngularVelocity();
    return rel.dot(axis) * 57.29577951308232f;
}

// --- ConfigurableJoint ---------------------------------------------------------------------------

void ConfigurableJoint::describe(TypeBuilder<ConfigurableJoint>& t) {
    t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis_)
        .field("xMotion", &ConfigurableJoint::xMotion_)
        .field("yMotion", &ConfigurableJoint::yMotion_)
        .field("zMotion", &ConfigurableJoint::zMotion_)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion_)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion_)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion_)
        .field("linearLimit", &ConfigurableJoint::linearLimit_)
        .field("linearLimitSpring", &ConfigurableJoint::linearLimitSpring_)
        .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit_)
        .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit_)
        .field("angularYLimit", &ConfigurableJoint::angularYLimit_)
        .field("angularZLimit", &ConfigurableJoint::angularZLimit_)
        .field("xDrive", &ConfigurableJoint::xDrive_)
        .field("yDrive", &ConfigurableJoint::yDrive_)
        .field("zDrive", &ConfigurableJoint::zDrive_)
        .field("targetPosition", &ConfigurableJoint::targetPosition_);
}

void ConfigurableJoint::setSecondaryAxis(const Vector3& a) {
    secondaryAxis_ = a;
    rebuild();
}
// Index 5 falls to the default branch, and so does a value outside 0..5; motion(3) gives
// angularXMotion_.
ConfigurableJointMotion ConfigurableJoint::motion(int axis) const {
    switch (axis) {
        case 0:
            return xMotion_;
        case 1:
            return yMotion_;
        case 2:
            return zMotion_;
        case 3:
            return angularXMotion_;
        case 4:
            return angularYMotion_;
        default:
            return angularZMotion_;
    }
}
// `field` must be a member of this joint, as the inline setters in the header pass it. Locking or
// freeing an axis counts as a parameter change, so the frames and the rest orientation stay.
void ConfigurableJoint::setMotion(ConfigurableJointMotion& field, ConfigurableJointMotion m) {
    field = m;
    paramsChanged();
}
void ConfigurableJoint::setDrive(JointDrive& field, const JointDrive& d) {
    field = d;
    paramsChanged();
}
void ConfigurableJoint::setLinearLimit(const SoftJointLimit& l) {
    linearLimit_ = l;
    paramsChanged();
}
void ConfigurableJoint::setLinearLimitSpring(const SoftJointLimitSpring& s) {
    linearLimitSpring_ = s;
    paramsChanged();
}
void ConfigurableJoint::setLowAngularXLimit(const SoftJointLimit& l) {
    lowAngularXLimit_ = l;
    paramsChanged();
}
void ConfigurableJoint::setHighAngularXLimit(const SoftJointLimit& l) {
    highAngularXLimit_ = l;
    paramsChanged();
}
void ConfigurableJoint::setAngularYLimit(const SoftJointLimit& l) {
    angularYLimit_ = l;
    paramsChanged();
}
void ConfigurableJoint::setAngularZLimit(const SoftJointLimit& l) {
    angularZLimit_ = l;
    paramsChanged();
}
// Moves only the point the drives pull towards; the joint frames do not depend on it, so no
// rebuild is needed.
void ConfigurableJoint::setTargetPosition(const Vector3& p) {
    targetPosition_ = p;
    paramsChanged();
}

// --- CharacterJoint ------------------------------------------------------------------------------

void CharacterJoint::describe(TypeBuilder<CharacterJoint>& t) {
    t.field("swingAxis", &CharacterJoint::swingAxis_)
        .field("lowTwistLimit", &CharacterJoint::lowTwistLimit_)
        .field("highTwistLimit", &CharacterJoint::highTwistLimit_)
        .field("swing1Limit", &CharacterJoint::swing1Limit_)
        .field("swing2Limit", &CharacterJoint::swing2Limit_);
}

// The swing axis helps define the joint frame, so unlike the limits below it needs a rebuild.
void CharacterJoint::setSwingAxis(const Vector3& a) {
    swingAxis_ = a;
    rebuild();
}
void CharacterJoint::setLowTwistLimit(const SoftJointLimit& l) {
    lowTwistLimit_ = l;
    paramsChanged();
}
void CharacterJoint::setHighTwistLimit(const SoftJointLimit& l) {
    highTwistLimit_ = l;
    paramsChanged();
}
void CharacterJoint::setSwing1Limit(const SoftJointLimit& l) {
    swing1Limit_ = l;
    paramsChanged();
}
void CharacterJoint::setSwing2Limit(const SoftJointLimit& l) {
    swing2Limit_ = l;
    paramsChanged();
}

}  // namespace engine

// One line for each class marked PP_TYPE in the header; FixedJoint is listed although it adds no
// fields or describe() of its own.
PP_TYPE_IMPL(engine::Joint)
PP_TYPE_IMPL(engine::FixedJoint)
PP_TYPE_IMPL(engine::HingeJoint)
PP_TYPE_IMPL(engine::ConfigurableJoint)
PP_TYPE_IMPL(engine::CharacterJoint)
