/*
 * Adds a configurable joint to the component's own object on start and keeps a handle to it for
 * joint() to return. The fields offered by describe must be filled in before start, because
 * angleRange is read once there and later changes do not reach the joint.
 */
#include "game/balancescale/LimitRigidbodyRotation.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace BalanceScale {

void LimitRigidbodyRotation::describe(engine::TypeBuilder<LimitRigidbodyRotation>& t) {
    t.field("rigidbody", &LimitRigidbodyRotation::rigidbody)
        .field("axis", &LimitRigidbodyRotation::axis)
        .field("angleRange", &LimitRigidbodyRotation::angleRange);
}

engine::ConfigurableJoint* LimitRigidbodyRotation::joint() const {
    return joint_.get();
}

void LimitRigidbodyRotation::start() {
    using Motion = engine::ConfigurableJointMotion;
    auto* added = gameObject().addComponent<engine::ConfigurableJoint>();
    // Without a joint the handle stays empty, so joint() goes on returning null.
    if (!added) return;
    added->setXMotion(Motion::Free);
    added->setYMotion(Motion::Free);
    added->setZMotion(Motion::Free);
    added->setAngularXMotion(Motion::Locked);
    added->setAngularYMotion(Motion::Locked);
    added->setAngularZMotion(Motion::Limited);
    // The limit of the turn the joint allows; its bounciness and contact distance stay as they were.
    engine::SoftJointLimit limit = added->angularZLimit();
    // An angleRange of 45 lets the body turn from -45 to 45 degrees.
    limit.limit = angleRange;
    added->setAngularZLimit(limit);
    joint_ = added;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::LimitRigidbodyRotation)
