/*
 * Lets a trigger volume touch static boxes and checks when its watcher fires: on entering, staying
 * or leaving, with a cooldown, only once, or filtered by collider or parent. A test places its
 * boxes and configures the watcher, activates the volume and then advances the engine in fixed
 * steps. Each firing records the engine's time, so both number and spacing can be checked.
 */
#include "game/util/TriggerEventOnCollision.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

// A kinematic trigger volume with the watcher, overlapping static boxes: the contacts last.
class TriggerEventOnCollisionTest : public ::testing::Test {
  protected:
    // The volume stays inactive until a test has set its options; otherwise contacts could begin
    // under the default ones.
    TriggerEventOnCollisionTest() {
        engine::GameObject* volume = engine::GameObject::createInactive("Volume");
        volume->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        volume->addComponent<engine::Rigidbody>()->setIsKinematic(true);
        watcher = volume->addComponent<TriggerEventOnCollision>();
        watcher->listeners.addListener([this] { firings.push_back(engine::Time::time()); });
        watcherObject = volume;
    }

    // Boxes are left at their default position, where they overlap the volume from the first step
    // on.
    engine::BoxCollider* box(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::create(name, parent);
        return object->addComponent<engine::BoxCollider>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }

    // Declared before the engine: tearing the scene down may still end contacts.
    std::vector<float> firings;
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* watcherObject = nullptr;
    TriggerEventOnCollision* watcher = nullptr;
};

TEST_F(TriggerEventOnCollisionTest, CooldownOnALastingContactFiresFirstThenAfterMoreThanTheCooldown) {
    box("Block");
    watcher->triggerOnEnter = false;
    watcher->triggerOnStay = true;
    watcher->cooldownBetweenFiring = 1;
    watcherObject->setActive(true);
    steps(200);  // 4 s
    ASSERT_GE(firings.size(), 3u);
    const float step = engine::Time::fixedDeltaTime();
    EXPECT_LE(firings.front(), 2 * step) << "the first physics steps of the contact";
    for (size_t i = 1; i < firings.size(); ++i) {
        const float gap = firings[i] - firings[i - 1];
        EXPECT_GT(gap, 1.f);
        // One step earlier the cooldown had not yet been exceeded. With steps of 0.02 s a gap is
        // about 1.02 s, because exactly 1 s isn't enough; the small margin absorbs float rounding.
        EXPECT_LE(gap - step, 1.f + 1e-4f) << "the first step past the cooldown";
    }
    EXPECT_EQ(watcher->fireCount, int(firings.size()));
}

TEST_F(TriggerEventOnCollisionTest, WithoutCooldownEveryHandledStayFires) {
    box("Block");
    watcher->triggerOnEnter = false;
    watcher->triggerOnStay = true;
    watcherObject->setActive(true);
    steps(10);
    // Ten steps, with one allowed for the contact to begin.
    EXPECT_GE(firings.size(), 9u);
}

TEST_F(TriggerEventOnCollisionTest, FireOnlyOnceFiresOnceInItsLifeAndNeverWhileDisabled) {
    engine::BoxCollider* block = box("Block");
    watcher->fireOnlyOnce = true;
    watcherObject->setActive(true);
    steps(3);
    EXPECT_EQ(firings.size(), 1u);

    // Switching the block off and on ends the contact and starts a new one, first with the watcher
    // disabled and then with it enabled. Neither may add a firing.
    watcher->setEnabled(false);
    block->setEnabled(false);
    steps(2);
    block->setEnabled(true);
    steps(2);
    watcher->setEnabled(true);
    block->setEnabled(false);
    steps(2);
    block->setEnabled(true);
    steps(3);
    EXPECT_EQ(firings.size(), 1u) << "once in its life, also across disable and enable";
}

TEST_F(TriggerEventOnCollisionTest, DisabledItFiresAtNoneOfItsEvents) {
    box("Block");
    watcher->triggerOnStay = true;
    watcher->setEnabled(false);
    watcherObject->setActive(true);
    steps(5);
    EXPECT_TRUE(firings.empty());
}

TEST_F(TriggerEventOnCollisionTest, WithBothFiltersOnlyTheColliderCounts) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // Fits the parent filter but isn't the chosen collider, so it would add a second firing if
    // either filter were enough.
    box("UnderParent", &parent->transform());
    engine::BoxCollider* chosen = box("Chosen");
    watcher->optionalTargetCollider = chosen;
    watcher->optionalTargetParent = &parent->transform();
    watcherObject->setActive(true);
    steps(3);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(watcher->lastCollisionCollider.get(), chosen);
}

TEST_F(TriggerEventOnCollisionTest, TheParentFilterTakesTheParentAndItsDescendants) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    // The parent's own collider and the grandchild's make the two expected firings. The child
    // between them has no collider, and the box elsewhere is filtered out.
    parent->addComponent<engine::BoxCollider>();
    engine::GameObject* child = engine::GameObject::create("Child", &parent->transform());
    box("Grandchild", &child->transform());
    box("Elsewhere");
    watcher->optionalTargetParent = &parent->transform();
    watcherObject->setActive(true);
    steps(3);
    EXPECT_EQ(firings.size(), 2u);
}

TEST_F(TriggerEventOnCollisionTest, ExitFiresOnlyWhileItsSwitchIsSet) {
    engine::BoxCollider* block = box("Block");
    watcher->setTriggerOnEnter(false);
    watcher->setTriggerOnExit(true);
    watcherObject->setActive(true);
    steps(3);
    EXPECT_TRUE(firings.empty());
    // Disabling the collider ends the contact at once: the firing is checked without another step.
    block->setEnabled(false);
    EXPECT_EQ(firings.size(), 1u);
}

}  // namespace
