/*
 * Checks the components that set an animator's speed, parameters and triggers, including what they
 * leave behind when disabled. The fixture extends the shared AnimatorTest with parameters for them
 * to write to, and add creates a setter on an inactive object so that its fields are in place
 * before it starts. The tests then activate it, run frames of 0.05 s and read the values back from
 * the animator. No transitions are added to the controller, so a trigger stays set until a test
 * resets it.
 */
#include "game/characters/animation/AnimatorSetters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/rand.h"
#include "game/core/Level.h"
#include "tests/game/characters/animation/AnimatorTestSupport.h"

namespace {

// Notes the triggers set on the animator, with the game time they were set at.
class AnimatorSettersTest : public animtest::AnimatorTest {
  protected:
    AnimatorSettersTest() : AnimatorTest({{"Idle", 1, true}, {"Punch", 2, false}}) {
        controller.addParameter("Punch", engine::AnimatorControllerParameterType::Trigger);
        controller.addParameter(TriggerRandomAnimations::kCombatIdle,
                                engine::AnimatorControllerParameterType::Trigger);
        controller.addParameter("Happy", engine::AnimatorControllerParameterType::Bool);
        controller.addParameter("Blend", engine::AnimatorControllerParameterType::Float);
        // The base constructor has already assigned this controller, before the parameters were
        // added. Detaching and assigning it again lets the animator take them up.
        animator->setRuntimeAnimatorController(nullptr);
        animator->setRuntimeAnimatorController(&controller);
    }
    // On an inactive object of its own, so that it acts when the test activates it.
    template <class T>
    T* add() {
        auto* c = engine::GameObject::createInactive("Setter")->template addComponent<T>();
        c->animator = animator;
        return c;
    }
};

TEST_F(AnimatorSettersTest, SpeedIsEasedFromTheGivenSpeedOnceTheLevelHasLoadedAndRestoredOnDisable) {
    engine::GameObject* levelObject = engine::GameObject::create("Level");
    levelObject->addComponent<Level>();
    // The setter is a child of the level's object because its start depends on that level having
    // loaded.
    auto* setter =
        engine::GameObject::create("Speed", &levelObject->transform())->addComponent<SetAnimatorSpeed>();
    setter->animator = animator;
    setter->optionalFromSpeed = 0;
    setter->speed = 1;
    setter->duration = 2;
    setter->unassignOnDisable = true;
    setter->killTweenOnDisable = true;
    // This speed differs from both ends of the tween, so the value restored at the end can only be
    // the one recorded at the start.
    animator->speed = 0.7f;
    int frame = 0;
    // The wait is limited to 20 frames, so a level that never loads fails the assertion below
    // instead of hanging the test.
    while (!setter->tween.isActive() && frame < 20) {
        frames(1);
        ++frame;
    }
    ASSERT_TRUE(setter->tween.isActive()) << "started at Loaded";
    EXPECT_FLOAT_EQ(setter->originalSpeed, 0.7f);
    EXPECT_LT(animator->speed, 0.05f) << "from a stop";
    // Twenty frames of 0.05 s are half of the 2 s, so an even rise from 0 to 1 has reached about
    // 0.5.
    frames(20);  // 1 s
    EXPECT_NEAR(animator->speed, 0.5f, 0.05f);
    frames(21);
    EXPECT_FLOAT_EQ(animator->speed, 1) << "full speed after 2 s";
    setter->setEnabled(false);
    EXPECT_FLOAT_EQ(animator->speed, 0.7f);
}

TEST_F(AnimatorSettersTest, ABoolUnassignedOnDisableIsLeftOppositeAndFloatsTweenForAnyDuration) {
    animator->setBool("Happy", true);
    auto* flag = add<SetAnimationBool>();
    flag->paramName = "Happy";
    flag->value = true;
    flag->unassignOnDisable = true;
    flag->turnOnApplyRootMotion = true;
    flag->gameObject().setActive(true);
    EXPECT_TRUE(animator->getBool("Happy"));
    EXPECT_TRUE(animator->applyRootMotion);
    // Disabling writes the opposite of the value that was set and does not restore the earlier
    // one, unlike the speed setter.
    flag->setEnabled(false);
    EXPECT_FALSE(animator->getBool("Happy")) << "false after disabling, though it was true before";

    engine::GameObject* holder = engine::GameObject::createInactive("Blend");
    auto* blend = holder->addComponent<SetAnimationFloatParameter>();
    blend->animator = animator;
    blend->parameterName = "Blend";
    blend->value = 1;
    // The duration is far shorter than a frame, yet the value is still 0 after activation and
    // becomes 1 only when a frame runs. Code that needs the value at once has to call setValue.
    blend->duration = 0.0001f;
    holder->setActive(true);
    EXPECT_FLOAT_EQ(animator->getFloat("Blend"), 0) << "a tween, not an immediate set";
    EXPECT_TRUE(engine::Tweens::isTweening(animator));
    frames(1);
    EXPECT_FLOAT_EQ(animator->getFloat("Blend"), 1);
    blend->setValue(0.25f);
    EXPECT_FLOAT_EQ(animator->getFloat("Blend"), 0.25f);
}

TEST_F(AnimatorSettersTest, ATriggerLeavesTheAnimatorRunningAndOffWinsOverOn) {
    animator->speed = 0;
    animator->applyRootMotion = false;
    auto* trigger = add<TriggerAnimation>();
    trigger->triggerName = "Punch";
    trigger->turnOnApplyRootMotion = true;
    // Both switches are on, so the result shows which one is applied last.
    trigger->turnOffApplyRootMotion = true;
    trigger->triggerAnimation();
    EXPECT_FLOAT_EQ(animator->speed, 1);
    EXPECT_FALSE(animator->applyRootMotion);
    EXPECT_TRUE(animator->getBool("Punch")) << "the trigger is set";
}

TEST_F(AnimatorSettersTest, RandomAnimationsTriggerTheirEntryAndCombatIdleAfterTheClip) {
    engine::Rand::initState(7);
    std::vector<std::pair<std::string, float>> triggers;
    float now = 0;
    engine::GameObject* holder = engine::GameObject::createInactive("Random");
    auto* random = holder->addComponent<TriggerRandomAnimations>();
    random->animator = animator;
    // The duration of 0 is replaced with the length of the Punch clip, 2 s. The equal bounds {1,
    // 1} fix the pause at 1 s, so the timing does not hang on the random numbers.
    random->animations.push_back({"Punch", "Punch", {1, 1}, 0});
    int played = 0;
    random->animationPlayedListeners.addListener([&played] { ++played; });
    auto note = [&] {
        for (const char* name : {"Punch", TriggerRandomAnimations::kCombatIdle})
            if (animator->getBool(name)) {
                triggers.emplace_back(name, now);
                // Without the reset the trigger would stay set and be noted again on each later
                // frame.
                animator->resetTrigger(name);
            }
    };
    holder->setActive(true);
    // The first trigger is set during activation, so it is noted at time 0 before a frame has run.
    note();
    for (int i = 0; i < 140; ++i) {  // 7 s
        frames(1);
        now += 0.05f;
        note();
    }
    EXPECT_FLOAT_EQ(random->animations[0].duration, 2) << "the clip's length";
    // A cycle is a clip of 2 s and a pause of 1 s: Punch at 0, 3 and 6, CombatIdle at 2 and 5. The
    // next event would come at 8, after the 7 s run.
    const std::vector<std::pair<std::string, float>> expected = {
        {"Punch", 0}, {"CombatIdle", 2}, {"Punch", 3}, {"CombatIdle", 5}, {"Punch", 6}};
    ASSERT_EQ(triggers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(triggers[i].first, expected[i].first) << i;
        // The tolerance lets an event land one 0.05 s frame early or late.
        EXPECT_NEAR(triggers[i].second, expected[i].second, 0.051f) << i;
    }
    EXPECT_EQ(played, 3);
    holder->setActive(false);
    // Four seconds are longer than a whole cycle of 3 s, so a cycle still running would have
    // played again.
    frames(80);
    EXPECT_EQ(played, 3) << "disabling ends the cycle";
}

TEST_F(AnimatorSettersTest, RandomAnimationsWithAnEmptyListReportItAndPlayNothing) {
    engine::GameObject* holder = engine::GameObject::createInactive("Random");
    auto* random = holder->addComponent<TriggerRandomAnimations>();
    random->animator = animator;
    holder->setActive(true);
    frames(5);
    // Five frames have passed with a single message, so the report is made once and not on each
    // frame.
    EXPECT_EQ(log.count("TriggerRandomAnimations on Random has no animations to play"), 1u);
    EXPECT_FALSE(random->tween.isActive());
}

}  // namespace
