/*
 * Tests controllers as data, first assembled in code and then loaded from content and run by an
 * animator. Layers own states, states own their outgoing transitions, and states are looked up by
 * name within their layer.
 */
#include "engine/animation/animator_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/resources.h"
#include "tests/engine/animation/animation_fixture.h"

namespace engine::testing {
namespace {

class AnimatorControllerTest : public AnimationTest {
  protected:
    // Runs before the base fixture's members, the engine among them, are destroyed, and keeps
    // loaded assets from reaching the next test.
    ~AnimatorControllerTest() override { Resources::unloadAll(); }
};

TEST_F(AnimatorControllerTest, BuildsLayersStatesAndTransitionsInCode) {
    AnimationClip* walk = lineClip("Walk", 1, true, "Hips", "localPosition.x", 0, 1);
    AnimatorController c;
    // No layer exists yet, so this first state brings "Base Layer" into being with weight 1;
    // layers added later start at 0.
    c.addState(walk);
    // A state may have no clip; animationClips() then skips it and lists only Walk.
    c.addState(nullptr, 0, "Idle");
    c.addLayer("Face");
    EXPECT_EQ(c.layers[0].name, "Base Layer");
    EXPECT_FLOAT_EQ(c.layers[0].defaultWeight, 1);
    EXPECT_FLOAT_EQ(c.layers[1].defaultWeight, 0);
    EXPECT_EQ(c.layers[0].findState("Walk"), 0);
    EXPECT_EQ(c.layers[0].findState("Idle"), 1);
    EXPECT_EQ(c.layers[0].findState("Run"), -1);
    c.addTransition("Walk", "Idle").exitTime = 0.9f;
    EXPECT_EQ(c.layers[0].states[0].transitions.at(0).destinationState, "Idle");
    // An unknown source state and a layer index past the end raise different exception types.
    EXPECT_THROW(c.addTransition("Run", "Idle"), std::invalid_argument);
    EXPECT_THROW(c.addAnyStateTransition("Idle", 5), std::out_of_range);
    ASSERT_EQ(c.animationClips().size(), 1u);
    EXPECT_EQ(c.animationClips()[0], walk);
}

TEST_F(AnimatorControllerTest, ClipsAndControllersLoadFromContent) {
    auto* controller = Resources::load<AnimatorController>("tests/animation/waver", LoadMode::Required);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->animationClips().size(), 1u);
    AnimationClip* wave = controller->animationClips()[0];
    EXPECT_EQ(wave->name(), "wave");
    EXPECT_TRUE(wave->isLooping());
    EXPECT_FLOAT_EQ(wave->length(), 1);
    EXPECT_FLOAT_EQ(wave->curves()[0].curve.keys()[0].time, 0);  // keys read out of order are sorted

    Animator* a = animatorWith(controller);
    // Two frames are 0.5 s, half of the 1 s wave.
    frames(2);
    EXPECT_FLOAT_EQ(hipsX(), 1);
    a->setTrigger("stop");
    frames(1);
    EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
    EXPECT_FALSE(log.containsLevel(LogLevel::Error, ""));
}

}  // namespace
}  // namespace engine::testing
