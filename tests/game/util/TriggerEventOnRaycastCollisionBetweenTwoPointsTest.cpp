/*
 * Runs a scene at the fixed time step and checks what the raycast watcher tells its two listener
 * lists. The fixture counts plain events in fired and collects the bool reports in values; the
 * tests then change the block or the watcher's settings and compare both. The watcher's object
 * starts inactive, so a test can set options first and activate it afterwards.
 */
#include "game/util/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

// A ray from x = -5 to x = 5 across a box at the origin.
class RaycastBetweenTwoPointsTest : public ::testing::Test {
  protected:
    RaycastBetweenTwoPointsTest() {
        engine::GameObject* from = engine::GameObject::create("From");
        from->transform().setPosition({-5, 0, 0});
        engine::GameObject* to = engine::GameObject::create("To");
        to->transform().setPosition({5, 0, 0});
        block = engine::GameObject::create("Block")->addComponent<engine::BoxCollider>();
        // Inactive while the component is added, so the end points and both listeners are in place
        // before the first cast.
        watcherObject = engine::GameObject::createInactive("Ray");
        watcher = watcherObject->addComponent<TriggerEventOnRaycastCollisionBetweenTwoPoints>();
        watcher->from = &from->transform();
        watcher->to = &to->transform();
        watcher->listeners.addListener([this] { ++fired; });
        watcher->valueListeners.addListener([this](bool v) { values.push_back(v); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }

    // Declared before the engine, so it exists while the engine is built and outlives its
    // teardown.
    engine::LogCapture log;
    engine::Engine engine;
    engine::BoxCollider* block = nullptr;
    engine::GameObject* watcherObject = nullptr;
    TriggerEventOnRaycastCollisionBetweenTwoPoints* watcher = nullptr;
    int fired = 0;
    std::vector<bool> values;
};

TEST_F(RaycastBetweenTwoPointsTest, NormallyAHitFiresAndReportsTrueAndAMissReportsNothing) {
    watcherObject->setActive(true);
    steps(2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
    EXPECT_TRUE(watcher->didHitLastTime);
    // Only the collider goes away, so the same ray now misses. In normal mode a miss adds to
    // neither list and both counts stay at 2.
    block->setEnabled(false);
    steps(2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FALSE(watcher->didHitLastTime);
}

TEST_F(RaycastBetweenTwoPointsTest, ReversedAHitReportsFalseAndAMissReportsTrueAndFires) {
    watcher->reverse = true;
    watcherObject->setActive(true);
    steps(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(values, (std::vector<bool>{false, false}));
    block->setEnabled(false);
    steps(2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(values, (std::vector<bool>{false, false, true, true}));
}

TEST_F(RaycastBetweenTwoPointsTest, FireOnlyOnceStillReportsEveryStep) {
    watcher->fireOnlyOnce = true;
    watcherObject->setActive(true);
    steps(3);
    // The limit applies to the plain event alone: three hits give one event but three bools.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(RaycastBetweenTwoPointsTest, TheDefaultMaskSkipsLayerTwo) {
    block->gameObject().setLayer(2);
    watcherObject->setActive(true);
    steps(2);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(watcher->didHitLastTime);
    // Changed while the watcher is running; the very next step must already use the new mask.
    watcher->layerMask = engine::Physics::kAllLayers;
    steps(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(RaycastBetweenTwoPointsTest, TheExtendedLengthReachesPastTheEndPoint) {
    block->transform().setPosition({7, 0, 0});
    // Hands the block's new position to the physics side before the first cast.
    engine::Physics::syncTransforms();
    watcherObject->setActive(true);
    steps(1);
    EXPECT_EQ(fired, 0);
    // From x = -5 the points span 10 units; 3 more reach x = 8, beyond the block's centre at 7.
    watcher->extendedLength = 3;
    steps(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
