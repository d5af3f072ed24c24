// The main road as the player meets each of its families: the shipped game booted into the "Game" scene at
// a stored level index of that family's first level on the road, compared against a reference frame of its
// board, texts and controls (and the main HUD's level number over it).
#include <gtest/gtest.h>

#include <string>

#include "engine/random/guid.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"
#include "tests/support/test_names.h"

namespace {

struct FamilyFrame {
    const char* family;
    int storedIndex;
    // Seconds after the boot's three: the level's opening (camera, transition) has settled.
    float settleSeconds;
};

class MainRoadFramesTest : public ::testing::TestWithParam<FamilyFrame> {
  protected:
    void SetUp() override { engine::testing::resetRenderState(); }
    void TearDown() override {
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }
    gametest::TempSettings settings;
};

// Regenerate the references with PP_UPDATE_GOLDEN=1, then look at them.
TEST_P(MainRoadFramesTest, TheFamilysFirstLevelOnTheRoadShowsItsBoardTextsAndControls) {
    const FamilyFrame& c = GetParam();
    settings.store().setInt("PersistedValue:LevelIndex", c.storedIndex);
    engine::Guid::seedSource(20);  // the same hexagon pieces and generated boards every run
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "", true));
    engine.runSeconds(c.settleSeconds, 1.f / 60.f);
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getDisplayLevelIndex(), c.storedIndex) << "the level number is the stored index";
    const std::string name = std::string("main_road_") + c.family;
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/app/golden/" + name + ".png", name));
}

INSTANTIATE_TEST_SUITE_P(Families, MainRoadFramesTest,
                         ::testing::Values(FamilyFrame{"chain", 1, 0.5f}, FamilyFrame{"road", 2, 1.5f},
                                           FamilyFrame{"guide", 3, 0.5f}, FamilyFrame{"posing", 5, 0.5f},
                                           FamilyFrame{"hexagon", 6, 1.5f}, FamilyFrame{"chat", 7, 1.5f},
                                           FamilyFrame{"speech", 22, 0.5f},
                                           // A city's vehicle introduction: its HUD says "Bonus".
                                           FamilyFrame{"road_bonus", 25, 1.5f}),
                         [](const ::testing::TestParamInfo<FamilyFrame>& info) {
                             return testsupport::testNameOf(info.param.family);
                         });

}  // namespace
