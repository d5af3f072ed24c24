/*
 * Checks components that enable, disable or activate something once a condition holds: a count, a
 * progress value, a distance, the state of other objects or a physical contact. The first fixture
 * drives them by direct calls and by frames. The second puts a switch on a body and runs fixed
 * physics steps so that contacts arrive, or calls the contact handlers itself. Objects whose
 * settings matter at activation are created inactive, configured, and then activated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/util/CollisionSwitch.h"
#include "game/util/DisableObjectsByProgress.h"
#include "game/util/EnableComponentOnCount.h"
#include "game/util/EnableComponentWhenClose.h"
#include "game/util/EnableIfGameObjectsEnabled.h"
#include "game/util/EnableObjectOnCollision.h"
#include "game/util/KeepComponentEnabledWhenColliding.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using switchtest::CountingTarget;

class ConditionalSwitchesTest : public ::testing::Test {
  protected:
    // Disables the target before clearing its counter, so that a test counts from 0 and sees the
    // enables caused by the component under test.
    CountingTarget* disabledTarget() {
        auto* target = engine::GameObject::create("Target")->addComponent<CountingTarget>();
        target->setEnabled(false);
        target->enables = 0;
        return target;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }

    engine::LogCapture log;
    engine::Engine engine;
};

// The expected numbers are running totals. With 3 required, the third call enables the target and
// later calls add nothing. With 0 required, the count is already 1 after the first call, so it
// never matches.
TEST_F(ConditionalSwitchesTest, EnableComponentOnCountEnablesAtTheRequiredCountOnly) {
    struct Case {
        int required;
        std::vector<int> enablesAfterEachIncrement;
    };
    for (const Case& c : {Case{3, {0, 0, 1, 1, 1}}, Case{0, {0, 0, 0}}, Case{1, {1, 1}}}) {
        CountingTarget* target = disabledTarget();
        auto* counter = engine::GameObject::create("Counter")->addComponent<EnableComponentOnCount>();
        counter->requiredCount = c.required;
        counter->component = target;
        for (size_t i = 0; i < c.enablesAfterEachIncrement.size(); ++i) {
            counter->increment();
            EXPECT_EQ(target->enables, c.enablesAfterEachIncrement[i])
                << "required " << c.required << ", call " << i + 1;
            // Switched off again so that a wrong second enable would be a real change and would
            // raise the total.
            target->setEnabled(false);
        }
    }
}

TEST_F(ConditionalSwitchesTest, DisableObjectsByProgressDeactivatesTheLeadingShare) {
    auto* switcher = engine::GameObject::create("Switcher")->addComponent<DisableObjectsByProgress>();
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(engine::GameObject::create("Object"));
        switcher->objects.emplace_back(objects.back());
    }
    auto actives = [&] {
        std::vector<bool> out;
        for (auto* o : objects)
            out.push_back(o->activeSelf());
        return out;
    };
    // A first call with 0 changes nothing: 0 objects already count as disabled.
    objects[0]->setActive(false);
    switcher->setProgress(0);
    EXPECT_EQ(actives(), (std::vector<bool>{false, true, true, true, true}));

    // Half of 5 objects is 2.5, which counts as 2, so the two leading objects go inactive.
    switcher->setProgress(0.5f);
    EXPECT_EQ(actives(), (std::vector<bool>{false, false, true, true, true}));
    switcher->setProgress(1);
    EXPECT_EQ(actives(), (std::vector<bool>{false, false, false, false, false}));
    // Clamped to 0, so all the objects come back, including the first one, which the test itself
    // had deactivated.
    switcher->setProgress(-3);
    EXPECT_EQ(actives(), (std::vector<bool>{true, true, true, true, true}));
    // Clamped to the full share; converted to an integer unclamped, this value would be far out of
    // range.
    switcher->setProgress(1e30f);
    EXPECT_EQ(actives(), (std::vector<bool>{false, false, false, false, false}));
}

// The goal stays at z = 2 while the hand moves, so the distances tried are 2, 1 and 0.5 against a
// limit of 1. The comparison is strict.
TEST_F(ConditionalSwitchesTest, EnableComponentWhenCloseActsOnceOrEveryFrameItIsClose) {
    engine::GameObject* hand = engine::GameObject::create("Hand");
    engine::GameObject* goal = engine::GameObject::create("Goal");
    goal->transform().setPosition({0, 0, 2});
    CountingTarget* target = disabledTarget();
    auto* when = engine::GameObject::create("When")->addComponent<EnableComponentWhenClose>();
    when->hand = &hand->transform();
    when->target = &goal->transform();
    when->distance = 1;
    when->component = target;
    engine.runFrames(3, 1.f / 60.f);
    EXPECT_EQ(target->enables, 0) << "2 away is not below 1";

    hand->transform().setPosition({0, 0, 1});
    engine.runFrames(3, 1.f / 60.f);
    EXPECT_EQ(target->enables, 0) << "exactly the distance is not close";

    hand->transform().setPosition({0, 0, 1.5f});
    engine.runFrames(1, 1.f / 60.f);
    EXPECT_EQ(target->enables, 1);
    EXPECT_TRUE(when->pickedUp);
    // The target is off again and the hand still close, so a second pick-up would show in the
    // counter.
    target->setEnabled(false);
    engine.runFrames(3, 1.f / 60.f);
    EXPECT_EQ(target->enables, 1) << "picked up once";

    // With repeats allowed, the next frame enables the target although pickedUp is already true,
    // and the component then switches itself off.
    when->allowPickingUpMoreThanOnce = true;
    when->disableThisWhenPickedUp = true;
    engine.runFrames(3, 1.f / 60.f);
    EXPECT_EQ(target->enables, 2);
    EXPECT_FALSE(when->enabled()) << "it disables itself in the first frame that meets the condition";

    // All axes ignored: the distance is 0, close whenever `distance` is above 0.
    target->setEnabled(false);
    // The hand is still 0.5 from the goal, far more than 0.01, so this can pass only if the
    // ignored axes drop out of the distance. The earlier component has disabled itself and cannot
    // cause the third enable.
    auto* far = engine::GameObject::create("Far")->addComponent<EnableComponentWhenClose>();
    far->hand = &hand->transform();
    far->target = &goal->transform();
    far->distance = 0.01f;
    far->ignoreXAxisDistance = far->ignoreYAxisDistance = far->ignoreZAxisDistance = true;
    far->component = target;
    engine.runFrames(1, 1.f / 60.f);
    EXPECT_EQ(target->enables, 3);
}

// With nothing in the list, the condition that all its objects are disabled holds at once.
TEST_F(ConditionalSwitchesTest, EnableIfGameObjectsDisabledWithAnEmptyListActivatesAtItsFirstCheck) {
    engine::GameObject* toEnable = engine::GameObject::create("ToEnable");
    toEnable->setActive(false);
    // Created inactive so that the target and the wait flag are set before the component first
    // runs.
    engine::GameObject* object = engine::GameObject::createInactive("Check");
    auto* check = object->addComponent<EnableIfGameObjectsDisabled>();
    check->toEnable = toEnable;
    check->waitForEndOfFrame = true;
    object->setActive(true);
    EXPECT_FALSE(toEnable->activeSelf()) << "it waits for the end of the frame first";
    engine.runFrames(1, 1.f / 60.f);
    EXPECT_TRUE(toEnable->activeSelf());
    // The flag is used up by the first wait.
    EXPECT_FALSE(check->waitForEndOfFrame);
}

// A dynamic body without gravity holding the switch, overlapping static boxes: the contacts last.
class CollisionSwitchTest : public ::testing::Test {
  protected:
    // Builds the collider, the body and the switch on an inactive object. The caller sets the
    // condition and the common parent, then activates it through switchObject, so no contact is
    // judged with default settings.
    template <class Switch>
    Switch* makeSwitch(bool trigger) {
        engine::GameObject* object = engine::GameObject::createInactive("Switch");
        object->addComponent<engine::BoxCollider>()->setIsTrigger(trigger);
        auto* body = object->addComponent<engine::Rigidbody>();
        // With gravity the body would fall away from the boxes and the contacts would end by
        // themselves.
        body->setUseGravity(false);
        body->setIsKinematic(trigger);
        // Holds the latest switch only; a test that builds several has to destroy each one before
        // making the next.
        switchObject = object;
        return object->addComponent<Switch>();
    }
    // Has no body, so it is static, and is left at its default position, where it overlaps the
    // switch.
    engine::BoxCollider* box(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::create(name, parent)->addComponent<engine::BoxCollider>();
    }
    // Advances by exactly the fixed time step, so each call of step() carries one physics step.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* switchObject = nullptr;
};

// Calls the handlers directly, with the object still inactive, so no physics adds contacts of its
// own. The count goes 1, 2, 1, 0 and then stays at 0.
TEST_F(CollisionSwitchTest, CountsHoldsAndAnExitWithoutHoldChangesNothing) {
    auto* sw = makeSwitch<CollisionSwitch>(false);
    engine::GameObject* a = engine::GameObject::create("A");
    auto* ca = a->addComponent<engine::BoxCollider>();
    auto* cb = engine::GameObject::create("B")->addComponent<engine::BoxCollider>();
    sw->handleEnter(ca);
    sw->handleEnter(cb);
    sw->handleExit(ca);
    EXPECT_TRUE(sw->flag->isEnabled()) << "two contacts, one exit";
    EXPECT_EQ(sw->flag->getCount(), 1);
    sw->handleExit(cb);
    EXPECT_FALSE(sw->flag->isEnabled());
    sw->handleExit(cb);
    EXPECT_EQ(sw->flag->getCount(), 0) << "an exit with no hold changes nothing";
    // Lowering a zero count logs this assertion, so its absence shows that the switch drops the
    // surplus exit before it reaches the flag.
    EXPECT_FALSE(
        log.containsLevel(engine::LogLevel::Error, "Assertion failed! Counted boolean value is zero!"));
    sw->handleEnter(nullptr);
    EXPECT_EQ(sw->flag->getCount(), 0) << "a missing collider is ignored";
}

// Without a common parent, Require accepts every collider and Ignore rejects every one. With a
// parent set, Require accepts what lies below it and Ignore accepts the rest.
TEST_F(CollisionSwitchTest, RelevanceByConditionAndCommonParent) {
    auto* sw = makeSwitch<CollisionSwitch>(false);
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // Two levels below the parent, so looking at the direct parent alone would miss it.
    auto* inside = box("Inside", &engine::GameObject::create("Mid", &parent->transform())->transform());
    auto* outside = box("Outside");
    struct Case {
        CommonParentCondition condition;
        bool withParent;
        bool insideRelevant;
        bool outsideRelevant;
    };
    for (const Case& c : {Case{CommonParentCondition::Require, false, true, true},
                          Case{CommonParentCondition::Ignore, false, false, false},
                          Case{CommonParentCondition::Require, true, true, false},
                          Case{CommonParentCondition::Ignore, true, false, true}}) {
        sw->condition = c.condition;
        sw->commonParent = c.withParent ? &parent->transform() : nullptr;
        EXPECT_EQ(sw->isRelevant(inside), c.insideRelevant) << int(c.condition) << c.withParent;
        EXPECT_EQ(sw->isRelevant(outside), c.outsideRelevant) << int(c.condition) << c.withParent;
    }
    sw->condition = CommonParentCondition::Require;
    sw->commonParent = &parent->transform();
    EXPECT_TRUE(sw->isRelevant(parent->addComponent<engine::BoxCollider>()))
        << "commonParent itself is inside";
}

TEST_F(CollisionSwitchTest, IgnoreWithoutCommonParentNeverCountsAContact) {
    auto* sw = makeSwitch<CollisionSwitch>(false);
    // Has to be set before activation, since the box already overlaps the switch and the first
    // step would count it.
    sw->condition = CommonParentCondition::Ignore;
    box("Block");
    switchObject->setActive(true);
    steps(5);
    EXPECT_EQ(sw->flag->getCount(), 0);
}

// Neither change is followed by a physics step before the count is read, so the hold must be given
// back inside the call. The steps afterwards check that no late second exit arrives.
TEST_F(CollisionSwitchTest, ATouchingColliderDisabledOrDestroyedGivesItsHoldBack) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger switch" : "solid switch");
        CollisionSwitch* sw =
            trigger ? makeSwitch<CollisionTriggerSwitch>(true) : makeSwitch<CollisionSwitch>(false);
        engine::BoxCollider* first = box("First");
        engine::BoxCollider* second = box("Second");
        switchObject->setActive(true);
        steps(3);
        ASSERT_EQ(sw->flag->getCount(), 2);
        first->setEnabled(false);
        EXPECT_EQ(sw->flag->getCount(), 1) << "disabling sends the exit at once";
        engine::destroyImmediate(&second->gameObject());
        EXPECT_EQ(sw->flag->getCount(), 0) << "destroying sends the exit at once";
        EXPECT_FALSE(sw->flag->isEnabled());
        steps(3);
        EXPECT_EQ(sw->flag->getCount(), 0);
        // Clears the scene for the next round: a leftover switch would overlap the new one and
        // could push its count above 2.
        engine::destroyImmediate(&first->gameObject());
        engine::destroyImmediate(switchObject);
    }
}

TEST_F(CollisionSwitchTest, KeepComponentEnabledFollowsTheContactsOfEachPeriod) {
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reverse" : "plain");
        engine::GameObject* object = engine::GameObject::createInactive("Keeper");
        object->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        object->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        auto* keeper = object->addComponent<KeepComponentEnabledWhenColliding>();
        keeper->reverse = reverse;
        auto* target = engine::GameObject::create("Target")->addComponent<switchtest::CountingTarget>();
        // Starts in the state opposite to the one expected during contact, so the first check
        // needs a real change.
        target->setEnabled(reverse);
        keeper->componentToEnable = target;
        engine::BoxCollider* block = box("Block");
        object->setActive(true);
        steps(30);  // 0.6 s: one period with a lasting contact
        EXPECT_EQ(target->enabled(), !reverse);
        block->setEnabled(false);
        // 1.2 s, long enough for the rest of the current period and a whole one without contact.
        steps(60);  // the period under way still saw it; the next one sees none
        EXPECT_EQ(target->enabled(), reverse);
        engine::destroyImmediate(object);
        engine::destroyImmediate(&block->gameObject());
    }
}

TEST_F(CollisionSwitchTest, EnableObjectOnCollisionActivatesItsObjectsAtTheFirstEntryOnly) {
    engine::GameObject* object = engine::GameObject::createInactive("Enabler");
    object->addComponent<engine::BoxCollider>()->setIsTrigger(true);
    object->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* enabler = object->addComponent<EnableObjectOnCollision>();
    engine::GameObject* first = engine::GameObject::create("First");
    engine::GameObject* second = engine::GameObject::create("Second");
    first->setActive(false);
    second->setActive(false);
    enabler->toEnable = {first, second};
    object->setActive(true);
    engine::BoxCollider* block = box("Block");
    steps(3);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // Switched off by hand, so it would turn active again if the second entry fired.
    first->setActive(false);
    // Disabling and enabling the block ends the contact and starts a new one, which gives the
    // enabler a second entry to ignore.
    block->setEnabled(false);
    steps(2);
    block->setEnabled(true);
    steps(3);
    EXPECT_FALSE(first->activeSelf()) << "it fires once";
}

}  // namespace
