// Tools for building one character from another: the bone mappers copy the bone assignment of a
// full-body IK rig (FullBodyIKBoneMapper) or of a ragdoll builder (RagdollBoneMapper) by bone names.
// mapFromIk reads the names of the source's bones into the name fields; applyToIk gives the target the
// first object of each name (exact, case-sensitive, inactive objects included) at most 20 levels below
// the target component's object, none where no object has the name. Nothing calls them during play.
#pragma once

#include <string>
#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/ragdoll/biped_ragdoll_references.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class FullBodyIKBoneMapper : public engine::Behaviour {
    PP_TYPE(FullBodyIKBoneMapper, engine::Behaviour)
  public:
    static constexpr int kSearchDepth = 20;

    engine::Handle<engine::FullBodyIK> sourceIk, targetIk;
    std::string root, pelvis;
    std::string leftThigh, leftCalf, leftFoot;
    std::string rightThigh, rightCalf, rightFoot;
    std::string leftUpperArm, leftForearm, leftHand;
    std::string rightUpperArm, rightForearm, rightHand;
    std::string head;
    std::vector<std::string> spine, eyes;

    static void describe(engine::TypeBuilder<FullBodyIKBoneMapper>& t);
    void mapFromIk();
    void applyToIk();
    // The first transform named `name` at most 20 levels below the target rig's object; none for an
    // empty name or without a target.
    engine::Transform* findBoneByName(const std::string& name) const;
};

class RagdollBoneMapper : public engine::Behaviour {
    PP_TYPE(RagdollBoneMapper, engine::Behaviour)
  public:
    static constexpr int kSearchDepth = 20;

    engine::Handle<engine::HumanoidRagdollBuilder> sourceRagdoll, targetRagdoll;
    std::string root, hips, spine, chest, head;
    std::string leftUpperLeg, leftLowerLeg, leftFoot;
    std::string rightUpperLeg, rightLowerLeg, rightFoot;
    std::string leftUpperArm, leftLowerArm, leftHand;
    std::string rightUpperArm, rightLowerArm, rightHand;

    static void describe(engine::TypeBuilder<RagdollBoneMapper>& t);
    void mapFromIk();
    // Replaces all seventeen references of the target at once.
    void applyToIk();
    engine::Transform* findBoneByName(const std::string& name) const;
};
