// A body simulated by the physics world. The colliders on its object and below it (down to the next
// object with its own Rigidbody) make up its shape; without colliders it still moves, with a unit
// inertia. Added and removed at run time; while its object is inactive it is out of the world and its
// colliders fall to the nearest body above, or become static.
//
// Mass properties: the centre of mass is the volume-weighted centre of the solid colliders unless set;
// the inertia is the colliders' (diagonal in the body's axes). Drag follows v *= 1 - drag * dt each
// step. Angular velocity is in radians per second. Freezing an axis (constraints) holds the world-axis
// position or rotation. A kinematic body is moved only by game code: movePosition / moveRotation move it
// in the next step with the velocity that takes it there (so it pushes dynamic bodies), setting its
// transform teleports it. On a non-kinematic body movePosition / moveRotation teleport at the next step.
#pragma once

#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct BodyState;
class PhysicsWorld;
}  // namespace detail

// Bit flags; combinations are or-ed values.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (int(set) & int(flag)) == int(flag);
}

// Stored for the renderer's use; the simulation itself never interpolates.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody : public Component {
    PP_TYPE(Rigidbody, Component)
  public:
    static void describe(TypeBuilder<Rigidbody>& t);
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);  // values below 1e-7 (and NaN) are raised to 1e-7 with a logged error
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }

    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vector3& w);
    // Velocity of a world point moving with the body.
    Vector3 getPointVelocity(const Vector3& worldPoint) const;

    // The simulated pose (the transform's pose between steps); setting it teleports the body and its
    // transform at once.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& q);

    // Ignored on kinematic bodies. Forces gather until the next step; impulses and velocity changes
    // apply at once.
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& worldPosition,
                            ForceMode mode = ForceMode::Force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // In the transform's local axes, relative to its origin (not scaled).
    Vector3 centerOfMass() const;
    void setCenterOfMass(const Vector3& c);
    void resetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal inertia in the body's axes.
    Vector3 inertiaTensor() const;

    void onFieldsChanged() override;

    detail::BodyState& state() const { return *state_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class detail::PhysicsWorld;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine

PP_ENUM(engine::RigidbodyInterpolation, {engine::RigidbodyInterpolation::None, "None"},
        {engine::RigidbodyInterpolation::Interpolate, "Interpolate"},
        {engine::RigidbodyInterpolation::Extrapolate, "Extrapolate"})
PP_ENUM_FLAGS(engine::RigidbodyConstraints)
PP_ENUM(engine::RigidbodyConstraints, {engine::RigidbodyConstraints::None, "None"},
        {engine::RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
        {engine::RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
        {engine::RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
        {engine::RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
        {engine::RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
        {engine::RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
        {engine::RigidbodyConstraints::FreezePosition, "FreezePosition"},
        {engine::RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
        {engine::RigidbodyConstraints::FreezeAll, "FreezeAll"})
