/*
 * Drives the ragdoll weight customizations on a loaded test character and reads the outcome from
 * its ragdoll, `puppet`. A typical test sets starting weights, adds a customization, starts it
 * with `run` and steps time with `frames`, since the tweens need frames to progress. The frame
 * counts fit a step of about a sixtieth of a second, so 30 frames are about half a second. Master
 * weights on the puppet are kept apart from the `props` of its single muscles. The preset table is
 * checked separately on a plain customization object, without a character.
 */
#include "game/characters/customizations/RagdollWeightCustomizations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "game/characters/PuppetUtils.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/core/PrefabRefs.h"
#include "game/util/TransformUtils.h"
#include "tests/game/characters/customizations/LoadedCharacterSupport.h"

namespace {

using engine::Muscle;
using Preset = RagdollCharacterCustomization::CommonType;

class RagdollWeightCustomizationsTest : public chartest::LoadedCharacterTest {
  protected:
    // The argument order is mapping, pin, muscle, whereas `PresetCase` lists pin, weight, muscle.
    // Values are written straight to the puppet, so they hold at once and serve as the start of
    // the next tween.
    void setWeights(float mapping, float pin, float muscle) {
        puppet->mappingWeight = mapping;
        puppet->pinWeight = pin;
        puppet->muscleWeight = muscle;
    }
};

TEST_F(RagdollWeightCustomizationsTest, RagdollWeightsTweensEachWeightOfZeroOrMoreOverHalfASecond) {
    setWeights(1, 1, 1);
    // The customization runs with its fields untouched, and all three weights end at 0, so 0 is a
    // real target here and not a sign for "leave alone".
    run(add<RagdollWeightsCharacterCustomization>());
    // 14 frames are about 0.23 s of the 0.5 s fade. A weight that jumped to its target at once, or
    // that waited for the end, would fall outside the bounds below.
    frames(14);
    for (float w : {puppet->mappingWeight, puppet->pinWeight, puppet->muscleWeight}) {
        EXPECT_GT(w, 0.01f) << "still fading";
        EXPECT_LT(w, 0.99f);
    }
    // 34 frames in all, about 0.57 s, so the half second has passed.
    frames(20);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 0);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 0);

    // The first run left every weight at 0. Going back to 1 makes a weight that was skipped (1)
    // differ from one that was tweened to the untouched field's 0.
    setWeights(1, 1, 1);
    auto* some = add<RagdollWeightsCharacterCustomization>();
    some->weight = -1;
    some->pin = 0.4f;
    some->muscle = -1;
    run(some);
    frames(35);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1) << "-1 leaves the weight alone";
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0.4f);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 1);
}

struct PresetCase {
    Preset preset;
    // `weight` is the mapping weight. The three editor values differ from each other, so a kept
    // field can't be confused with one copied from its neighbour.
    float pin, weight, muscle;  // what the fields hold afterwards (editor values 0.11, 0.22, 0.33)
};

class RagdollPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(RagdollPresetTest, ThePresetWritesItsValuesAndKeepsTheEditorsWhereItHasNone) {
    RagdollCharacterCustomization c;
    // The editor values have to be in place before `applyCommonType`, which overwrites those the
    // preset defines and leaves the rest.
    c.commonType = GetParam().preset;
    c.pin = 0.11f;
    c.weight = 0.22f;
    c.muscle = 0.33f;
    c.applyCommonType();
    EXPECT_FLOAT_EQ(c.pin, GetParam().pin);
    EXPECT_FLOAT_EQ(c.weight, GetParam().weight);
    EXPECT_FLOAT_EQ(c.muscle, GetParam().muscle);
}

// An editor value in a row means the preset leaves that field alone. Walking writes pin 0.75 and
// weight 1 but keeps muscle 0.33, while LowMuscle writes pin 1 and muscle 0.5 but keeps weight
// 0.22.
INSTANTIATE_TEST_SUITE_P(Presets, RagdollPresetTest,
                         ::testing::Values(PresetCase{Preset::Custom, 0.11f, 0.22f, 0.33f},
                                           PresetCase{Preset::Disabled, 1, 0, 0.33f},
                                           PresetCase{Preset::Walking, 0.75f, 1, 0.33f},
                                           PresetCase{Preset::FullPin, 1, 1, 0.33f},
                                           PresetCase{Preset::IK, 0.501f, 1, 0.33f},
                                           PresetCase{Preset::IKWithMoreControl, 0.696f, 1, 0.173f},
                                           PresetCase{Preset::Unpinned, 0, 1, 0.33f},
                                           PresetCase{Preset::LowMuscle, 1, 0.22f, 0.5f},
                                           PresetCase{Preset::HalfWeight, 0.9f, 0.75f, 0.75f},
                                           PresetCase{Preset::SoftFullPin, 0.9f, 1, 0.8f},
                                           PresetCase{Preset::IKWithLowMuscle, 0.501f, 1, 0.5f}),
                         [](const ::testing::TestParamInfo<PresetCase>& info) {
                             // Names each case after its enum entry, so a failure shows the preset
                             // and not an index. GoogleTest needs these names to be unique, so two
                             // presets without an entry would clash on the fallback.
                             for (const auto& [value, name] : engine::EnumNames<Preset>::names())
                                 if (value == info.param.preset) return std::string(name);
                             return std::string("Unknown");
                         });

TEST_F(RagdollWeightCustomizationsTest, RagdollPresetTweensPinAndMappingOverItsDurationAndMuscleOnlyWhenSet) {
    // Mapping starts at 0 and pin at 1, away from Walking's 1 and 0.75, so both have a distance to
    // travel. Muscle starts at 0.6 to show that it isn't pulled to 0.
    setWeights(0, 1, 0.6f);
    auto* walking = add<RagdollCharacterCustomization>();
    walking->commonType = Preset::Walking;  // muscle stays the editor's 0
    walking->duration = 1;
    run(walking);
    frames(1);  // the task's first wait ends
    // With the frame above this makes 30, about 0.5 s of the 1 s duration. The bounds are wide, so
    // the check doesn't depend on an exact easing curve.
    frames(29);
    EXPECT_GT(puppet->mappingWeight, 0.2f);
    EXPECT_LT(puppet->mappingWeight, 0.95f) << "half-way through the second";
    // 65 frames in all, about 1.08 s, just past the duration.
    frames(35);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0.75f);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 0.6f) << "a muscle of 0 leaves the muscle weight alone";

    // The zero rule differs by field: a pin of 0 is a target and takes the weight from 0.75 to 0,
    // while a muscle of 0 means no change. Here muscle is 0.2, so it moves from 0.6.
    auto* custom = add<RagdollCharacterCustomization>();  // Custom with pin 0 still tweens the pin
    custom->weight = 0.5f;
    custom->muscle = 0.2f;
    run(custom);
    frames(40);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 0.5f);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 0.2f);
}

TEST_F(RagdollWeightCustomizationsTest, RagdollPresetWaitsItsDelayAndThenItsMappingDelay) {
    setWeights(0, 0, 1);
    auto* delayed = add<RagdollCharacterCustomization>();
    delayed->commonType = Preset::FullPin;
    delayed->delay = 0.5f;
    delayed->delayMappingWeight = 0.5f;
    delayed->duration = 0.25f;
    run(delayed);
    // The delays run one after the other. 25 frames are about 0.42 s, inside the first 0.5 s. At
    // 50 frames, about 0.83 s, the pin has finished (0.5 + 0.25 = 0.75 s), but mapping can't start
    // before 1 s. The 90 frames at the end, about 1.5 s, cover both tweens.
    frames(25);
    EXPECT_EQ(puppet->pinWeight, 0) << "still within the delay";
    frames(25);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 1);
    EXPECT_EQ(puppet->mappingWeight, 0) << "the mapping weight waits its own delay";
    frames(40);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1);
}

TEST_F(RagdollWeightCustomizationsTest, RealignPutsTheRagdollBackOnItsPoseThroughAKinematicSpell) {
    auto* realigning = add<RagdollCharacterCustomization>();
    realigning->commonType = Preset::FullPin;
    realigning->realign = true;
    run(realigning);
    // Counts the frames that end in Kinematic without fixing where in the ten they fall. The
    // puppet has to be back in Active by the last one.
    int kinematic = 0;
    for (int frame = 0; frame < 10; ++frame) {
        frames(1);
        if (puppet->mode() == engine::Ragdoll::Mode::Kinematic) ++kinematic;
    }
    EXPECT_EQ(kinematic, 3);
    EXPECT_EQ(puppet->mode(), engine::Ragdoll::Mode::Active);
    // `RealignPuppet` is looked up on the customization's own object, and no such component may
    // remain there once the spell is over.
    EXPECT_EQ(realigning->gameObject().getComponent<RealignPuppet>(), nullptr) << "it removed itself";
}

TEST_F(RagdollWeightCustomizationsTest, MuscleWeightsOfBonesGroupsAndUnpinning) {
    // This customization writes `props.mappingWeight` of single muscles, not the puppet's master
    // weight. The missing neck stands in the middle of the list, so the right foot shows that the
    // loop carries on after it.
    auto* bones = add<SetPuppetMuscleWeightCharacterCustomization>();
    bones->bones = {engine::HumanBodyBones::LeftHand, engine::HumanBodyBones::Neck,
                    engine::HumanBodyBones::RightFoot};
    bones->weight = 0.3f;
    run(bones);
    EXPECT_EQ(log.count("Cannot find muscle for bone: Neck"), 1u) << "the rig has no neck";
    EXPECT_FLOAT_EQ(PuppetUtils::getBoneMuscle(puppet, engine::HumanBodyBones::LeftHand)->props.mappingWeight,
                    0.3f);
    EXPECT_FLOAT_EQ(
        PuppetUtils::getBoneMuscle(puppet, engine::HumanBodyBones::RightFoot)->props.mappingWeight, 0.3f)
        << "the bones after the missing one are still set";
    EXPECT_FLOAT_EQ(PuppetUtils::getBoneMuscle(puppet, engine::HumanBodyBones::Head)->props.mappingWeight, 1);

    auto* group = add<SetMuscleWeightCharacterCustomization>();
    group->group = Muscle::Group::Arm;
    group->mappingWeight = 0.1f;
    group->pinWeight = 0.2f;
    group->muscleWeight = 0.3f;
    run(group);
    // Unpinning runs after the arm group was set. The arms have to keep their pin of 0.2, which
    // shows that unpinning touches the hips, leg and foot groups and not the whole puppet.
    run(add<UnpinPuppetMusclesCharacterCustomization>());
    int arms = 0;
    for (const Muscle& m : puppet->muscles) {
        const bool unpinned = m.props.group == Muscle::Group::Hips || m.props.group == Muscle::Group::Leg ||
                              m.props.group == Muscle::Group::Foot;
        if (m.props.group == Muscle::Group::Arm) {
            ++arms;
            EXPECT_FLOAT_EQ(m.props.mappingWeight, 0.1f);
            EXPECT_FLOAT_EQ(m.props.pinWeight, 0.2f);
            EXPECT_FLOAT_EQ(m.props.muscleWeight, 0.3f);
        } else {
            // The mapping weight isn't compared in this branch, because the first customization
            // already left 0.3 on some of these muscles, such as the right foot.
            EXPECT_FLOAT_EQ(m.props.pinWeight, unpinned ? 0 : 1) << m.target->gameObject().name();
            EXPECT_FLOAT_EQ(m.props.muscleWeight, 1);
        }
    }
    // Without this count the arm checks would pass unnoticed if no muscle belonged to the group.
    EXPECT_EQ(arms, 4);
}

TEST_F(RagdollWeightCustomizationsTest, MastersKinematicFlagsAndMasses) {
    auto* pin = add<SetPinWeightCharacterCustomization>();
    pin->pinWeight = 0.4f;
    pin->muscleWeight = 0.6f;
    run(pin);
    EXPECT_FLOAT_EQ(puppet->pinWeight, 0.4f);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 0.6f);

    // The masses are recorded before scaling, as the result is relative: a body of mass 3 has to
    // end at 6. The list is matched by index, so the muscles must keep their order and number.
    std::vector<float> masses;
    for (const Muscle& m : puppet->muscles) {
        masses.push_back(m.rigidbody->mass());
        // Every body is made kinematic first, so that the reset has a flag to clear.
        m.rigidbody->setIsKinematic(true);
    }
    auto* scale = add<ScaleMassCharacterCustomization>();
    scale->scale = 2;
    run(scale);
    run(add<ResetPuppetKinematicCharacterCustomization>());
    for (size_t i = 0; i < puppet->muscles.size(); ++i) {
        EXPECT_FLOAT_EQ(puppet->muscles[i].rigidbody->mass(), masses[i] * 2);
        EXPECT_FALSE(puppet->muscles[i].rigidbody->isKinematic());
    }
}

TEST_F(RagdollWeightCustomizationsTest, BalancingUnpinningPutsThePuppetBehaviourOnlyUnderAnEmptyBehaviours) {
    // The template stays registered while this object lives, so it has to outlast both runs. Its
    // path must equal the one given to `PrefabRefs` below, or the reference wouldn't lead to it.
    gametest::ScopedTemplate behaviourTemplate{
        "tests/characters/puppet_behaviour", [](engine::GameObject& root) {
            root.setName("PuppetBehaviour");
            root.addComponent<engine::PuppetBehaviour>()->deactivated = true;
            root.setActive(false);
        }};
    auto* refs = engine::GameObject::create("Refs")->addComponent<PrefabRefs>();
    refs->puppetBehavior = PrefabRefs::Template("tests/characters/puppet_behaviour");
    frames(1);
    engine::Transform* behaviours =
        TransformUtils::find<engine::Transform>(&p->getCharacter()->transform(), "Behaviours", 5);
    ASSERT_NE(behaviours, nullptr);
    // An empty `Behaviours` is the precondition for the first run, and it makes the count of 1
    // afterwards proof that the customization added the child.
    ASSERT_EQ(behaviours->childCount(), 0);
    run(add<RagdollBalancingUnpinningCustomization>());
    ASSERT_EQ(behaviours->childCount(), 1) << "the character beside the placeholder is found too";
    EXPECT_NE(behaviours->getChild(0)->gameObject().getComponent<engine::PuppetBehaviour>(), nullptr);
    // The same customization again, now with a child present: the count must stay at 1, so
    // repeated runs don't pile up behaviours.
    run(add<RagdollBalancingUnpinningCustomization>());
    EXPECT_EQ(behaviours->childCount(), 1) << "a Behaviours with a child gets nothing";
}

}  // namespace
