/*
 * Checks components that switch another component, collider or object on or off, either inside
 * their own enable moment or after a delay. The tests share one pattern: the switch is built on an
 * inactive object, its fields are filled in, and activating that object begins the wait. Engine
 * time then advances in fixed steps, and the target's state or its enable count is read on both
 * sides of the expected moment. The closing parameterised suite feeds switches without a target
 * through the same path and counts the errors they log.
 */
#include "game/util/DelayedEnable.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/DelayedDisable.h"
#include "game/util/DelayedDisableGameObject.h"
#include "game/util/DelayedEnableGameObject.h"
#include "game/util/DisableComponent.h"
#include "game/util/EnableCollider.h"
#include "game/util/EnableComponent.h"
#include "game/util/RandomDelayedEnableGameObject.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using switchtest::CountingTarget;

class DelayedEnableTest : public ::testing::Test {
  protected:
    // A disabled target on an object of its own.
    CountingTarget* disabledTarget() {
        // The target sits on its own object, so activating or deactivating the switch's object
        // cannot change its state.
        auto* target = engine::GameObject::create("Target")->addComponent<CountingTarget>();
        target->setEnabled(false);
        // Clears whatever the set-up itself counted, so the tests count from zero.
        target->enables = 0;
        return target;
    }
    // A DelayedEnable of `target`, enabled on a new active object.
    DelayedEnable* delayedEnable(CountingTarget* target, float delay = 0.5f) {
        // The object must be inactive while the fields are set. Activation is the enable moment
        // that begins the wait, so a delay or target assigned later could miss it.
        engine::GameObject* object = engine::GameObject::createInactive("Switch");
        auto* delayed = object->addComponent<DelayedEnable>();
        delayed->delay = delay;
        delayed->component = target;
        object->setActive(true);
        return delayed;
    }

    // Declared before the engine and therefore destroyed after it, so the capture covers the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    static constexpr float kDt = 0.1f;
};

TEST_F(DelayedEnableTest, ReEnablingWithinTheDelayStartsASecondWaitThatActsToo) {
    CountingTarget* target = disabledTarget();
    DelayedEnable* delayed = delayedEnable(target);
    engine.runSeconds(0.2f, kDt);
    delayed->setEnabled(false);
    delayed->setEnabled(true);

    engine.runSeconds(0.4f, kDt);  // 0.6 s: the first wait ended
    EXPECT_EQ(target->enables, 1);
    // The target is switched off again so that the second wait has something to enable and the
    // count can reach 2.
    target->setEnabled(false);
    engine.runSeconds(0.2f, kDt);  // 0.8 s: the second one (begun at 0.2 s) ended as well
    EXPECT_EQ(target->enables, 2);
}

// Deactivating the whole object cancels the wait, unlike disabling just the component, which
// leaves it running.
TEST_F(DelayedEnableTest, DeactivatingTheObjectDropsTheWaitAndReactivationWaitsTheFullDelay) {
    CountingTarget* target = disabledTarget();
    DelayedEnable* delayed = delayedEnable(target);
    engine.runSeconds(0.2f, kDt);
    delayed->gameObject().setActive(false);
    engine.runSeconds(1.0f, kDt);
    EXPECT_EQ(target->enables, 0);

    delayed->gameObject().setActive(true);
    // The old wait had 0.3 s left, so a resumed one would have acted within these 0.4 s. A fresh
    // 0.5 s wait has not, and ends within the next 0.2 s.
    engine.runSeconds(0.4f, kDt);
    EXPECT_EQ(target->enables, 0) << "a new full delay, not the rest of the old one";
    engine.runSeconds(0.2f, kDt);
    EXPECT_EQ(target->enables, 1);
}

// The wait belongs to the active object rather than to the enabled flag, so the target is still
// enabled after 0.5 s although the component is off.
TEST_F(DelayedEnableTest, DisablingOnlyTheComponentKeepsItsWait) {
    CountingTarget* target = disabledTarget();
    DelayedEnable* delayed = delayedEnable(target);
    delayed->setEnabled(false);
    engine.runSeconds(0.6f, kDt);
    EXPECT_EQ(target->enables, 1);
}

// Zero delay still costs DelayedEnable one frame, while EnableCollider with its delay left unset
// acts before setActive returns. Code that needs the target in the same call cannot swap one for
// the other.
TEST_F(DelayedEnableTest, AZeroDelayActsInTheNextFrameButEnableColliderActsAtOnce) {
    CountingTarget* target = disabledTarget();
    delayedEnable(target, 0);
    EXPECT_FALSE(target->enabled()) << "not inside the enable moment";
    engine.step(kDt);
    EXPECT_TRUE(target->enabled());

    auto* collider = engine::GameObject::create("Wall")->addComponent<engine::BoxCollider>();
    collider->setEnabled(false);
    engine::GameObject* object = engine::GameObject::createInactive("Colliders");
    auto* enable = object->addComponent<EnableCollider>();
    enable->colliders = {collider};
    object->setActive(true);
    EXPECT_TRUE(collider->enabled()) << "inside the enable moment";

    collider->setEnabled(false);
    // Once a delay is set, the same component waits too. Switching it off and on gives it a new
    // enable moment, which reads the new delay: nothing happens at once, and the collider is on
    // after 0.4 s.
    enable->delay = 0.3f;
    enable->setEnabled(false);
    enable->setEnabled(true);
    EXPECT_FALSE(collider->enabled());
    engine.runSeconds(0.4f, kDt);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(DelayedEnableTest, DelayedDisableAndTheObjectSwitchesActAfterTheirDelay) {
    auto* target = engine::GameObject::create("Target")->addComponent<CountingTarget>();
    engine::GameObject* shown = engine::GameObject::createInactive("Shown");
    engine::GameObject* hidden = engine::GameObject::create("Hidden");

    engine::GameObject* object = engine::GameObject::createInactive("Switches");
    auto* disable = object->addComponent<DelayedDisable>();
    disable->component = target;
    disable->disableThisWhenFinished = true;
    auto* enableObject = object->addComponent<DelayedEnableGameObject>();
    enableObject->gameObject = shown;
    auto* disableObject = object->addComponent<DelayedDisableGameObject>();
    disableObject->gameObject = hidden;
    object->setActive(true);

    engine.runSeconds(0.3f, kDt);
    EXPECT_TRUE(target->enabled());
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    engine.runSeconds(0.3f, kDt);
    EXPECT_FALSE(target->enabled());
    EXPECT_FALSE(disable->enabled()) << "disables itself once done";
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

// The draw is random, so five runs are made with fresh objects. The bounds 0.2 and 0.4 are
// bracketed: nothing may happen by 0.15 s, and the object must be active by 0.45 s whatever was
// drawn.
TEST_F(DelayedEnableTest, TheRandomDelayIsDrawnBetweenItsBounds) {
    for (int run = 0; run < 5; ++run) {
        engine::GameObject* shown = engine::GameObject::createInactive("Shown");
        engine::GameObject* object = engine::GameObject::createInactive("Random");
        auto* random = object->addComponent<RandomDelayedEnableGameObject>();
        random->minDelay = 0.2f;
        random->maxDelay = 0.4f;
        random->gameObject = shown;
        object->setActive(true);
        // A step finer than kDt is used because 0.15 s has to fall clearly below the lower bound.
        engine.runSeconds(0.15f, 0.05f);
        EXPECT_FALSE(shown->activeSelf());
        engine.runSeconds(0.3f, 0.05f);
        EXPECT_TRUE(shown->activeSelf());
    }
}

// The two flags work against each other. Enabling disables both targets, the component then
// disables itself, and that disabling enables the targets again, all before setActive returns. The
// disable count of 1 tells this from a component that did nothing.
TEST_F(DelayedEnableTest, DisableComponentWithBothFlagsLeavesItsTargetsEnabled) {
    auto* first = engine::GameObject::create("First")->addComponent<CountingTarget>();
    auto* second = engine::GameObject::create("Second")->addComponent<CountingTarget>();
    engine::GameObject* object = engine::GameObject::createInactive("Disabler");
    auto* disable = object->addComponent<DisableComponent>();
    disable->component = first;
    disable->additionalComponents = {second};
    disable->disableThisWhenFinished = true;
    disable->reenableComponentsWhenDisabled = true;
    object->setActive(true);
    EXPECT_FALSE(disable->enabled());
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(first->disables, 1) << "it did disable them first";
}

// Each member with an unset target, on an object named "Broken": one logged error naming it, no crash.
struct UnsetTargetCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    // GoogleTest finds this by argument lookup and prints the case name in failures instead of the
    // raw bytes of the struct.
    friend void PrintTo(const UnsetTargetCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the fixture's engine, log and step with a test parameter. WithParamInterface is used
// because the fixture already derives from Test.
class UnsetTargetTest : public DelayedEnableTest, public ::testing::WithParamInterface<UnsetTargetCase> {};

// The component is added while the object is inactive, so the missing target is met on activation
// or during the 0.7 s that follow. A count of exactly one rules out both silence and an error
// repeated with the frames.
TEST_P(UnsetTargetTest, LogsOneErrorNamingTheObject) {
    engine::GameObject* object = engine::GameObject::createInactive("Broken");
    GetParam().add(*object);
    object->setActive(true);
    engine.runSeconds(0.7f, kDt);
    EXPECT_EQ(switchtest::errorsNaming(log, "Broken"), 1u);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, UnsetTargetTest,
    ::testing::Values(
        UnsetTargetCase{"DelayedEnable", [](engine::GameObject& o) { o.addComponent<DelayedEnable>(); }},
        UnsetTargetCase{"DelayedDisable", [](engine::GameObject& o) { o.addComponent<DelayedDisable>(); }},
        UnsetTargetCase{"DelayedEnableGameObject",
                        [](engine::GameObject& o) { o.addComponent<DelayedEnableGameObject>(); }},
        UnsetTargetCase{"EnableComponent", [](engine::GameObject& o) { o.addComponent<EnableComponent>(); }},
        UnsetTargetCase{"DisableComponent",
                        [](engine::GameObject& o) { o.addComponent<DisableComponent>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
