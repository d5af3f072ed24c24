/*
 * Checks the raycast that starts from the main camera and goes towards a target, stepping the
 * scene at the fixed time step. Each bool report lands in values and each reported transform in
 * hits, so the tests can compare how often and with what the two listener lists were called.
 * Options are set while the watcher's object is still inactive.
 */
#include "game/util/TriggerEventOnRaycastCollisionFromScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

// The main camera 10 units before the origin, looking along +z; the target sits on a box at the origin.
class RaycastFromScreenTest : public ::testing::Test {
  protected:
    RaycastFromScreenTest() {
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        // The watcher is handed a target but no camera, so the tag is what singles this one out.
        cameraObject->tag = "MainCamera";
        cameraObject->transform().setPosition({0, 0, -10});
        cameraObject->addComponent<engine::Camera>();
        block = engine::GameObject::create("Block")->addComponent<engine::BoxCollider>();
        engine::GameObject* target = engine::GameObject::create("Target");
        watcherObject = engine::GameObject::createInactive("Screen");
        watcher = watcherObject->addComponent<TriggerEventOnRaycastCollisionFromScreen>();
        watcher->target = &target->transform();
        watcher->valueListeners.addListener([this](bool v) { values.push_back(v); });
        watcher->targetListeners.addListener(
            [this](engine::Handle<engine::Transform> t) { hits.push_back(t.get()); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(engine::Time::fixedDeltaTime());
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::BoxCollider* block = nullptr;
    engine::GameObject* watcherObject = nullptr;
    TriggerEventOnRaycastCollisionFromScreen* watcher = nullptr;
    std::vector<bool> values;
    std::vector<engine::Transform*> hits;
};

TEST_F(RaycastFromScreenTest, ReportsTheHitAndTheTransformHitInEveryStep) {
    watcherObject->setActive(true);
    steps(2);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
    // The block and the target share a position, yet the block's transform is expected: the report
    // names what was hit, not what was aimed at.
    EXPECT_EQ(hits, (std::vector<engine::Transform*>{&block->transform(), &block->transform()}));
    block->setEnabled(false);
    steps(1);
    EXPECT_EQ(values.back(), false);
    EXPECT_EQ(hits.size(), 2u) << "no transform on a miss";
}

TEST_F(RaycastFromScreenTest, FireOnlyOnceReportsOnceInTheFirstStepWhetherItHitsOrNot) {
    block->setEnabled(false);
    watcher->fireOnlyOnce = true;
    watcherObject->setActive(true);
    steps(1);
    // The single report was spent on the miss in the first step. Later hits add nothing to values,
    // but lastHitValue still follows them.
    block->setEnabled(true);
    steps(3);
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_TRUE(watcher->lastHitValue) << "it still casts";
}

}  // namespace
