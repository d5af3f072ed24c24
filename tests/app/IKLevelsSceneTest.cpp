// The first character-posing level as the player sees it, booted the way the app plays the IK level list
// (--level-list levels/ik_levels): the character, the goal beside it, the hand's handle and the texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

class IKLevelsSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::testing::resetRenderState();
        LevelDefinitionListStructureProvider::setMainRoadReplacement("levels/ik_levels");
    }
    void TearDown() override {
        LevelDefinitionListStructureProvider::setMainRoadReplacement("");
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }

    gametest::TempSettings settings;
};

// Regenerate the reference with PP_UPDATE_GOLDEN=1, then look at it.
TEST_F(IKLevelsSceneTest, TheFirstLevelShowsTheCharacterItsGoalAndTheHandle) {
    engine::Engine engine;
    engine::CanvasRenderer::install();
    engine::Display::setWantFrames(true);
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "", false));
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    ASSERT_NE(level, nullptr);
    IKGuidePoint* hand = level->gameObject().getComponentInChildren<IKGuidePoint>();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isInitialized());
    ASSERT_NE(hand->guidePointSprite.get(), nullptr) << "the handle is shown";
    EXPECT_EQ(hand->orientationProgresses.size(), 1u) << "the hand measures against its target";
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/app/golden/ik_wave.png", "ik_wave"));
}

}  // namespace
