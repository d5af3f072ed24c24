// The main road's level templates frame their pieces with the rig: once a level has started, every object
// of its camera definition shows between the level's bottom panel (the lower 52 % of the screen, where its
// message sits) and the HUD's buttons (the top 12 %).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "game/core/Level.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

TEST_F(CameraRigTest, EveryMainRoadLevelShowsItsPiecesBetweenItsPanelAndTheHud) {
    camera->setAspect(540.f / 960.f);
    for (const char* path : {"levels/tap_to_complete", "levels/tap_to_fail"}) {
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        ASSERT_TRUE(prefab) << path;
        engine::GameObject* level = engine::instantiate(*prefab);
        frames(10);
        ASSERT_TRUE(level->getComponent<Level>()->didFinishLoading) << path;
        auto* definition = level->getComponentInChildren<CameraMultiTargetDefinition>();
        ASSERT_TRUE(definition) << path;
        ASSERT_EQ(definition->cameraGameObjects.size(), 3u) << path;
        EXPECT_EQ(rig->targets, definition->cameraGameObjects) << path;
        for (const auto& piece : definition->cameraGameObjects) {
            ASSERT_TRUE(piece) << path;
            const engine::Vector3 v = camera->worldToViewportPoint(piece->transform().position());
            const std::string what = std::string(path) + " " + piece->name();
            EXPECT_GT(v.z, 0) << what;
            EXPECT_GT(v.x, 0.1f) << what;
            EXPECT_LT(v.x, 0.9f) << what;
            EXPECT_GT(v.y, 0.6f) << what;
            EXPECT_LT(v.y, 0.82f) << what;
        }
        engine::destroyImmediate(level);
    }
}

}  // namespace
