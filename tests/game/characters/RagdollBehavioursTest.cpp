/*
 * Runs the ragdoll components on the RigTest rig and watches what they do to the ragdoll's mode,
 * weights and muscle settings frame by frame. A test creates a component, fills in its fields and
 * then starts it, either with forceInitialize or by activating an object that was created
 * inactive. After that modesOver advances the engine and samples the mode, and count turns the
 * samples into a number of frames. The order matters, because a component started before its
 * fields are set would run with its defaults.
 */
#include "game/characters/RagdollBehaviours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/characters/CharacterTestSupport.h"

namespace {

using Mode = engine::Ragdoll::Mode;
using PuppetState = engine::PuppetBehaviour::State;

class RagdollBehavioursTest : public chartest::RigTest {
  protected:
    // The ragdoll's mode after each of `n` frames.
    std::vector<Mode> modesOver(int n) {
        std::vector<Mode> modes;
        for (int i = 0; i < n; ++i) {
            // The sample is taken after the frame has run, so a mode that is set and reset within
            // a single frame does not show up.
            frames(1);
            modes.push_back(puppet->mode());
        }
        return modes;
    }
    static int count(const std::vector<Mode>& modes, Mode mode) {
        return int(std::count(modes.begin(), modes.end(), mode));
    }
    SetRagdollMappingWeight* mappingWeight(float weight, bool setKinematic) {
        // Callers still have to call forceInitialize after changing further fields. The name
        // "Fade" is also used by a test to find the object again.
        auto* behaviour = engine::GameObject::create("Fade")->addComponent<SetRagdollMappingWeight>();
        behaviour->puppet = puppet;
        behaviour->mappingWeight = weight;
        behaviour->setKinematic = setKinematic;
        return behaviour;
    }
};

TEST_F(RagdollBehavioursTest, AFadeOfTheMappingWeightToZeroEndsWithOneKinematicFrame) {
    frames(2);
    mappingWeight(0, false)->forceInitialize();
    // Sixty frames make a second here, so 45 frames are 0.75 s: about 30 for the fade, and the
    // rest for the kinematic frame and the return to Active.
    const std::vector<Mode> modes = modesOver(45);
    EXPECT_NEAR(puppet->mappingWeight, 0, 1e-4f);
    EXPECT_EQ(count(modes, Mode::Kinematic), 1);
    EXPECT_EQ(modes.back(), Mode::Active);
    EXPECT_EQ(modes.front(), Mode::Active) << "the calming waits for the end of the 0.5 s fade";
}

TEST_F(RagdollBehavioursTest, WithSetKinematicTheRagdollStaysKinematicWhateverTheWeight) {
    frames(2);
    // A target of 0.5 would not calm the ragdoll by itself, so the kinematic mode at the end can
    // come only from setKinematic.
    mappingWeight(0.5f, true)->forceInitialize();
    modesOver(45);
    EXPECT_NEAR(puppet->mappingWeight, 0.5f, 1e-4f);
    EXPECT_EQ(puppet->mode(), Mode::Kinematic);
}

TEST_F(RagdollBehavioursTest, ARagdollThatIsNotActiveKeepsItsModeAndAFadeToANonZeroWeightNeverCalms) {
    frames(2);
    puppet->setMode(Mode::Kinematic);
    // With no duration the fade is over at once, so five frames are enough to show that its end
    // does not switch a kinematic ragdoll to Active.
    mappingWeight(0, false)->duration = 0;
    engine::GameObject::find("Fade")->getComponent<SetRagdollMappingWeight>()->forceInitialize();
    EXPECT_EQ(count(modesOver(5), Mode::Active), 0);

    puppet->setMode(Mode::Active);
    // The mode is Active again, so only the non-zero target of 0.3 can be what keeps the kinematic
    // frame away.
    mappingWeight(0.3f, false)->forceInitialize();
    EXPECT_EQ(count(modesOver(45), Mode::Kinematic), 0);
}

TEST_F(RagdollBehavioursTest, RealignPuppetHoldsKinematicForThreeFramesThenRemovesItself) {
    frames(2);
    for (bool extra : {false, true}) {
        auto* realign = engine::GameObject::create("Realign")->addComponent<RealignPuppet>();
        realign->character = root;
        realign->waitForExtraFrame = extra;
        // The component removes itself during the frames below, which would leave the raw pointer
        // dangling. The handle reads as null once its object is gone.
        engine::Handle<RealignPuppet> handle(realign);
        realign->forceInitialize();
        EXPECT_EQ(puppet->mode(), Mode::Active) << "it waits a frame first";
        // The short run needs 1 waiting and 3 kinematic frames, 4 of the 6. The long one adds a
        // second of 60 frames, 64 of the 70, so both end with the ragdoll Active again.
        const std::vector<Mode> modes = modesOver(extra ? 70 : 6);
        const int kinematic = count(modes, Mode::Kinematic);
        if (extra)
            EXPECT_NEAR(kinematic, 3 + 60, 1) << "three frames and a second";
        else
            EXPECT_EQ(kinematic, 3);
        EXPECT_EQ(modes.back(), Mode::Active);
        EXPECT_FALSE(handle.get()) << "removed when done";
    }
}

TEST_F(RagdollBehavioursTest, RealignPuppetWithoutARagdollChangesNothing) {
    auto* realign = engine::GameObject::create("Realign")->addComponent<RealignPuppet>();
    // This object has no ragdoll to be found from it, while the rig's ragdoll is still in the
    // scene and must be left alone.
    realign->character = engine::GameObject::create("Nobody");
    realign->forceInitialize();
    EXPECT_EQ(count(modesOver(6), Mode::Kinematic), 0);
}

TEST_F(RagdollBehavioursTest, TriggerOnPuppetStateFiresOnEachEntryOrOnce) {
    engine::GameObject* holder = engine::GameObject::create("Holder", root->transform().find("Behaviours"));
    auto* behaviour = holder->addComponent<engine::PuppetBehaviour>();
    behaviour->deactivated = true;  // the state changes only when the test says
    for (bool once : {true, false}) {
        // The state is entered before the trigger exists, which tests that a trigger starting in
        // its desired state counts that as an entry.
        behaviour->setState(PuppetState::Unpinned);
        auto* trigger = engine::GameObject::create("Trigger")->addComponent<TriggerEventOnPuppetState>();
        trigger->puppet = behaviour;
        trigger->desiredState = PuppetState::Unpinned;
        trigger->triggerOnlyOnce = once;
        int fired = 0;
        trigger->listeners.addListener([&fired] { ++fired; });
        frames(2);
        EXPECT_EQ(fired, 1) << "already in the state: fires in the first frame";
        // Each round leaves the state for a frame and enters it again. With the first firing that
        // makes 1 + 2 = 3 for a repeating trigger, and the one-shot stays at 1.
        for (int round = 0; round < 2; ++round) {
            behaviour->setState(PuppetState::Puppet);
            frames(1);
            behaviour->setState(PuppetState::Unpinned);
            frames(2);
        }
        EXPECT_EQ(fired, once ? 1 : 3) << (once ? "once" : "each entry");
        // The listener holds a reference to fired, which ends with this round, so the trigger has
        // to be gone before the next state change.
        engine::destroyImmediate(&trigger->gameObject());
    }
}

TEST_F(RagdollBehavioursTest, MuscleSpringAndPinWeightsFadeAndLimbPinsSplitByBody) {
    // The three objects start inactive so that their fields are complete when activation starts
    // them.
    auto* spring =
        engine::GameObject::createInactive("Spring")->addComponent<SetPuppetBehaviorMuscleSpring>();
    spring->puppet = puppet;
    spring->muscleSpring = 10;
    auto* pin = engine::GameObject::createInactive("Pin")->addComponent<SetPuppetPinWeight>();
    pin->puppet = puppet;
    pin->duration = 1;
    pin->killTweenWhenDisabled = true;
    auto* limbs = engine::GameObject::createInactive("Limbs")->addComponent<SetPuppetLimbPinWeight>();
    limbs->puppet = puppet;
    // Limbs are picked by rigidbody. Muscle 3 is listed and gets 0.7, and muscle 0 stands for the
    // others, which get 0.2.
    limbs->limbs = {puppet->muscles[3].rigidbody};
    limbs->pinWeight = 0.7f;
    limbs->allOtherLimbsPinWeight = 0.2f;
    spring->gameObject().setActive(true);
    pin->gameObject().setActive(true);
    limbs->gameObject().setActive(true);
    frames(30);
    // At 30 frames the 1 s pin fade is halfway. The 40 frames that follow would carry it past its
    // end, so an unchanged weight proves that the tween was killed.
    pin->gameObject().setActive(false);
    const float halfWay = puppet->pinWeight;
    EXPECT_GT(halfWay, 0.1f);
    EXPECT_LT(halfWay, 0.9f);
    frames(40);
    EXPECT_FLOAT_EQ(puppet->pinWeight, halfWay) << "killed where it was";
    EXPECT_NEAR(puppet->muscleSpring, 10, 1e-3f);
    EXPECT_FLOAT_EQ(puppet->muscles[3].props.pinWeight, 0.7f);
    EXPECT_FLOAT_EQ(puppet->muscles[0].props.pinWeight, 0.2f);
}

TEST_F(RagdollBehavioursTest, ABehaviourWithoutItsRagdollWarnsAndDoesNothing) {
    // The puppet field stays unset on purpose. The rig's ragdoll must keep its mode, which shows
    // that the component does not go looking for one.
    auto* mode = engine::GameObject::create("Mode")->addComponent<SetRagdollMode>();
    mode->mode = Mode::Kinematic;
    frames(2);
    EXPECT_EQ(puppet->mode(), Mode::Active);
    EXPECT_TRUE(log.contains("SetRagdollMode on Mode has no ragdoll"));
}

}  // namespace
