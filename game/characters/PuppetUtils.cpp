/*
 * Translates the game's terms for body parts (humanoid bones, limbs, muscle groups, IK effectors)
 * into the ragdoll's muscles, transforms and objects, and starts tweens on its weights and target
 * root. Bones and limbs are looked up through the ragdoll's target animator, muscle groups
 * directly in the muscle list. Muscles come back as pointers into the ragdoll's own vector, so
 * they must not be kept across a change to it. A null ragdoll yields null, an empty handle or no
 * effect, so lookups can be chained.
 */
#include "game/characters/PuppetUtils.h"

#include "engine/animation/animator.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/guidepoints/IKUtils.h"
#include "game/util/TransformUtils.h"

using engine::HumanBodyBones;
using engine::Muscle;
using engine::Ragdoll;
using engine::Transform;

// The avatar picks the route and the routes do not back each other up: a humanoid rig whose
// ragdoll lacks the bone gets null without a look at the IK component.
Muscle* PuppetUtils::getBoneMuscle(Ragdoll* puppet, HumanBodyBones bone) {
    if (!puppet) return nullptr;
    engine::Animator* animator = puppet->targetAnimator.get();
    if (!animator) return nullptr;
    if (animator->avatar() && animator->avatar()->isHuman) {
        const int index = puppet->getMuscleIndex(bone);
        // Only 0 to size - 1 may reach the vector: with 15 muscles, an index of -1 or 15 gives
        // null.
        if (index < 0 || size_t(index) >= puppet->muscles.size()) return nullptr;
        return &puppet->muscles[size_t(index)];
    }
    if (auto* ik = animator->gameObject().getComponent<engine::FullBodyIK>()) {
        Transform* reference = IKUtils::getReferenceForBone(bone, ik);
        if (!reference) return nullptr;
        Transform* parent = reference->parent();
        // Vector order decides when both the bone and its parent are driven: the earlier muscle is
        // returned, even if it is the parent's.
        for (Muscle& muscle : puppet->muscles) {
            Transform* target = muscle.target.get();
            if (!target) continue;
            if (target == reference || (parent && target == parent)) return &muscle;
        }
    }
    return nullptr;
}

Muscle* PuppetUtils::getHeadMuscle(Ragdoll* puppet) {
    for (HumanBodyBones bone : {HumanBodyBones::Head, HumanBodyBones::Neck, HumanBodyBones::Chest})
        if (Muscle* muscle = getBoneMuscle(puppet, bone)) return muscle;
    return nullptr;
}

// The fallback covers a missing bone only. Once getLimb has found a bone that no muscle targets,
// the result is null and no lower limb is tried.
Muscle* PuppetUtils::getLimbMuscle(Ragdoll* puppet, Limb limb) {
    if (!puppet) return nullptr;
    Transform* bone = getLimb(puppet->targetAnimator.get(), limb, true);
    if (!bone) return nullptr;
    for (Muscle& muscle : puppet->muscles)
        if (muscle.target.get() == bone) return &muscle;
    return nullptr;
}

// The references are built from the avatar on each call, and again for the fallback, whose `false`
// ends the recursion after one step.
Transform* PuppetUtils::getLimb(const engine::Animator* animator, Limb limb, bool fallbackToNext) {
    if (!animator) return nullptr;
    const engine::BipedRagdollReferences references = engine::BipedRagdollReferences::fromAvatar(*animator);
    if (Transform* found = getLimb(references, limb)) return found;
    // One step down the numbering only, whatever body part that is.
    if (fallbackToNext && limb != Limb::Root) return getLimb(animator, Limb(int(limb) - 1), false);
    return nullptr;
}

Transform* PuppetUtils::getLimb(const engine::BipedRagdollReferences& references, Limb limb) {
    const int index = int(limb);
    // A limb may carry any number, so one outside 0 to kCount - 1 gives null instead of reading
    // past the references.
    if (index < 0 || index >= engine::BipedRagdollReferences::kCount) return nullptr;
    // The references and the limbs share their order.
    return references.all()[size_t(index)];
}

// Seven bones have a limb. The others, Neck and Chest among them, give None, which callers must be
// ready for.
Limb PuppetUtils::getLimbForBone(HumanBodyBones bone) {
    switch (bone) {
        case HumanBodyBones::Hips:
            return Limb::Hips;
        case HumanBodyBones::LeftFoot:
            return Limb::LeftFoot;
        case HumanBodyBones::RightFoot:
            return Limb::RightFoot;
        case HumanBodyBones::Spine:
            return Limb::Spine;
        case HumanBodyBones::Head:
            return Limb::Head;
        case HumanBodyBones::LeftHand:
            return Limb::LeftHand;
        case HumanBodyBones::RightHand:
            return Limb::RightHand;
        default:
            return Limb::None;
    }
}

// Unlike getLimbForBone this has no None: an effector without a case of its own becomes Spine.
Limb PuppetUtils::convertIKEffectorToLimb(engine::FullBodyBipedEffector effector) {
    using E = engine::FullBodyBipedEffector;
    switch (effector) {
        case E::LeftShoulder:
            return Limb::LeftUpperArm;
        case E::RightShoulder:
            return Limb::RightUpperArm;
        case E::LeftThigh:
            return Limb::LeftUpperLeg;
        case E::RightThigh:
            return Limb::RightUpperLeg;
        case E::LeftHand:
            return Limb::LeftHand;
        case E::RightHand:
            return Limb::RightHand;
        case E::LeftFoot:
            return Limb::LeftFoot;
        case E::RightFoot:
            return Limb::RightFoot;
        default:
            return Limb::Spine;
    }
}

// A muscle of the group whose target is gone does not end the search; the next one of the group is
// tried.
engine::GameObject* PuppetUtils::findLimbObject(Ragdoll* puppet, Muscle::Group group) {
    if (!puppet) return nullptr;
    for (const Muscle& muscle : puppet->muscles)
        if (muscle.props.group == group)
            if (Transform* target = muscle.target.get()) return &target->gameObject();
    return nullptr;
}

// `objs` is not cleared, so several groups can be gathered into one vector; repeating a group adds
// its objects again.
void PuppetUtils::findLimbObjects(Ragdoll* puppet, Muscle::Group group,
                                  std::vector<engine::GameObject*>& objs) {
    if (!puppet) return;
    for (const Muscle& muscle : puppet->muscles)
        if (muscle.props.group == group)
            if (Transform* target = muscle.target.get()) objs.push_back(&target->gameObject());
}

engine::PuppetBehaviour* PuppetUtils::getPuppetBehavior(Ragdoll* target) {
    if (!target) return nullptr;
    // Starting one level up brings the ragdoll's siblings into the search. A ragdoll without a
    // parent is searched from itself.
    Transform* parent = target->transform().parent();
    if (!parent) parent = &target->transform();
    return TransformUtils::find<engine::PuppetBehaviour>(parent, 2, true);
}

// The lambdas hold a bare pointer, so the tween must not outlive the ragdoll; passing it as the
// tween's target ties the two together.
engine::TweenHandle PuppetUtils::DOMappingWeight(Ragdoll* target, float endValue, float duration) {
    if (!target) return {};
    return engine::Tweens::to(
        target, [target] { return target->mappingWeight; }, [target](float v) { target->mappingWeight = v; },
        endValue, duration);
}

engine::TweenHandle PuppetUtils::DOPinWeight(Ragdoll* target, float endValue, float duration) {
    if (!target) return {};
    return engine::Tweens::to(
        target, [target] { return target->pinWeight; }, [target](float v) { target->pinWeight = v; },
        endValue, duration);
}

engine::TweenHandle PuppetUtils::DOMuscleWeight(Ragdoll* target, float endValue, float duration) {
    if (!target) return {};
    return engine::Tweens::to(
        target, [target] { return target->muscleWeight; }, [target](float v) { target->muscleWeight = v; },
        endValue, duration);
}

// The tween's handle is dropped, so callers cannot stop the move through this method.
void PuppetUtils::DOMoveTarget(Ragdoll* target, engine::Vector3 position, float delay) {
    if (!target || !target->targetRoot.get()) return;
    engine::tween::move(target->targetRoot.get(), position, delay);
}

void PuppetUtils::DORotateTarget(Ragdoll* target, engine::Quaternion rotation, float delay) {
    if (!target || !target->targetRoot.get()) return;
    engine::tween::rotateQuaternion(target->targetRoot.get(), rotation, delay);
}
