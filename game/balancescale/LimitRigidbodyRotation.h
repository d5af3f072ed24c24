// Ties its object's rigid body to the world with a joint when it first runs: free to move along every
// axis, not to turn about x or y, and to turn about z only within ±angleRange degrees (the scale parts
// swing in the screen's plane). `rigidbody` and `axis` are kept for content; the joint is always on this
// object's body and limits the turn about z.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace BalanceScale {

class LimitRigidbodyRotation : public engine::Behaviour {
    PP_TYPE_NAMED(LimitRigidbodyRotation, engine::Behaviour, "BalanceScale.LimitRigidbodyRotation")
  public:
    enum class Axis { X, Y, Z };

    engine::Handle<engine::Rigidbody> rigidbody;
    Axis axis = Axis::Z;
    // Degrees either way.
    float angleRange = 45;

    static void describe(engine::TypeBuilder<LimitRigidbodyRotation>& t);

    // The joint added when the component first ran; none before.
    engine::ConfigurableJoint* joint() const;

  protected:
    void start() override;

  private:
    engine::Handle<engine::ConfigurableJoint> joint_;
};

}  // namespace BalanceScale

PP_ENUM(BalanceScale::LimitRigidbodyRotation::Axis, {BalanceScale::LimitRigidbodyRotation::Axis::X, "X"},
        {BalanceScale::LimitRigidbodyRotation::Axis::Y, "Y"},
        {BalanceScale::LimitRigidbodyRotation::Axis::Z, "Z"})
