/*
 * Steps a test character frame by frame and watches its ragdoll's mode and mapping weight while a
 * `RagdollInitializationConfig` holds it back. The expected path is Kinematic with weight 0 for
 * the delay, then Active, then the old weight at once or through a fade, with the config
 * destroying itself at the switch. Other tests destroy the config or the ragdoll during the hold,
 * or use a ragdoll or config that doesn't qualify.
 */
#include "game/characters/ragdoll/RagdollInitializationConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/characters/CharacterTestSupport.h"

namespace {

using Mode = engine::Ragdoll::Mode;

// The test character's ragdoll initiates in its first frame, with the config as its hook.
class RagdollInitializationConfigTest : public chartest::RigTest {
  protected:
    // Call this before the first `frames`, because the ragdoll initiates in that frame and needs
    // `initConfig` by then. Set the puppet's mapping weight before that frame too, since it is the
    // value restored later.
    RagdollInitializationConfig* config(float delay, float fade) {
        auto* c = engine::GameObject::create("Config")->addComponent<RagdollInitializationConfig>();
        c->switchToActiveOnInitialize = true;
        c->initialDelayToSwitchToActive = delay;
        c->fadeInMappingWeightDuration = fade;
        puppet->initConfig = c;
        handle = c;
        return c;
    }
    struct Sample {
        Mode mode;
        float weight;
    };
    // Each sample is taken after its frame, so index 0 is the state at the end of the frame in
    // which the ragdoll initiates.
    std::vector<Sample> samples(int n) {
        std::vector<Sample> out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back({puppet->mode(), puppet->mappingWeight});
        }
        return out;
    }
    engine::Handle<RagdollInitializationConfig> handle;
};

TEST_F(RagdollInitializationConfigTest, WithoutDelayOrFadeItHoldsOneFrameThenRestoresWithActiveAndGoes) {
    puppet->mappingWeight = 0.8f;
    config(0, 0);
    const std::vector<Sample> seen = samples(4);
    EXPECT_EQ(seen[0].mode, Mode::Kinematic) << "at least one frame kinematic";
    EXPECT_EQ(seen[0].weight, 0);
    // The exact frame of the switch is left open. What counts is that no Active frame shows a
    // weight other than 0.8, so mode and weight have to change together.
    for (const Sample& s : seen) {
        if (s.mode == Mode::Active) {
            EXPECT_FLOAT_EQ(s.weight, 0.8f) << "the weight returns with Active";
        }
    }
    EXPECT_EQ(seen.back().mode, Mode::Active);
    EXPECT_FALSE(handle.get()) << "the config destroys itself";
    EXPECT_FALSE(puppet->initConfig.get());
}

TEST_F(RagdollInitializationConfigTest,
       ADelayKeepsItKinematicAndAFadeBringsTheWeightBackAfterTheConfigIsGone) {
    puppet->mappingWeight = 1;
    config(0.5f, 0.5f);
    // 28 frames are about 0.47 s, just short of the 0.5 s delay.
    const std::vector<Sample> held = samples(28);
    for (const Sample& s : held) {
        EXPECT_EQ(s.mode, Mode::Kinematic);
        EXPECT_EQ(s.weight, 0);
    }
    // At 34 frames, about 0.57 s, the switch has happened and the 0.5 s fade has barely begun, so
    // the weight lies between 0 and 1. The 35 frames further down take it to about 1.15 s, past
    // delay and fade together.
    frames(6);
    EXPECT_EQ(puppet->mode(), Mode::Active);
    EXPECT_FALSE(handle.get()) << "gone while the fade runs";
    EXPECT_GT(puppet->mappingWeight, 0);
    EXPECT_LT(puppet->mappingWeight, 0.9f) << "fading in";
    frames(35);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1);
}

TEST_F(RagdollInitializationConfigTest, TheRagdollsTaskGoesOnWhenTheConfigIsDestroyedWhileItWaits) {
    puppet->mappingWeight = 0.6f;
    config(0.25f, 0);
    frames(2);
    ASSERT_EQ(puppet->mode(), Mode::Kinematic);
    // The config goes at frame 2 of a delay of about 15. The switch and the weight of 0.6 still
    // arrive, so the waiting task can't depend on the config being alive.
    engine::destroyImmediate(&handle->gameObject());
    frames(20);
    EXPECT_EQ(puppet->mode(), Mode::Active);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 0.6f);
}

TEST_F(RagdollInitializationConfigTest,
       ARagdollThatIsNotActiveOrAConfigThatIsOffIsLeftAloneAndTheConfigStays) {
    // The fixture's character with a switched-off config, a second one that starts kinematic.
    engine::GameObject* otherRoot = engine::GameObject::create("Other");
    CharacterTestRig::build(*otherRoot, &avatar);
    engine::Ragdoll* kinematic = otherRoot->getComponent<ConfigurableCharacter>()->getPuppet();
    kinematic->setMode(Mode::Kinematic);
    std::vector<engine::Handle<RagdollInitializationConfig>> kept;
    for (engine::Ragdoll* ragdoll : {puppet, kinematic}) {
        ragdoll->mappingWeight = 0.7f;
        auto* c = engine::GameObject::create("Config")->addComponent<RagdollInitializationConfig>();
        // Each ragdoll misses exactly one condition: the fixture's is Active but its config is
        // off, and the other's config is on but it starts Kinematic. Neither mode nor weight may
        // change.
        c->switchToActiveOnInitialize = ragdoll == kinematic;
        ragdoll->initConfig = c;
        kept.emplace_back(c);
    }
    frames(30);
    for (engine::Ragdoll* ragdoll : {puppet, kinematic}) {
        EXPECT_TRUE(ragdoll->isInitiated());
        EXPECT_FLOAT_EQ(ragdoll->mappingWeight, 0.7f);
    }
    EXPECT_EQ(puppet->mode(), Mode::Active);
    EXPECT_EQ(kinematic->mode(), Mode::Kinematic);
    for (const auto& c : kept)
        EXPECT_TRUE(c.get()) << "the config stays";
}

TEST_F(RagdollInitializationConfigTest, ARagdollDestroyedWhileHeldEndsTheTaskAndLeavesTheConfig) {
    config(0.25f, 0.5f);
    frames(2);
    engine::destroyImmediate(&puppet->gameObject());
    // The 0.25 s delay would end after about 15 frames. The config is still there after 30 more,
    // so the task ended with its ragdoll and didn't finish on its own.
    frames(30);
    EXPECT_TRUE(handle.get()) << "the task that would have removed it went with the ragdoll";
}

}  // namespace
