// Joints between a body and a connected body (none: the world). A joint lives on an object with a
// Rigidbody (one is added when missing). Anchor and axes are in the joint object's local space; the
// connected anchor is in the connected body's local space, or world space without one. With
// autoConfigureConnectedAnchor (default) the connected anchor is placed where the anchor is when the
// joint is built. The joint is built at the next physics step after it is enabled or its body, anchors
// or axes change, and its rest orientation is the bodies' relative orientation at that moment; angles
// are measured from it, in degrees, positive by the left-handed rule about the joint axis. Limits,
// springs and motors can change at any time without moving the rest orientation.
//
// breakForce / breakTorque (infinite by default): when the joint's reaction exceeds either after a step,
// the joint breaks: it stops acting, onJointBreak fires (the Event, then JointBreakListener components on
// its object, guarded) and the joint component is destroyed. Destroying or disabling the joint, its body
// or its object removes it from the simulation.
//
// Built on Bullet's six-degree-of-freedom spring constraint: limits of several linear axes are per-axis
// (a box, not a sphere); soft linear limits (a spring beyond the limit) and drives with a maximum force
// are carried out by moving the constraint's spring target every step.
#pragma once

#include <limits>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointState;
class PhysicsWorld;
}  // namespace detail

enum class ConfigurableJointMotion { Locked, Limited, Free };

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
    float bounciness = 0;
    static void describe(StructBuilder<JointLimits>& s) {
        s.field("min", &JointLimits::min)
            .field("max", &JointLimits::max)
            .field("bounciness", &JointLimits::bounciness);
    }
};
struct JointSpring {
    float spring = 0;  // stiffness: torque per radian from targetPosition
    float damper = 0;
    float targetPosition = 0;  // degrees
    static void describe(StructBuilder<JointSpring>& s) {
        s.field("spring", &JointSpring::spring)
            .field("damper", &JointSpring::damper)
            .field("targetPosition", &JointSpring::targetPosition);
    }
};
struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // maximum torque
    bool freeSpin = false;     // stored only
    static void describe(StructBuilder<JointMotor>& s) {
        s.field("targetVelocity", &JointMotor::targetVelocity)
            .field("force", &JointMotor::force)
            .field("freeSpin", &JointMotor::freeSpin);
    }
};
struct SoftJointLimit {
    float limit = 0;  // distance, or degrees for angular limits
    float bounciness = 0;
    float contactDistance = 0;  // stored only
    static void describe(StructBuilder<SoftJointLimit>& s) {
        s.field("limit", &SoftJointLimit::limit)
            .field("bounciness", &SoftJointLimit::bounciness)
            .field("contactDistance", &SoftJointLimit::contactDistance);
    }
};
// A spring of 0 makes the limit hard.
struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
    static void describe(StructBuilder<SoftJointLimitSpring>& s) {
        s.field("spring", &SoftJointLimitSpring::spring).field("damper", &SoftJointLimitSpring::damper);
    }
};
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = std::numeric_limits<float>::max();
    static void describe(StructBuilder<JointDrive>& s) {
        s.field("positionSpring", &JointDrive::positionSpring)
            .field("positionDamper", &JointDrive::positionDamper)
            .field("maximumForce", &JointDrive::maximumForce);
    }
};

class Joint : public Component {
    PP_TYPE(Joint, Component)
  public:
    static void describe(TypeBuilder<Joint>& t);
    ~Joint() override;

    Handle<Rigidbody> connectedBody() const { return connectedBody_; }
    void setConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void setAnchor(const Vector3& a);
    Vector3 axis() const { return axis_; }
    void setAxis(const Vector3& a);  // a zero axis is refused with a logged error
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float t);
    // Whether the two joined bodies collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    // The reaction on this joint's body in the last step.
    Vector3 currentForce() const;
    Vector3 currentTorque() const;
    bool isBroken() const;

    // Raised with the break force when the joint breaks (before the listener hooks).
    Event<float> onJointBreak;

    void onFieldsChanged() override;
    detail::JointState& state() const { return *state_; }

  protected:
    Joint();
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Frames (anchor, axes, bodies) changed: rebuild at the next step.
    void rebuild();
    // Limits, springs or motors changed: re-applied at the next step.
    void paramsChanged();

  private:
    friend class detail::PhysicsWorld;
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    Vector3 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    std::unique_ptr<detail::JointState> state_;
};

class FixedJoint : public Joint {
    PP_TYPE(FixedJoint, Joint)
};

// Turns about `axis` only.
class HingeJoint : public Joint {
    PP_TYPE(HingeJoint, Joint)
  public:
    static void describe(TypeBuilder<HingeJoint>& t);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits limits() const { return limits_; }
    void setLimits(const JointLimits& l);  // degrees within -180..180
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool on);
    JointSpring spring() const { return spring_; }
    void setSpring(const JointSpring& s);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor motor() const { return motor_; }
    void setMotor(const JointMotor& m);
    // Degrees from the rest orientation, and degrees per second, of the body relative to the connected
    // body (0 while the joint is not built).
    float angle() const;
    float velocity() const;

  private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

// Each linear and angular axis of the joint frame (x = axis, y = secondaryAxis, z = their cross
// product) locked, limited or free; linear position drives towards targetPosition.
class ConfigurableJoint : public Joint {
    PP_TYPE(ConfigurableJoint, Joint)
  public:
    static void describe(TypeBuilder<ConfigurableJoint>& t);
    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void setSecondaryAxis(const Vector3& a);

    ConfigurableJointMotion xMotion() const { return xMotion_; }
    ConfigurableJointMotion yMotion() const { return yMotion_; }
    ConfigurableJointMotion zMotion() const { return zMotion_; }
    ConfigurableJointMotion angularXMotion() const { return angularXMotion_; }
    ConfigurableJointMotion angularYMotion() const { return angularYMotion_; }
    ConfigurableJointMotion angularZMotion() const { return angularZMotion_; }
    void setXMotion(ConfigurableJointMotion m) { setMotion(xMotion_, m); }
    void setYMotion(ConfigurableJointMotion m) { setMotion(yMotion_, m); }
    void setZMotion(ConfigurableJointMotion m) { setMotion(zMotion_, m); }
    void setAngularXMotion(ConfigurableJointMotion m) { setMotion(angularXMotion_, m); }
    void setAngularYMotion(ConfigurableJointMotion m) { setMotion(angularYMotion_, m); }
    void setAngularZMotion(ConfigurableJointMotion m) { setMotion(angularZMotion_, m); }
    // Axis 0..2 linear x, y, z; 3..5 angular x, y, z.
    ConfigurableJointMotion motion(int axis) const;

    // How far the anchor may move from the connected anchor on each limited linear axis.
    SoftJointLimit linearLimit() const { return linearLimit_; }
    void setLinearLimit(const SoftJointLimit& l);
    SoftJointLimitSpring linearLimitSpring() const { return linearLimitSpring_; }
    void setLinearLimitSpring(const SoftJointLimitSpring& s);
    SoftJointLimit lowAngularXLimit() const { return lowAngularXLimit_; }
    void setLowAngularXLimit(const SoftJointLimit& l);
    SoftJointLimit highAngularXLimit() const { return highAngularXLimit_; }
    void setHighAngularXLimit(const SoftJointLimit& l);
    SoftJointLimit angularYLimit() const { return angularYLimit_; }  // symmetric, degrees
    void setAngularYLimit(const SoftJointLimit& l);
    SoftJointLimit angularZLimit() const { return angularZLimit_; }
    void setAngularZLimit(const SoftJointLimit& l);

    JointDrive xDrive() const { return xDrive_; }
    JointDrive yDrive() const { return yDrive_; }
    JointDrive zDrive() const { return zDrive_; }
    void setXDrive(const JointDrive& d) { setDrive(xDrive_, d); }
    void setYDrive(const JointDrive& d) { setDrive(yDrive_, d); }
    void setZDrive(const JointDrive& d) { setDrive(zDrive_, d); }
    const JointDrive& drive(int axis) const { return axis == 0 ? xDrive_ : axis == 1 ? yDrive_ : zDrive_; }
    // Where the drives pull the anchor, in the joint frame relative to the connected anchor.
    Vector3 targetPosition() const { return targetPosition_; }
    void setTargetPosition(const Vector3& p);

  private:
    void setMotion(ConfigurableJointMotion& field, ConfigurableJointMotion m);
    void setDrive(JointDrive& field, const JointDrive& d);
    Vector3 secondaryAxis_ = Vector3::up();
    ConfigurableJointMotion xMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion_ = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion_ = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit_;
    SoftJointLimitSpring linearLimitSpring_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    JointDrive xDrive_;
    JointDrive yDrive_;
    JointDrive zDrive_;
    Vector3 targetPosition_;
};

// A ball joint with a twist range about `axis` and swing ranges about swingAxis and the third axis,
// for ragdoll limbs.
class CharacterJoint : public Joint {
    PP_TYPE(CharacterJoint, Joint)
  public:
    static void describe(TypeBuilder<CharacterJoint>& t);
    Vector3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(const Vector3& a);
    SoftJointLimit lowTwistLimit() const { return lowTwistLimit_; }
    void setLowTwistLimit(const SoftJointLimit& l);
    SoftJointLimit highTwistLimit() const { return highTwistLimit_; }
    void setHighTwistLimit(const SoftJointLimit& l);
    SoftJointLimit swing1Limit() const { return swing1Limit_; }
    void setSwing1Limit(const SoftJointLimit& l);
    SoftJointLimit swing2Limit() const { return swing2Limit_; }
    void setSwing2Limit(const SoftJointLimit& l);

  private:
    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwistLimit_{-20, 0, 0};
    SoftJointLimit highTwistLimit_{70, 0, 0};
    SoftJointLimit swing1Limit_{40, 0, 0};
    SoftJointLimit swing2Limit_{40, 0, 0};
};

}  // namespace engine

PP_ENUM(engine::ConfigurableJointMotion, {engine::ConfigurableJointMotion::Locked, "Locked"},
        {engine::ConfigurableJointMotion::Limited, "Limited"},
        {engine::ConfigurableJointMotion::Free, "Free"})
