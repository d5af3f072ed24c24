/*
 * Runs a PuppetBehaviour on the fixture's biped through losing balance, lying unpinned, getting up
 * and regaining balance. The state it is in shows in the puppet's effective pin and muscle
 * weights, and its two signals are counted to check the transitions.
 */
#include "engine/ragdoll/puppet_behaviour.h"

#include <gtest/gtest.h>

#include "tests/engine/ragdoll/ragdoll_fixture.h"

namespace engine::testing {
namespace {

class PuppetBehaviourTest : public RagdollTest {
  protected:
    // The base constructor has already built the puppet and its "Behaviours" child, so the lookup
    // finds a parent here.
    PuppetBehaviourTest() {
        GameObject* holder = GameObject::create("PuppetBehaviour", root->transform().find("Behaviours"));
        behaviour = holder->addComponent<PuppetBehaviour>();
        behaviour->onRegainBalance.connect([this] { ++regained; });
        behaviour->onLoseBalance.connect([this] { ++lost; });
        ground();
    }
    PuppetBehaviour* behaviour;
    int regained = 0, lost = 0;
};

TEST_F(PuppetBehaviourTest, IsFoundUnderBehavioursAndFindsItsPuppet) {
    ASSERT_EQ(puppet->behaviours().size(), 1u);
    EXPECT_EQ(puppet->behaviours()[0], behaviour);
    EXPECT_EQ(behaviour->puppet(), puppet);
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::Puppet);
}

TEST_F(PuppetBehaviourTest, UnpinnedLetsGoAndGetsUpOnceTheBodyRests) {
    frames(1);
    behaviour->setState(PuppetBehaviour::State::Unpinned);
    EXPECT_EQ(puppet->effectivePinWeight(0), 0);
    // The drop to 0.3 is the muscle knockout; with unpinnedMuscleKnockout off, the next test sees
    // the weight stay at 1.
    EXPECT_NEAR(puppet->effectiveMuscleWeight(0), 0.3f, 1e-6f);
    for (const Muscle& m : puppet->muscles)
        m.rigidbody->setVelocity({3, 0, 0});  // knocked sideways
    bool gotUp = false;
    for (int i = 0; i < 600 && !gotUp; ++i) {  // up to 12 s
        frames(1);
        gotUp = behaviour->state() != PuppetBehaviour::State::Unpinned;
    }
    ASSERT_TRUE(gotUp);
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::GetUp);
    // The animated character was moved under the lying ragdoll.
    EXPECT_GT(body(0)->position().x, 0.5f);
    EXPECT_NEAR(character->transform().position().x, body(0)->position().x, 0.2f);
    // 60 frames of 0.02 s are 1.2 s, enough for the pin weight to climb from 0 to 1.
    frames(60);  // regains at 1 per second
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::Puppet);
    EXPECT_EQ(regained, 1);
    EXPECT_FLOAT_EQ(puppet->effectivePinWeight(0), 1);
}

TEST_F(PuppetBehaviourTest, WithoutGettingUpItStaysUnpinned) {
    behaviour->canGetUp = false;
    behaviour->unpinnedMuscleKnockout = false;
    frames(1);
    behaviour->setState(PuppetBehaviour::State::Unpinned);
    EXPECT_FLOAT_EQ(puppet->effectiveMuscleWeight(0), 1);
    frames(300);
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::Unpinned);
    EXPECT_EQ(regained, 0);
}

TEST_F(PuppetBehaviourTest, KnockedFarFromItsTargetItLosesBalance) {
    frames(1);
    // The hips target stays at (0, 1, 0), so the body is suddenly 3 units away.
    body(0)->setPosition({3, 1, 0});  // hips thrown away
    frames(2);
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::Unpinned);
    EXPECT_EQ(lost, 1);
}

TEST_F(PuppetBehaviourTest, ADeactivatedBehaviourDoesNothing) {
    behaviour->deactivated = true;
    behaviour->setState(PuppetBehaviour::State::Unpinned);
    // Deactivation masks the state's effect but not the state itself, which still reads Unpinned
    // below. Clearing the flag drops the pin weight to 0 at once, with no frame in between.
    EXPECT_FLOAT_EQ(behaviour->pinShare(), 1);
    EXPECT_FLOAT_EQ(puppet->effectivePinWeight(0), 1);
    frames(200);
    EXPECT_EQ(behaviour->state(), PuppetBehaviour::State::Unpinned);
    behaviour->deactivated = false;
    EXPECT_FLOAT_EQ(puppet->effectivePinWeight(0), 0);
}

}  // namespace
}  // namespace engine::testing
