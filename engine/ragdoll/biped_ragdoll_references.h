// The seventeen bones a biped ragdoll is built on, in this order: root, hips, spine, chest, head, left and
// right upper leg, lower leg and foot, left and right upper arm, lower arm and hand. Any may be missing
// (a missing chest is bridged by the spine, a missing spine by the hips).
#pragma once

#include <array>
#include <vector>

#include "engine/animation/avatar.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class Animator;

struct BipedRagdollReferences {
    Handle<Transform> root, hips, spine, chest, head;
    Handle<Transform> leftUpperLeg, leftLowerLeg, leftFoot;
    Handle<Transform> rightUpperLeg, rightLowerLeg, rightFoot;
    Handle<Transform> leftUpperArm, leftLowerArm, leftHand;
    Handle<Transform> rightUpperArm, rightLowerArm, rightHand;

    static constexpr int kCount = 17;
    // The references in the order above.
    std::array<Transform*, kCount> all() const;
    // The humanoid bone each reference stands for (LastBone for the root).
    static HumanBodyBones humanBoneAt(int index);
    // From an animator's humanoid avatar; the root is the animator's own object.
    static BipedRagdollReferences fromAvatar(const Animator& animator);
    // Root and hips set.
    bool isValid() const { return root.get() && hips.get(); }

    static void describe(StructBuilder<BipedRagdollReferences>& b);
};

// The editor component that holds the references a ragdoll is built from (see Ragdoll::setUpBiped).
class HumanoidRagdollBuilder : public Behaviour {
    PP_TYPE(HumanoidRagdollBuilder, Behaviour)
  public:
    static void describe(TypeBuilder<HumanoidRagdollBuilder>& t);
    HumanoidRagdollBuilder() = default;
    BipedRagdollReferences references;
};

}  // namespace engine
