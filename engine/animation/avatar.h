// Humanoid avatars: which bone of a rig plays which humanoid part. An animator with a humanoid avatar
// answers getBoneTransform(HumanBodyBones) by looking the mapped bone name up below its object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

// The humanoid bone identifiers; LastBone (55) stands for no bone.
enum class HumanBodyBones {
    // Values run on from 0 without gaps, and humanBodyBoneName uses them as table positions.
    // Inserting or reordering an entry shifts all later values.
    Hips = 0,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    // Paired body parts put left directly before right, so the right side is the left value plus
    // 1: LeftShoulder is 11, RightShoulder 12. The fingers below do not follow this pattern.
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    // Finger joints start at 24: thumb, index, middle, ring, little, with proximal, intermediate
    // and distal for each. A left joint is 24 + 3 × finger + joint, so the ring finger (3) and its
    // intermediate joint (1) give 34.
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    // The right hand repeats the left hand's order 15 values later: LeftRingIntermediate is 34,
    // RightRingIntermediate 49.
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    // Stands after the fingers at 54, not beside Chest (8), so numeric order does not follow the
    // body's hierarchy.
    UpperChest,
    // Doubles as the count of real bones, so a loop over them runs from 0 while below this value.
    // A new bone has to go before it.
    LastBone,
};

// The enumeration's value name ("LeftUpperArm"); "LastBone" for 55 and above, and for negative values.
const char* humanBodyBoneName(HumanBodyBones bone);

// One entry of an avatar's mapping. It holds the rig bone by name only, so the same avatar can
// serve several objects whose bones share those names.
struct HumanBone {
    // An entry left at this default maps none of the real bones.
    HumanBodyBones humanBone = HumanBodyBones::LastBone;
    std::string boneName;  // the rig bone's object name

    static void describe(StructBuilder<HumanBone>& b);
};

// The mapping is a plain list that can be edited directly or through setBone. Bones without an
// entry are simply unmapped; nothing here requires a complete set.
class Avatar : public DataAsset {
    PP_TYPE(Avatar, DataAsset)
  public:
    static void describe(TypeBuilder<Avatar>& t);
    Avatar() = default;

    // Set separately from the mapping: setBone does not turn it on and boneName does not test it.
    // An Animator's getBoneTransform needs it on as well as a mapped name.
    bool isHuman = false;
    // Order matters only for duplicates, which direct edits can create: boneName reads the first
    // entry for a bone and setBone rewrites that same one, so later duplicates have no effect on
    // either.
    std::vector<HumanBone> human;

    // The rig bone name of a humanoid bone; empty when unmapped.
    std::string_view boneName(HumanBodyBones bone) const;
    // Replaces the name when the bone has an entry, else appends one, so mapping through this
    // method alone keeps one entry per bone. An empty name leaves the entry in place but reads
    // back like an unmapped bone. A view from an earlier boneName call should not be kept across
    // this, as the text it points to may change or move.
    void setBone(HumanBodyBones bone, std::string boneName);
};

}  // namespace engine

// Entries must stay in the enum's order, one per value: humanBodyBoneName takes the entry at the
// bone's number without comparing the value stored there. Swapping two lines would swap the names
// it returns.
PP_ENUM(engine::HumanBodyBones, {engine::HumanBodyBones::Hips, "Hips"},
        {engine::HumanBodyBones::LeftUpperLeg, "LeftUpperLeg"},
        {engine::HumanBodyBones::RightUpperLeg, "RightUpperLeg"},
        {engine::HumanBodyBones::LeftLowerLeg, "LeftLowerLeg"},
        {engine::HumanBodyBones::RightLowerLeg, "RightLowerLeg"},
        {engine::HumanBodyBones::LeftFoot, "LeftFoot"}, {engine::HumanBodyBones::RightFoot, "RightFoot"},
        {engine::HumanBodyBones::Spine, "Spine"}, {engine::HumanBodyBones::Chest, "Chest"},
        {engine::HumanBodyBones::Neck, "Neck"}, {engine::HumanBodyBones::Head, "Head"},
        {engine::HumanBodyBones::LeftShoulder, "LeftShoulder"},
        {engine::HumanBodyBones::RightShoulder, "RightShoulder"},
        {engine::HumanBodyBones::LeftUpperArm, "LeftUpperArm"},
        {engine::HumanBodyBones::RightUpperArm, "RightUpperArm"},
        {engine::HumanBodyBones::LeftLowerArm, "LeftLowerArm"},
        {engine::HumanBodyBones::RightLowerArm, "RightLowerArm"},
        {engine::HumanBodyBones::LeftHand, "LeftHand"}, {engine::HumanBodyBones::RightHand, "RightHand"},
        {engine::HumanBodyBones::LeftToes, "LeftToes"}, {engine::HumanBodyBones::RightToes, "RightToes"},
        {engine::HumanBodyBones::LeftEye, "LeftEye"}, {engine::HumanBodyBones::RightEye, "RightEye"},
        {engine::HumanBodyBones::Jaw, "Jaw"},
        {engine::HumanBodyBones::LeftThumbProximal, "LeftThumbProximal"},
        {engine::HumanBodyBones::LeftThumbIntermediate, "LeftThumbIntermediate"},
        {engine::HumanBodyBones::LeftThumbDistal, "LeftThumbDistal"},
        {engine::HumanBodyBones::LeftIndexProximal, "LeftIndexProximal"},
        {engine::HumanBodyBones::LeftIndexIntermediate, "LeftIndexIntermediate"},
        {engine::HumanBodyBones::LeftIndexDistal, "LeftIndexDistal"},
        {engine::HumanBodyBones::LeftMiddleProximal, "LeftMiddleProximal"},
        {engine::HumanBodyBones::LeftMiddleIntermediate, "LeftMiddleIntermediate"},
        {engine::HumanBodyBones::LeftMiddleDistal, "LeftMiddleDistal"},
        {engine::HumanBodyBones::LeftRingProximal, "LeftRingProximal"},
        {engine::HumanBodyBones::LeftRingIntermediate, "LeftRingIntermediate"},
        {engine::HumanBodyBones::LeftRingDistal, "LeftRingDistal"},
        {engine::HumanBodyBones::LeftLittleProximal, "LeftLittleProximal"},
        {engine::HumanBodyBones::LeftLittleIntermediate, "LeftLittleIntermediate"},
        {engine::HumanBodyBones::LeftLittleDistal, "LeftLittleDistal"},
        {engine::HumanBodyBones::RightThumbProximal, "RightThumbProximal"},
        {engine::HumanBodyBones::RightThumbIntermediate, "RightThumbIntermediate"},
        {engine::HumanBodyBones::RightThumbDistal, "RightThumbDistal"},
        {engine::HumanBodyBones::RightIndexProximal, "RightIndexProximal"},
        {engine::HumanBodyBones::RightIndexIntermediate, "RightIndexIntermediate"},
        {engine::HumanBodyBones::RightIndexDistal, "RightIndexDistal"},
        {engine::HumanBodyBones::RightMiddleProximal, "RightMiddleProximal"},
        {engine::HumanBodyBones::RightMiddleIntermediate, "RightMiddleIntermediate"},
        {engine::HumanBodyBones::RightMiddleDistal, "RightMiddleDistal"},
        {engine::HumanBodyBones::RightRingProximal, "RightRingProximal"},
        {engine::HumanBodyBones::RightRingIntermediate, "RightRingIntermediate"},
        {engine::HumanBodyBones::RightRingDistal, "RightRingDistal"},
        {engine::HumanBodyBones::RightLittleProximal, "RightLittleProximal"},
        {engine::HumanBodyBones::RightLittleIntermediate, "RightLittleIntermediate"},
        {engine::HumanBodyBones::RightLittleDistal, "RightLittleDistal"},
        {engine::HumanBodyBones::UpperChest, "UpperChest"}, {engine::HumanBodyBones::LastBone, "LastBone"})
