// The spline-road test level as the player sees it, booted the way the app plays its list
// (--level-list levels/spline_traffic_tests): two crossing roads between their tunnels, the green one's
// movable stretch with its two handles, and the first cars on both roads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/random/guid.h"
#include "engine/random/rand.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"
#include "game/roadsort/levels/splineroad/SplinePathGuidePoint.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

class SplineTrafficSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::testing::resetRenderState();
        LevelDefinitionListStructureProvider::setMainRoadReplacement("levels/spline_traffic_tests");
    }
    void TearDown() override {
        LevelDefinitionListStructureProvider::setMainRoadReplacement("");
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }

    gametest::TempSettings settings;
};

// Regenerate the reference with PP_UPDATE_GOLDEN=1, then look at it.
TEST_F(SplineTrafficSceneTest, TheSplineLevelShowsBothRoadsTheirCarsAndTheHandles) {
    engine::Engine engine;
    // The same crash at the crossing every run: cars tumble by the global random source.
    engine::Guid::seedSource(20);
    engine::Rand::initState(20);
    engine::CanvasRenderer::install();
    engine::Display::setWantFrames(true);
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "", false));
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    ASSERT_NE(dynamic_cast<SplineRoad::SplineRoadLevel*>(level), nullptr);
    const std::vector<SplineRoad::SplinePathBuilder*> roads =
        level->gameObject().getComponentsInChildren<SplineRoad::SplinePathBuilder>();
    ASSERT_EQ(roads.size(), 2u);
    for (SplineRoad::SplinePathBuilder* road : roads) {
        ASSERT_TRUE(road->carQueue);
        EXPECT_FALSE(road->carQueue->queue.empty()) << road->gameObject().name() << " has its first car";
    }
    const std::vector<SplineRoad::SplinePathGuidePoint*> handles =
        level->gameObject().getComponentsInChildren<SplineRoad::SplinePathGuidePoint>();
    ASSERT_EQ(handles.size(), 2u);
    for (SplineRoad::SplinePathGuidePoint* handle : handles) {
        EXPECT_TRUE(handle->isInitialized());
        EXPECT_NE(handle->guidePointSprite.get(), nullptr) << "the handle is shown";
        EXPECT_NE(handle->progressBehaviorBehavior.get(), nullptr) << "the handle measures against its goal";
    }
    EXPECT_FALSE(level->isFinished());
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/app/golden/spline_road.png",
        "spline_road"));
}

}  // namespace
