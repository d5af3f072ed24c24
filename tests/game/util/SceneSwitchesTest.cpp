// The immediate switches: on enable or start, with no wait of their own.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/util/DestroyGameObject.h"
#include "game/util/DestroySelfAfterDelay.h"
#include "game/util/DisableGameObject.h"
#include "game/util/DisableObject.h"
#include "game/util/DoNotDestroyObject.h"
#include "game/util/EnableChildObjectByName.h"
#include "game/util/EnableChildrenObjectsOverTime.h"
#include "game/util/EnableGameObject.h"
#include "game/util/EnableRandomComponent.h"
#include "game/util/SetButtonInteractable.h"
#include "game/util/SetColliderEnabled.h"
#include "game/util/TossACoin.h"
#include "tests/game/util/SwitchTestSupport.h"

namespace {

using engine::GameObject;
using switchtest::CountingTarget;

// Builds switches on inactive objects so that a test can fill in their fields first. Activation
// then runs the enable hooks with those fields in place, and some switches do their whole work
// inside that setActive call.
class SceneSwitchesTest : public ::testing::Test {
  protected:
    // A component of type T on a new inactive object named `name`; activate it to run its enable hooks.
    template <class T>
    T* inactive(const char* name = "Switch") {
        return GameObject::createInactive(name)->addComponent<T>();
    }
    CountingTarget* disabledTarget() {
        auto* target = GameObject::create("Target")->addComponent<CountingTarget>();
        // The object is active, so the component has to be switched off by hand. A later enabled()
        // of true then comes from the switch under test and not from the starting state.
        target->setEnabled(false);
        return target;
    }

    // Declared before the engine, so it is constructed first and destroyed last; lines logged
    // while the engine starts up or shuts down still have a capture to go to.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(SceneSwitchesTest, ObjectSwitchesSkipUnsetObjectsAndMayDisableThemselves) {
    GameObject* shown = GameObject::createInactive("Shown");
    auto* enable = inactive<EnableGameObject>();
    // The null entry comes first on purpose: the switch has to step over it and still reach the
    // object behind it.
    enable->additionalObjects = {nullptr, shown};
    enable->autoDistableThisComponentRightAfterBecomingEnabled = true;
    enable->gameObject().setActive(true);
    EXPECT_TRUE(shown->activeSelf());
    // With the flag set, the switch turns itself off once its work is done. The second half leaves
    // its own switch at the defaults, and that one stays enabled.
    EXPECT_FALSE(enable->enabled());

    GameObject* hidden = GameObject::create("Hidden");
    auto* disable = inactive<DisableGameObject>();
    disable->obj = hidden;
    disable->gameObject().setActive(true);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(disable->enabled());
    // Neither the null entry nor any field left unset may produce a log line.
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(SceneSwitchesTest, StartSwitchesActOnceInTheirLife) {
    GameObject* hidden = GameObject::create("Hidden");
    auto* disable = inactive<DisableObject>();
    disable->objectToDisable = hidden;
    disable->gameObject().setActive(true);
    EXPECT_TRUE(hidden->activeSelf()) << "at start, not at enable";
    // The first step runs the start hook, which is where this switch does its work; activation
    // alone left the object visible.
    engine.step(0.1f);
    EXPECT_FALSE(hidden->activeSelf());
    hidden->setActive(true);
    // Off and on again repeats the enable hook but not start, so the object shown again by hand
    // must survive the next step.
    disable->setEnabled(false);
    disable->setEnabled(true);
    engine.step(0.1f);
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(SceneSwitchesTest, EnableChildObjectByNameSearchesTenLevelsInactiveIncluded) {
    GameObject* root = GameObject::create("Root");
    engine::Transform* at = &root->transform();
    // Builds a single chain below the root, each level the child of the one before and all of them
    // inactive. The names mark the two sides of the search limit: "Deep" at depth 10 and "TooDeep"
    // at depth 11. After the loop, `at` is the deepest level.
    for (int depth = 1; depth <= 11; ++depth) {
        GameObject* level = GameObject::createInactive(depth == 10   ? "Deep"
                                                       : depth == 11 ? "TooDeep"
                                                                     : "Level",
                                                       at);
        at = &level->transform();
    }
    auto* nearOne = inactive<EnableChildObjectByName>();
    nearOne->parent = &root->transform();
    nearOne->childName = "Deep";
    auto* farOne = inactive<EnableChildObjectByName>();
    farOne->parent = &root->transform();
    farOne->childName = "TooDeep";
    nearOne->gameObject().setActive(true);
    farOne->gameObject().setActive(true);
    engine.step(0.1f);
    engine::Transform* deep = at->parent();
    // Levels 1 to 9 are still inactive, so the check reads the object's own flag; the object is
    // not active in the hierarchy.
    EXPECT_TRUE(deep->gameObject().activeSelf());
    EXPECT_FALSE(at->gameObject().activeSelf()) << "11 levels below";
    // A name that is not found within the limit is passed over without a log line.
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(SceneSwitchesTest, TossACoinEnablesExactlyOneAndLeavesTheOther) {
    int heads = 0;
    // With a fair coin, 40 tosses all landing on one side have a chance of about 2 in 2^40, so the
    // two bounds after the loop practically never fail by bad luck.
    for (int toss = 0; toss < 40; ++toss) {
        CountingTarget* head = disabledTarget();
        auto* tails = GameObject::create("Tails")->addComponent<CountingTarget>();
        auto* coin = inactive<TossACoin>();
        coin->head = head;
        coin->tails = tails;
        // Both sides must be off before the toss. Were tails still on, a toss of heads could leave
        // two enabled and the sum below would be 2.
        tails->setEnabled(false);
        tails->enables = 0;
        coin->gameObject().setActive(true);
        // The two bools add up as integers: 0 means nothing was enabled, 2 means both were.
        EXPECT_EQ(head->enabled() + tails->enabled(), 1);
        heads += head->enabled();
    }
    EXPECT_GT(heads, 0);
    EXPECT_LT(heads, 40);
}

TEST_F(SceneSwitchesTest, EnableRandomComponentEnablesOneAndAnEmptyListIsOneError) {
    auto* pick = inactive<EnableRandomComponent>();
    CountingTarget* a = disabledTarget();
    CountingTarget* b = disabledTarget();
    pick->components = {a, b};
    pick->gameObject().setActive(true);
    engine.step(0.1f);
    // Which of the two is picked is random, so the test checks the sum and not a particular
    // component.
    EXPECT_EQ(a->enabled() + b->enabled(), 1);

    inactive<EnableRandomComponent>("Empty")->gameObject().setActive(true);
    // Three frames, so that an error repeated every frame would be counted three times and not
    // once.
    engine.runFrames(3);
    EXPECT_EQ(switchtest::errorsNaming(log, "Empty"), 1u);
}

TEST_F(SceneSwitchesTest, ChildrenComeOneAfterAnotherFromTheStart) {
    // The interval keeps its default. The checks fall at 0.01, 0.07, 0.12 and 0.22 seconds in
    // total: the second child must appear between 0.07 and 0.12, the third between 0.12 and 0.22.
    // Changing the default interval can therefore break this test.
    auto* over = inactive<EnableChildrenObjectsOverTime>();
    GameObject* children[3];
    for (auto*& child : children)
        child = GameObject::createInactive("Child", &over->transform());
    over->gameObject().setActive(true);
    engine.step(0.01f);  // start: the first child at once
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf());
    engine.runSeconds(0.06f, 0.01f);
    EXPECT_FALSE(children[1]->activeSelf());
    engine.runSeconds(0.05f, 0.01f);
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_FALSE(children[2]->activeSelf());
    engine.runSeconds(0.1f, 0.01f);
    EXPECT_TRUE(children[2]->activeSelf());

    inactive<EnableChildrenObjectsOverTime>("Childless")->gameObject().setActive(true);
    engine.step(0.01f);
    // An object without children finishes quietly instead of reporting an error.
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(SceneSwitchesTest, DestroyersGoAtTheEndOfTheFrameOrAfterTheirDelay) {
    GameObject* doomed = GameObject::create("Doomed");
    // A handle turns false once its object is destroyed, so it can still be tested when a plain
    // pointer would dangle.
    const engine::Handle<GameObject> watchedDoomed = doomed;
    auto* destroyer = inactive<DestroyGameObject>();
    destroyer->objectToDelete = doomed;
    destroyer->gameObject().setActive(true);
    // Destruction is deferred: the object outlives the call that asked for it and goes during the
    // next step.
    EXPECT_TRUE(watchedDoomed);
    engine.step(0.1f);
    EXPECT_FALSE(watchedDoomed);

    auto* self = inactive<DestroySelfAfterDelay>("Self");
    self->delay = 0.3f;
    // Taken before activation, because `self` must not be dereferenced once the object is gone.
    const engine::Handle<GameObject> watchedSelf = &self->gameObject();
    self->gameObject().setActive(true);
    // Two steps of 0.1 reach 0.2, short of the 0.3 delay; the two further steps reach 0.4 and pass
    // it. Neither check sits on the exact limit, where float rounding could decide.
    engine.runSeconds(0.2f, 0.1f);
    EXPECT_TRUE(watchedSelf);
    engine.runSeconds(0.2f, 0.1f);
    EXPECT_FALSE(watchedSelf);
}

TEST_F(SceneSwitchesTest, ButtonAndColliderSettersApplyTheirValueAtEnable) {
    auto* button = GameObject::create("Button")->addComponent<engine::Button>();
    auto* collider = GameObject::create("Wall")->addComponent<engine::BoxCollider>();
    // The value fields of both setters stay at their defaults, which here turn the targets off.
    auto* buttons = inactive<SetButtonInteractable>();
    buttons->button = button;
    auto* colliders = inactive<SetColliderEnabled>();
    colliders->collider = collider;
    buttons->gameObject().setActive(true);
    colliders->gameObject().setActive(true);
    // No step has run since activation, so the setters must have acted inside setActive.
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(collider->enabled());
}

TEST_F(SceneSwitchesTest, DoNotDestroyObjectKeepsItsObjectAcrossSceneLoads) {
    auto* keeper = inactive<DoNotDestroyObject>("Keeper");
    keeper->gameObject().setActive(true);
    // The move to the persistent scene happens during activation, before any step. Scenes are
    // compared by address.
    EXPECT_EQ(keeper->gameObject().scene(), &engine.scenes().dontDestroyOnLoadScene());
}

}  // namespace
