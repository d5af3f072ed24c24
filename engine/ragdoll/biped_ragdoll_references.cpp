/*
 * Keeps the bones of a biped in one fixed index order and fills them from an animator's avatar.
 * The index is what ties things together: all(), kHumanBones and the slots in fromAvatar() must
 * list the bones alike, and PuppetMaster::setUpBiped uses the same index for its tables of
 * parents, children, masses and groups. Changing the order in one place alone would pair bones
 * with the wrong data.
 */
#include "engine/ragdoll/biped_ragdoll_references.h"

#include "engine/animation/animator.h"

namespace engine {

namespace {

// Entry 0 is LastBone because the root is no humanoid bone. The array size fixes the count, but a
// swapped pair would still compile.
constexpr HumanBodyBones kHumanBones[BipedRagdollReferences::kCount] = {
    HumanBodyBones::LastBone,      HumanBodyBones::Hips,      HumanBodyBones::Spine,
    HumanBodyBones::Chest,         HumanBodyBones::Head,      HumanBodyBones::LeftUpperLeg,
    HumanBodyBones::LeftLowerLeg,  HumanBodyBones::LeftFoot,  HumanBodyBones::RightUpperLeg,
    HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot, HumanBodyBones::LeftUpperArm,
    HumanBodyBones::LeftLowerArm,  HumanBodyBones::LeftHand,  HumanBodyBones::RightUpperArm,
    HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand,
};

}  // namespace

// Unset references come out as null in their place, so the index of the other bones does not
// shift. Callers must test each entry.
std::array<Transform*, BipedRagdollReferences::kCount> BipedRagdollReferences::all() const {
    return {root.get(),          hips.get(),          spine.get(),         chest.get(),
            head.get(),          leftUpperLeg.get(),  leftLowerLeg.get(),  leftFoot.get(),
            rightUpperLeg.get(), rightLowerLeg.get(), rightFoot.get(),     leftUpperArm.get(),
            leftLowerArm.get(),  leftHand.get(),      rightUpperArm.get(), rightLowerArm.get(),
            rightHand.get()};
}

// An index outside 0 to 16 gives LastBone, the same answer as for the root: 3 gives Chest, 17
// gives LastBone.
HumanBodyBones BipedRagdollReferences::humanBoneAt(int index) {
    return index >= 0 && index < kCount ? kHumanBones[index] : HumanBodyBones::LastBone;
}

BipedRagdollReferences BipedRagdollReferences::fromAvatar(const Animator& a) {
    BipedRagdollReferences r;
    r.root = &a.transform();
    // Pointers to the members of r, so that the loop can fill them by index. They are valid only
    // while r lives in this function.
    Handle<Transform>* slots[kCount] = {
        &r.root,         &r.hips,     &r.spine,         &r.chest,         &r.head,      &r.leftUpperLeg,
        &r.leftLowerLeg, &r.leftFoot, &r.rightUpperLeg, &r.rightLowerLeg, &r.rightFoot, &r.leftUpperArm,
        &r.leftLowerArm, &r.leftHand, &r.rightUpperArm, &r.rightLowerArm, &r.rightHand};
    // Starts at 1 to keep the root set above; entry 0 would ask the animator for LastBone.
    for (int i = 1; i < kCount; ++i)
        *slots[i] = a.getBoneTransform(kHumanBones[i]);
    return r;
}

void BipedRagdollReferences::describe(StructBuilder<BipedRagdollReferences>& b) {
    b.field("root", &BipedRagdollReferences::root)
        .field("hips", &BipedRagdollReferences::hips)
        .field("spine", &BipedRagdollReferences::spine)
        .field("chest", &BipedRagdollReferences::chest)
        .field("head", &BipedRagdollReferences::head)
        .field("leftUpperLeg", &BipedRagdollReferences::leftUpperLeg)
        .field("leftLowerLeg", &BipedRagdollReferences::leftLowerLeg)
        .field("leftFoot", &BipedRagdollReferences::leftFoot)
        .field("rightUpperLeg", &BipedRagdollReferences::rightUpperLeg)
        .field("rightLowerLeg", &BipedRagdollReferences::rightLowerLeg)
        .field("rightFoot", &BipedRagdollReferences::rightFoot)
        .field("leftUpperArm", &BipedRagdollReferences::leftUpperArm)
        .field("leftLowerArm", &BipedRagdollReferences::leftLowerArm)
        .field("leftHand", &BipedRagdollReferences::leftHand)
        .field("rightUpperArm", &BipedRagdollReferences::rightUpperArm)
        .field("rightLowerArm", &BipedRagdollReferences::rightLowerArm)
        .field("rightHand", &BipedRagdollReferences::rightHand);
}

void HumanoidRagdollBuilder::describe(TypeBuilder<HumanoidRagdollBuilder>& t) {
    t.field("references", &HumanoidRagdollBuilder::references);
}

}  // namespace engine

PP_TYPE_IMPL(engine::HumanoidRagdollBuilder)
