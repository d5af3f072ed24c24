// The customizations that set up a character's ragdoll when its level has loaded: its master weights
// (mapping, pin, muscle), the weights of single muscles or groups, kinematic flags, masses and the puppet
// behaviour. With them one character model is made stiff, floppy, IK-driven, half physical or fully
// animated in a level. None keeps or stops the tweens it starts.
#pragma once

#include <vector>

#include "engine/animation/avatar.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/field_codec.h"
#include "engine/task/task.h"
#include "game/characters/customizations/CharacterCustomization.h"

// Tweens each master weight whose value is 0 or more to it over 0.5 s; a negative value leaves that weight.
class RagdollWeightsCharacterCustomization : public CharacterCustomization {
    PP_TYPE(RagdollWeightsCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kDuration = 0.5f;
    float pin = 0;
    float weight = 0;
    float muscle = 0;

    static void describe(engine::TypeBuilder<RagdollWeightsCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// After `delay` seconds (at least a frame) writes its preset into pin, weight and muscle, then tweens the
// mapping weight to `weight` (after a further delayMappingWeight seconds when that is set), the pin weight
// to `pin` and, unless `muscle` is 0, the muscle weight to `muscle`, each over `duration`. With `realign`
// it first puts the ragdoll back on the animated pose.
class RagdollCharacterCustomization : public CharacterCustomization {
    PP_TYPE(RagdollCharacterCustomization, CharacterCustomization)
  public:
    enum class CommonType {
        Custom,
        Disabled,
        Walking,
        FullPin,
        IK,
        IKWithMoreControl,
        Unpinned,
        LowMuscle,
        HalfWeight,
        SoftFullPin,
        IKWithLowMuscle
    };
    CommonType commonType = CommonType::Custom;
    float pin = 0;
    float weight = 0;
    float muscle = 0;
    float delay = 0;
    float duration = 0.5f;
    bool realign = false;
    float delayMappingWeight = 0;

    static void describe(engine::TypeBuilder<RagdollCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // Writes the preset's values into pin, weight and muscle (Custom writes none).
    void applyCommonType();

  private:
    engine::Task doCustomize();
};

// Sets the master pin and muscle weights at once.
class SetPinWeightCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetPinWeightCharacterCustomization, CharacterCustomization)
  public:
    float pinWeight = 1;
    float muscleWeight = 1;

    static void describe(engine::TypeBuilder<SetPinWeightCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Sets the own mapping, pin and muscle weights of every muscle of `group`.
class SetMuscleWeightCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetMuscleWeightCharacterCustomization, CharacterCustomization)
  public:
    engine::Muscle::Group group = engine::Muscle::Group::Foot;
    float mappingWeight = 1;
    float pinWeight = 1;
    float muscleWeight = 1;

    static void describe(engine::TypeBuilder<SetMuscleWeightCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Sets the own mapping weight of the muscle of each bone of `bones`; a bone without a muscle logs
// "Cannot find muscle for bone: <bone>" once and is passed over.
class SetPuppetMuscleWeightCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetPuppetMuscleWeightCharacterCustomization, CharacterCustomization)
  public:
    std::vector<engine::HumanBodyBones> bones;
    float weight = 0;

    static void describe(engine::TypeBuilder<SetPuppetMuscleWeightCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Zeroes the own pin weight of the Hips, Leg, Foot, Tail and Prop muscles (all but Arm, Head, Hand, Spine).
class UnpinPuppetMusclesCharacterCustomization : public CharacterCustomization {
    PP_TYPE(UnpinPuppetMusclesCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;
};

// Makes every muscle's body non-kinematic.
class ResetPuppetKinematicCharacterCustomization : public CharacterCustomization {
    PP_TYPE(ResetPuppetKinematicCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;
};

// Multiplies the mass of every body on active objects up to 5 levels below the ragdoll's object.
class ScaleMassCharacterCustomization : public CharacterCustomization {
    PP_TYPE(ScaleMassCharacterCustomization, CharacterCustomization)
  public:
    float scale = 1;

    static void describe(engine::TypeBuilder<ScaleMassCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Puts the shared puppet behaviour under an empty "Behaviours" object up to 5 levels below itself.
class RagdollBalancingUnpinningCustomization : public CharacterCustomization {
    PP_TYPE(RagdollBalancingUnpinningCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;
};

PP_ENUM(RagdollCharacterCustomization::CommonType,
        {RagdollCharacterCustomization::CommonType::Custom, "Custom"},
        {RagdollCharacterCustomization::CommonType::Disabled, "Disabled"},
        {RagdollCharacterCustomization::CommonType::Walking, "Walking"},
        {RagdollCharacterCustomization::CommonType::FullPin, "FullPin"},
        {RagdollCharacterCustomization::CommonType::IK, "IK"},
        {RagdollCharacterCustomization::CommonType::IKWithMoreControl, "IKWithMoreControl"},
        {RagdollCharacterCustomization::CommonType::Unpinned, "Unpinned"},
        {RagdollCharacterCustomization::CommonType::LowMuscle, "LowMuscle"},
        {RagdollCharacterCustomization::CommonType::HalfWeight, "HalfWeight"},
        {RagdollCharacterCustomization::CommonType::SoftFullPin, "SoftFullPin"},
        {RagdollCharacterCustomization::CommonType::IKWithLowMuscle, "IKWithLowMuscle"})
