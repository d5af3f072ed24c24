// How character code reaches the active ragdoll: the muscle that drives a humanoid bone or a limb, the
// animated objects of a muscle group, conversions between the full-body IK effectors, the humanoid bones
// and the game's limbs, and the standard tweens of the ragdoll's master weights and of its target root.
// Holds no state; every lookup gives none when the part is missing.
#pragma once

#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/tween/tween.h"
#include "game/util/Limb.h"

namespace engine {
class Animator;
class GameObject;
class PuppetBehaviour;
}  // namespace engine

class PuppetUtils {
  public:
    // With a humanoid target animator the ragdoll's own index of the bone; on a full-body IK rig the first
    // muscle whose target is the rig's bone or that bone's parent; otherwise none.
    static engine::Muscle* getBoneMuscle(engine::Ragdoll* puppet, engine::HumanBodyBones bone);
    // The muscle of the head, else of the neck, else of the chest.
    static engine::Muscle* getHeadMuscle(engine::Ragdoll* puppet);
    // The first muscle whose target is the limb's bone (with one fallback step, see getLimb).
    static engine::Muscle* getLimbMuscle(engine::Ragdoll* puppet, Limb limb);
    // The limb's bone from the animator's biped references; when it is missing and `fallbackToNext` is set,
    // the limb numbered one lower, without a further step (so LeftUpperLeg falls back to Head).
    static engine::Transform* getLimb(const engine::Animator* animator, Limb limb, bool fallbackToNext);
    static engine::Transform* getLimb(const engine::BipedRagdollReferences& references, Limb limb);
    static Limb getLimbForBone(engine::HumanBodyBones bone);
    static Limb convertIKEffectorToLimb(engine::FullBodyBipedEffector effector);
    // The object of the target of the first muscle of the group.
    static engine::GameObject* findLimbObject(engine::Ragdoll* puppet, engine::Muscle::Group group);
    // Appends the target object of every muscle of the group, in muscle order.
    static void findLimbObjects(engine::Ragdoll* puppet, engine::Muscle::Group group,
                                std::vector<engine::GameObject*>& objs);
    // The puppet behaviour beside the ragdoll: on the ragdoll's parent or at most two levels below it,
    // inactive ones included.
    static engine::PuppetBehaviour* getPuppetBehavior(engine::Ragdoll* target);

    // Tweens of the master weights from their current value, with the tween library's defaults, bound to
    // the ragdoll.
    static engine::TweenHandle DOMappingWeight(engine::Ragdoll* target, float endValue, float duration);
    static engine::TweenHandle DOPinWeight(engine::Ragdoll* target, float endValue, float duration);
    static engine::TweenHandle DOMuscleWeight(engine::Ragdoll* target, float endValue, float duration);
    // Moves (turns) the ragdoll's target root to the world position (rotation); `delay` is the tween's
    // duration.
    static void DOMoveTarget(engine::Ragdoll* target, engine::Vector3 position, float delay);
    static void DORotateTarget(engine::Ragdoll* target, engine::Quaternion rotation, float delay);
};
