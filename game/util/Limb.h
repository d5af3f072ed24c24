// The body parts of a character as the game names them: the vocabulary shared by the guide points, the
// character code and the pedestrians, next to the IK effectors and the humanoid bones (see IKUtils).
#pragma once

#include "engine/scene/field_codec.h"

enum class Limb {
    Root = 0,
    Hips = 1,
    Spine = 2,
    Chest = 3,
    Head = 4,
    LeftUpperLeg = 5,
    LeftLowerLeg = 6,
    LeftFoot = 7,
    RightUpperLeg = 8,
    RightLowerLeg = 9,
    RightFoot = 10,
    LeftUpperArm = 11,
    LeftLowerArm = 12,
    LeftHand = 13,
    RightUpperArm = 14,
    RightLowerArm = 15,
    RightHand = 16,
    None = 17,
};

PP_ENUM(Limb, {Limb::Root, "Root"}, {Limb::Hips, "Hips"}, {Limb::Spine, "Spine"}, {Limb::Chest, "Chest"},
        {Limb::Head, "Head"}, {Limb::LeftUpperLeg, "LeftUpperLeg"}, {Limb::LeftLowerLeg, "LeftLowerLeg"},
        {Limb::LeftFoot, "LeftFoot"}, {Limb::RightUpperLeg, "RightUpperLeg"},
        {Limb::RightLowerLeg, "RightLowerLeg"}, {Limb::RightFoot, "RightFoot"},
        {Limb::LeftUpperArm, "LeftUpperArm"}, {Limb::LeftLowerArm, "LeftLowerArm"},
        {Limb::LeftHand, "LeftHand"}, {Limb::RightUpperArm, "RightUpperArm"},
        {Limb::RightLowerArm, "RightLowerArm"}, {Limb::RightHand, "RightHand"}, {Limb::None, "None"})
