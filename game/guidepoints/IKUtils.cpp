/*
 * Translates between the ways a body part is named (limb, IK effector, IK chain, humanoid bone)
 * and the transforms of a character's rig, tweens IK weights, finds head and neck bones, and turns
 * a guide point towards the view. The functions keep no state of their own. The translations are
 * plain switches whose default supplies the answer for values without a case, so they are not
 * exact inverses of each other. The lookups return null when there is nothing to give, which
 * callers have to check.
 */
#include "game/guidepoints/IKUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/TransformUtils.h"

using engine::FullBodyBipedChain;
using engine::FullBodyBipedEffector;
using engine::HumanBodyBones;

bool IKUtils::isLimb(FullBodyBipedEffector effector) {
    return effector == FullBodyBipedEffector::LeftHand || effector == FullBodyBipedEffector::RightHand ||
           effector == FullBodyBipedEffector::LeftFoot || effector == FullBodyBipedEffector::RightFoot;
}

// Several limbs share one effector: a lower segment is moved by its end, so both LeftLowerArm and
// LeftHand give LeftHand, while an upper segment gives the shoulder or thigh effector.
FullBodyBipedEffector IKUtils::getBestEffectorForLimb(Limb limb) {
    switch (limb) {
        case Limb::LeftUpperLeg:
            return FullBodyBipedEffector::LeftThigh;
        case Limb::LeftLowerLeg:
        case Limb::LeftFoot:
            return FullBodyBipedEffector::LeftFoot;
        case Limb::RightUpperLeg:
            return FullBodyBipedEffector::RightThigh;
        case Limb::RightLowerLeg:
        case Limb::RightFoot:
            return FullBodyBipedEffector::RightFoot;
        case Limb::LeftUpperArm:
            return FullBodyBipedEffector::LeftShoulder;
        case Limb::LeftLowerArm:
        case Limb::LeftHand:
            return FullBodyBipedEffector::LeftHand;
        case Limb::RightUpperArm:
            return FullBodyBipedEffector::RightShoulder;
        case Limb::RightLowerArm:
        case Limb::RightHand:
            return FullBodyBipedEffector::RightHand;
        // Limbs without a case, Spine and None among them, move the whole body.
        default:
            return FullBodyBipedEffector::Body;
    }
}

// Reverses getBestEffectorForLimb only for the body, hands and feet. LeftUpperArm gives the
// LeftShoulder effector there, but LeftShoulder comes back here as None.
Limb IKUtils::convertTypeToLimb(FullBodyBipedEffector effector) {
    switch (effector) {
        case FullBodyBipedEffector::Body:
            return Limb::Spine;
        case FullBodyBipedEffector::LeftHand:
            return Limb::LeftHand;
        case FullBodyBipedEffector::RightHand:
            return Limb::RightHand;
        case FullBodyBipedEffector::LeftFoot:
            return Limb::LeftFoot;
        case FullBodyBipedEffector::RightFoot:
            return Limb::RightFoot;
        default:
            return Limb::None;
    }
}

FullBodyBipedChain IKUtils::convertTypeToLimbChain(FullBodyBipedEffector effector) {
    switch (effector) {
        case FullBodyBipedEffector::RightHand:
            return FullBodyBipedChain::RightArm;
        case FullBodyBipedEffector::LeftFoot:
            return FullBodyBipedChain::LeftLeg;
        case FullBodyBipedEffector::RightFoot:
            return FullBodyBipedChain::RightLeg;
        // LeftHand has no case of its own and gets its chain here, as does every other effector
        // not listed, such as Body. The result therefore tells something about the effector only
        // when isLimb holds for it.
        default:
            return FullBodyBipedChain::LeftArm;
    }
}

HumanBodyBones IKUtils::getHumanBoneForEffector(FullBodyBipedEffector effector) {
    switch (effector) {
        case FullBodyBipedEffector::LeftShoulder:
            return HumanBodyBones::LeftShoulder;
        case FullBodyBipedEffector::RightShoulder:
            return HumanBodyBones::RightShoulder;
        case FullBodyBipedEffector::LeftThigh:
            return HumanBodyBones::LeftUpperLeg;
        case FullBodyBipedEffector::RightThigh:
            return HumanBodyBones::RightUpperLeg;
        case FullBodyBipedEffector::LeftHand:
            return HumanBodyBones::LeftHand;
        case FullBodyBipedEffector::RightHand:
            return HumanBodyBones::RightHand;
        case FullBodyBipedEffector::LeftFoot:
            return HumanBodyBones::LeftFoot;
        case FullBodyBipedEffector::RightFoot:
            return HumanBodyBones::RightFoot;
        // Body ends here as Spine, whereas getBoneReferenceForEffector answers Body with the rig's
        // root; the two lookups are not interchangeable for it.
        default:
            return HumanBodyBones::Spine;
    }
}

// Reads the transform straight from the rig's references, so a null result can mean no IK, an
// effector without a case, or a reference that is not filled in. Shoulder effectors give the upper
// arms.
engine::Transform* IKUtils::getBoneReferenceForEffector(const engine::FullBodyIK* ik,
                                                        FullBodyBipedEffector effector) {
    if (!ik) return nullptr;
    const engine::BipedReferences& r = ik->references;
    switch (effector) {
        case FullBodyBipedEffector::Body:
            return r.root.get();
        case FullBodyBipedEffector::LeftShoulder:
            return r.leftUpperArm.get();
        case FullBodyBipedEffector::RightShoulder:
            return r.rightUpperArm.get();
        case FullBodyBipedEffector::LeftThigh:
            return r.leftThigh.get();
        case FullBodyBipedEffector::RightThigh:
            return r.rightThigh.get();
        case FullBodyBipedEffector::LeftHand:
            return r.leftHand.get();
        case FullBodyBipedEffector::RightHand:
            return r.rightHand.get();
        case FullBodyBipedEffector::LeftFoot:
            return r.leftFoot.get();
        case FullBodyBipedEffector::RightFoot:
            return r.rightFoot.get();
        default:
            return nullptr;
    }
}

engine::Transform* IKUtils::getReferenceForBone(HumanBodyBones bone, const engine::FullBodyIK* ik) {
    if (!ik) return nullptr;
    const engine::BipedReferences& r = ik->references;
    // Guards the index because the spine list may be shorter than asked for: with a single spine
    // bone, Spine gives that bone and Chest gives null instead of reading past the end.
    auto spine = [&r](size_t i) { return i < r.spine.size() ? r.spine[i].get() : nullptr; };
    switch (bone) {
        case HumanBodyBones::Hips:
            return r.pelvis.get();
        case HumanBodyBones::LeftUpperLeg:
            return r.leftThigh.get();
        case HumanBodyBones::RightUpperLeg:
            return r.rightThigh.get();
        case HumanBodyBones::LeftLowerLeg:
            return r.leftCalf.get();
        case HumanBodyBones::RightLowerLeg:
            return r.rightCalf.get();
        case HumanBodyBones::LeftFoot:
            return r.leftFoot.get();
        case HumanBodyBones::RightFoot:
            return r.rightFoot.get();
        case HumanBodyBones::Spine:
            return spine(0);
        case HumanBodyBones::Chest:
            return spine(1);
        case HumanBodyBones::Head:
            return r.head.get();
        // The rig has no shoulder bones: the upper arm is the nearest the IK knows.
        case HumanBodyBones::LeftShoulder:
            return r.leftUpperArm.get();
        case HumanBodyBones::RightShoulder:
            return r.rightUpperArm.get();
        case HumanBodyBones::LeftLowerArm:
            return r.leftForearm.get();
        case HumanBodyBones::RightLowerArm:
            return r.rightForearm.get();
        case HumanBodyBones::LeftHand:
            return r.leftHand.get();
        case HumanBodyBones::RightHand:
            return r.rightHand.get();
        // Bones without a case, such as Neck, have no answer here; getNeck finds that one through
        // the animator instead.
        default:
            return nullptr;
    }
}

// Tweens the weight of the whole solver, where the overload below changes a single effector. The
// value is read through a getter, so the tween can begin from the weight in force and not from a
// fixed number.
engine::TweenHandle IKUtils::DOPositionWeight(engine::FullBodyIK* target, float endValue, float duration) {
    // Returns before the lambdas capture the pointer, since they use it without a check of their
    // own.
    if (!target) return engine::Tweens::missingTarget("DOPositionWeight");
    return engine::Tweens::to(
        target, [target] { return target->solver.getIKPositionWeight(); },
        [target](float w) { target->solver.setIKPositionWeight(w); }, endValue, duration);
}

engine::TweenHandle IKUtils::DOPositionWeight(engine::FullBodyIK* target, FullBodyBipedEffector effector,
                                              float endValue, float duration) {
    if (!target) return engine::Tweens::missingTarget("DOPositionWeight");
    // The effector is captured by value and looked up in the solver on each read and write, so no
    // reference into the solver is held between steps. The raw target pointer must still be valid
    // whenever a lambda runs.
    return engine::Tweens::to(
        target, [target, effector] { return target->solver.getEffector(effector).positionWeight; },
        [target, effector](float w) { target->solver.getEffector(effector).positionWeight = w; }, endValue,
        duration);
}

// Works like the effector overload of DOPositionWeight but leaves the position weight alone, so
// moving and turning an effector can be blended separately.
engine::TweenHandle IKUtils::DORotationWeight(engine::FullBodyIK* target, FullBodyBipedEffector effector,
                                              float endValue, float duration) {
    if (!target) return engine::Tweens::missingTarget("DORotationWeight");
    return engine::Tweens::to(
        target, [target, effector] { return target->solver.getEffector(effector).rotationWeight; },
        [target, effector](float w) { target->solver.getEffector(effector).rotationWeight = w; }, endValue,
        duration);
}

namespace {

engine::Transform* findCharacterBone(const engine::Animator* animator, HumanBodyBones bone,
                                     std::string_view namePart) {
    if (!animator) return nullptr;
    // A humanoid's answer is final: when it has no such bone, the search by name is not tried.
    if (animator->isHuman()) return animator->getBoneTransform(bone);
    // Matches part of a name, so for "head" an object called "headband" would qualify as well. The
    // search goes no deeper than kBoneSearchDepth.
    return TransformUtils::findByContains<engine::Transform>(&animator->transform(), namePart,
                                                             IKUtils::kBoneSearchDepth);
}

// How far an axis at `angle` degrees from the view line is from lying along it (0 along it, 90 across).
float offTheViewLine(float angle) {
    const float a = std::fabs(angle);
    // An axis pointing against the view lies on the same line as one pointing along it, so angles
    // fold at 90: 170 gives min(170, 10) = 10, and 100 gives 80. This expects angles of at most
    // 180 degrees either way.
    return std::min(a, 180.f - a);
}

// A camera definition found from the transform upwards wins over the main camera, so a guide point
// is oriented for the shot it belongs to even if the main camera looks elsewhere. Without either
// there is no direction and the caller changes nothing.
std::optional<engine::Vector3> viewDirection(engine::Transform* t) {
    if (auto* definition = TransformUtils::findParent<CameraMultiTargetDefinition>(t, true))
        return definition->getCameraNormal();
    if (engine::Camera* camera = engine::Camera::main()) return camera->transform().forward();
    return std::nullopt;
}

}  // namespace

engine::Transform* IKUtils::getHead(const engine::Animator* animator) {
    return findCharacterBone(animator, HumanBodyBones::Head, "head");
}

engine::Transform* IKUtils::getNeck(const engine::Animator* animator) {
    return findCharacterBone(animator, HumanBodyBones::Neck, "neck");
}

// Chooses between two orientations, the present one and one turned 90 degrees about the guide
// point's own x axis, and keeps the one whose up axis lies more across the view. It does not align
// the point exactly with the camera.
void IKUtils::orientGuidePointToCamera(GuidePoint* guidePoint) {
    if (!engine::alive(guidePoint)) return;
    engine::Transform& t = guidePoint->transform();
    const std::optional<engine::Vector3> view = viewDirection(&t);
    if (!view) return;
    const float before = engine::Vector3::angle(*view, t.up());
    // Kept because the turn is tried on the transform itself and may have to be undone.
    const engine::Quaternion remembered = t.rotation();
    // Multiplying on the right applies the turn in local space, which brings the up axis onto the
    // line of the former forward axis.
    t.setRotation(remembered * engine::Quaternion::euler(90, 0, 0));
    const float after = engine::Vector3::angle(*view, t.up());
    // With up at 20 degrees from the view before and 75 after, 20 > 75 fails and the turn stays;
    // with 80 before and 30 after, the old rotation returns. On a tie the turn stays.
    if (offTheViewLine(before) > offTheViewLine(after)) t.setRotation(remembered);
}
