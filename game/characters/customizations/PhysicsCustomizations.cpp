/*
 * Changes a ragdoll's bodies through joints, masses and forces. Each customization fetches the
 * puppet in customize, asks requireBoneMuscle for the bone and gives up before changing any body
 * if either is missing. The two pins share addPin, which chooses a rigid or a springy joint from
 * the limit. What has to be undone or continued later, such as a joint, the original masses or the
 * pushed body, is kept in members for onDisable, setHeavified or fixedUpdate.
 */
#include "game/characters/customizations/PhysicsCustomizations.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PuppetUtils.h"
#include "game/core/TransformExtensionsPR.h"

using engine::Ragdoll;
using engine::Rigidbody;

namespace RagdollJoints {

void configureLimited(engine::ConfigurableJoint& joint, float limit) {
    engine::SoftJointLimit linear;
    // Bounded here as well as in addPin, so a direct caller can pass a raw limit.
    linear.limit = boundedLimit(limit);
    linear.bounciness = 0;
    linear.contactDistance = 0;
    joint.setLinearLimit(linear);
    engine::JointDrive drive;
    drive.positionSpring = kDriveSpring;
    drive.positionDamper = kDriveDamper;
    drive.maximumForce = kDriveMaximumForce;
    joint.setXDrive(drive);
    joint.setYDrive(drive);
    joint.setZDrive(drive);
    joint.setXMotion(engine::ConfigurableJointMotion::Limited);
    joint.setYMotion(engine::ConfigurableJointMotion::Limited);
    joint.setZMotion(engine::ConfigurableJointMotion::Limited);
}

// The joint component goes on `holder` and points at `body`, so the ragdoll bone itself gains no
// component. A limit of -1 is bounded to 0 and gives a fixed joint; 0.2 gives the springy one with
// 0.2 of travel.
engine::Joint* addPin(engine::GameObject& holder, Rigidbody& body, float limit) {
    const float bounded = boundedLimit(limit);
    if (engine::mathf::approximately(bounded, 0)) {
        auto* fixed = holder.addComponent<engine::FixedJoint>();
        fixed->setConnectedBody(&body);
        return fixed;
    }
    auto* limited = holder.addComponent<engine::ConfigurableJoint>();
    configureLimited(*limited, bounded);
    limited->setConnectedBody(&body);
    return limited;
}

// Infinity fails the finite test too and becomes 0, so an endless limit ends up as a rigid pin,
// not a loose one.
float boundedLimit(float limit) {
    return std::isfinite(limit) && limit > 0 ? limit : 0.f;
}

// A muscle whose body is gone counts as missing. Callers rely on this: after a non-null result
// they use muscle->rigidbody without testing it.
engine::Muscle* requireBoneMuscle(const engine::Component& owner, Ragdoll* puppet,
                                  engine::HumanBodyBones bone) {
    engine::Muscle* muscle = PuppetUtils::getBoneMuscle(puppet, bone);
    if (!muscle || !muscle->rigidbody.get()) {
        engine::Log::error(std::string(owner.type().name()) + " on " + owner.gameObject().name() +
                               ": the ragdoll has no muscle for bone " + engine::humanBodyBoneName(bone),
                           &owner);
        return nullptr;
    }
    return muscle;
}

}  // namespace RagdollJoints

// ---- pin a bone

void PinBoneCharacterCustomization::describe(engine::TypeBuilder<PinBoneCharacterCustomization>& t) {
    t.field("bone", &PinBoneCharacterCustomization::bone)
        .field("orient", &PinBoneCharacterCustomization::orient)
        .field("breakOnDisable", &PinBoneCharacterCustomization::breakOnDisable)
        .field("optionalTarget", &PinBoneCharacterCustomization::optionalTarget)
        .field("limit", &PinBoneCharacterCustomization::limit);
}

// The order is the point here: remember the pin's pose, move the pin onto the bone, then create
// the joint.
void PinBoneCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    engine::Muscle* muscle = RagdollJoints::requireBoneMuscle(*this, puppet, bone);
    if (!muscle) return;
    // A given target is used with its physics settings unchanged. Only this object's own body,
    // found or newly added, is made kinematic, so that it holds the bone instead of falling with
    // it.
    Rigidbody* pinning = optionalTarget.get();
    if (!pinning) {
        pinning = gameObject().getComponent<Rigidbody>();
        if (!pinning) pinning = gameObject().addComponent<Rigidbody>();
        pinning->setIsKinematic(true);
        pinning->setUseGravity(false);
    }
    engine::Transform& pin = pinning->transform();
    // Read before the move below; afterwards the pin's transform would only give the bone's pose.
    const engine::Vector3 position = pin.position();
    const engine::Quaternion rotation = pin.rotation();
    const engine::Transform* bodyTransform = &muscle->rigidbody->transform();
    // A joint keeps the relative pose its two bodies have when it is made. Without this move, the
    // gap between pin and bone would be locked in, and the bone would hang at that distance.
    pin.setPositionAndRotation(bodyTransform->position(), bodyTransform->rotation());
    joint = RagdollJoints::addPin(pin.gameObject(), *muscle->rigidbody, limit);
    // Without `orient` the pin stays where the bone was found, so the bone is held in its current
    // place.
    if (orient) startTask(moveBackAfterFrame(position, rotation));
}

// The pose is passed by value because the task outlives the customize call that started it;
// references to its locals would dangle after the wait.
engine::Task PinBoneCharacterCustomization::moveBackAfterFrame(engine::Vector3 position,
                                                               engine::Quaternion rotation) {
    co_await engine::nextFrame();
    transform().setPositionAndRotation(position, rotation);
}

// Without breakOnDisable both the joint and its handle are kept. The handle is tested because the
// joint may already be gone, for instance along with the object that carried it.
void PinBoneCharacterCustomization::onDisable() {
    if (!breakOnDisable) return;
    if (engine::Joint* made = joint.get()) engine::destroy(made);
    joint = nullptr;
}

// ---- pin the chest to an object

void PinToObjectCharacterCustomizaion::describe(engine::TypeBuilder<PinToObjectCharacterCustomizaion>& t) {
    t.field("obj", &PinToObjectCharacterCustomizaion::obj)
        .field("reparent", &PinToObjectCharacterCustomizaion::reparent)
        .field("limit", &PinToObjectCharacterCustomizaion::limit)
        .field("restoreOnDisable", &PinToObjectCharacterCustomizaion::restoreOnDisable);
}

void PinToObjectCharacterCustomizaion::customize(CharacterPlaceholder& p) {
    engine::GameObject* target = obj.get();
    if (!target) {
        engine::Log::error(
            "PinToObjectCharacterCustomizaion on " + gameObject().name() + " has no object to pin to", this);
        return;
    }
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    engine::Muscle* chest = RagdollJoints::requireBoneMuscle(*this, puppet, engine::HumanBodyBones::Chest);
    if (!chest) return;
    // A body already on the object is used as it is, so a moving, non-kinematic object stays one
    // and can be pulled by the character. Only a body added here is made kinematic.
    if (!target->getComponent<Rigidbody>()) {
        auto* body = target->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
    // The joint holds the pose the bodies have now; nothing is moved first.
    engine::Joint* made = RagdollJoints::addPin(*target, *chest->rigidbody, limit);
    // The cast yields null for a fixed joint, so `joint` is filled only when the limit produced
    // the springy kind.
    joint = dynamic_cast<engine::ConfigurableJoint*>(made);
    // Done after the joint exists, so the pin doesn't depend on the new parents. The placeholder
    // is moved even when no animator is found.
    if (reparent) {
        p.transform().setParent(&target->transform(), true);
        if (engine::Animator* animator = requireAnimator())
            animator->transform().setParent(&target->transform(), true);
    }
}

void PinToObjectCharacterCustomizaion::onDisable() {
    engine::ConfigurableJoint* made = joint.get();
    if (!restoreOnDisable || !made || !reparent) return;
    // A character carried away with the object it hangs from (the object destroyed with everything below
    // it) is not put back.
    CharacterPlaceholder* p = getPlaceholder();
    if (p && !p->gameObject().isDestroyed()) {
        TransformExtensionsPR::setLevelParent(&p->transform());
        if (ConfigurableCharacter* character = p->getCharacter())
            if (engine::Animator* animator = character->getAnimator();
                animator && !animator->gameObject().isDestroyed())
                TransformExtensionsPR::setLevelParent(&animator->transform());
    }
    engine::destroy(made);
    joint = nullptr;
}

// ---- heavy limb

void HeavifyLimbCharacterCustomization::describe(engine::TypeBuilder<HeavifyLimbCharacterCustomization>& t) {
    t.field("bone", &HeavifyLimbCharacterCustomization::bone)
        .field("factor", &HeavifyLimbCharacterCustomization::factor)
        .field("absoluteValue", &HeavifyLimbCharacterCustomization::absoluteValue);
}

// Looks at the direct parent object only, not further up, before trying the body's own joints in
// order and taking the first that is connected to something.
Rigidbody* HeavifyLimbCharacterCustomization::parentBody(Rigidbody& body) {
    if (engine::Transform* parent = body.transform().parent())
        if (Rigidbody* above = parent->gameObject().getComponent<Rigidbody>()) return above;
    for (engine::Joint* j : body.gameObject().getComponents<engine::Joint>())
        if (Rigidbody* connected = j->connectedBody().get()) return connected;
    return nullptr;
}

// Every check comes before the first mass is changed, so the limb becomes heavier as a whole or
// not at all. An animator that isn't human ends this without a log line.
void HeavifyLimbCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator || !animator->isHuman()) return;
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    engine::Muscle* muscle = RagdollJoints::requireBoneMuscle(*this, puppet, bone);
    if (!muscle) return;
    Rigidbody* limb = muscle->rigidbody.get();
    // Two steps up the chain: from a hand, `middle` is the forearm and `top` the upper arm. If the
    // first step finds nothing, the second is skipped and `top` is null as well.
    Rigidbody* middle = parentBody(*limb);
    Rigidbody* top = middle ? parentBody(*middle) : nullptr;
    if (!top) {
        engine::Log::error("HeavifyLimbCharacterCustomization on " + gameObject().name() + ": the bone " +
                               engine::humanBodyBoneName(bone) +
                               " has no two bodies above it to make heavier",
                           this);
        return;
    }
    // Zero, negative, infinite and not-a-number factors are refused, because the factor is
    // multiplied straight into the bodies' masses.
    if (!std::isfinite(factor) || factor <= 0) {
        engine::Log::error("HeavifyLimbCharacterCustomization on " + gameObject().name() +
                               ": factor must be a positive number",
                           this);
        return;
    }
    // The two lists belong together by index, so they are cleared and filled in step; entry i of
    // one is the original mass of entry i in the other.
    heavifyBones.clear();
    originalMassOfHeavifiedBones.clear();
    for (Rigidbody* body : {limb, middle, top}) {
        heavifyBones.emplace_back(body);
        originalMassOfHeavifiedBones.push_back(body->mass());
    }
    setHeavified(true);
}

// Repeating the current state does nothing. Masses are computed from the stored originals, not the
// present values, so switching back and forth never accumulates.
void HeavifyLimbCharacterCustomization::setHeavified(bool b) {
    if (b == heavified) return;
    heavified = b;
    // A 1.5 kg hand with factor 2 becomes 30, or 3 with absoluteValue, and returns to 1.5 when
    // switched off. The default factor of 1 still means ten times the mass unless absoluteValue is
    // set.
    const float m = !b ? 1.f : absoluteValue ? factor : factor * 10;
    // A body that has been destroyed is skipped without shifting the others' indices.
    for (size_t i = 0; i < heavifyBones.size() && i < originalMassOfHeavifiedBones.size(); ++i)
        if (Rigidbody* body = heavifyBones[i].get()) body->setMass(originalMassOfHeavifiedBones[i] * m);
}

// ---- constant force

void ApplyConstantForceToBoneCharacterCustomization::describe(
    engine::TypeBuilder<ApplyConstantForceToBoneCharacterCustomization>& t) {
    t.field("bone", &ApplyConstantForceToBoneCharacterCustomization::bone)
        .field("warmUpForce", &ApplyConstantForceToBoneCharacterCustomization::warmUpForce)
        .field("force", &ApplyConstantForceToBoneCharacterCustomization::force)
        .field("lateForce", &ApplyConstantForceToBoneCharacterCustomization::lateForce);
}

void ApplyConstantForceToBoneCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    engine::Muscle* muscle = RagdollJoints::requireBoneMuscle(*this, puppet, bone);
    if (!muscle) return;
    // Until this is set, fixedUpdate has no body and applies nothing.
    rb = muscle->rigidbody;
    // The values of this moment: later edits of `force` are overwritten when its phase begins.
    startTask(setForceAfter(kWarmUpSeconds, force));
    // Both waits begin now, so the 10 s count from the start and not from the end of the warm-up:
    // the main force lasts 8 s.
    startTask(setForceAfter(kLateSeconds, lateForce));
    // Must come after the first task has been given `force`; assigned earlier, the warm-up value
    // would be handed on as the main force too.
    force = warmUpForce;
}

// `value` is a copy held by the task, which is what lets the configured force survive while the
// field carries the warm-up force.
engine::Task ApplyConstantForceToBoneCharacterCustomization::setForceAfter(float seconds,
                                                                           engine::Vector3 value) {
    co_await engine::waitSeconds(seconds);
    force = value;
}

void ApplyConstantForceToBoneCharacterCustomization::fixedUpdate() {
    // Applied as a force, so the resulting acceleration depends on mass: the same vector moves a
    // body made heavier less.
    if (Rigidbody* body = rb.get()) body->addForce(force, engine::ForceMode::Force);
}

PP_TYPE_IMPL(PinBoneCharacterCustomization)
PP_TYPE_IMPL(PinToObjectCharacterCustomizaion)
PP_TYPE_IMPL(HeavifyLimbCharacterCustomization)
PP_TYPE_IMPL(ApplyConstantForceToBoneCharacterCustomization)
