// What a player sees of the road HUD's help and of the feature promotion screen, drawn from the shipped
// content and compared with reference frames in tests/app/golden/ (PP_UPDATE_GOLDEN=1 writes them again).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/roadsort/levels/BoosterButton.h"
#include "game/roadsort/levels/BoostersPanel.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"
#include "game/util/TransformUtils.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/app/PlayPastGlobeMenu.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::BoostersPanel;

std::string referenceFrame(const std::string& name) {
    return std::string(PP_SOURCE_DIR) + "/tests/app/golden/" + name + ".png";
}

class RoadHudFramesTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::testing::resetRenderState(); }
    void TearDown() override {
        engine::testing::resetRenderState();
        testsupport::resetServiceStandIns();
    }
    gametest::TempSettings settings;
    engine::LogCapture log;
};

// The first city board left alone: after 30 s the booster panel has slid in (fill usable, erase locked
// before level 20) and the free hint button shows. (Its frame is not compared with a reference: after
// other tests in the same program the next board of the city shows other roads.)
TEST_F(RoadHudFramesTest, ACityBoardLeftIdleOffersTheBoostersAndTheHint) {
    settings.store().setInt("PersistedValue:RoadSortLevelIndex", 6);
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "RoadSort", true));
    ASSERT_TRUE(apptest::playPastGlobeMenu(engine));
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    auto* level = dynamic_cast<RoadSort::RoadSortLevel*>(game->getLoadedLevel());
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->levelType, RoadSort::RoadSortLevel::LevelType::Regular);
    std::vector<RoadSort::BoosterButton*> boosters;
    TransformUtils::findAll(&level->transform(), boosters, true);
    ASSERT_EQ(boosters.size(), 2u);
    engine.runSeconds(29, 1.f / 60.f);  // the board started as the level loaded: 29.25 s ago
    for (RoadSort::BoosterButton* booster : boosters)
        EXPECT_FALSE(booster->gameObject().activeSelf());
    engine.runSeconds(2, 1.f / 60.f);
    for (RoadSort::BoosterButton* booster : boosters)
        EXPECT_TRUE(booster->gameObject().activeSelf());
    // In place after its slide, fill usable, erase locked before level 20.
    BoostersPanel* panel = boosters[0]->panel.get();
    ASSERT_NE(panel, nullptr);
    const engine::Vector2 at = engine::RectTransform::of(panel->gameObject()).anchoredPosition();
    EXPECT_FLOAT_EQ(at.y, panel->originalPosition.y);
    for (RoadSort::BoosterButton* booster : boosters) {
        const bool fill = booster->boosterType == RoadSort::BoosterButton::BoosterType::Fill;
        EXPECT_EQ(booster->button->interactable, fill) << int(booster->boosterType);
        EXPECT_EQ(booster->text->text == RoadSort::BoosterButton::kLockedCaption, !fill)
            << int(booster->boosterType);
    }
}

// The promotion of a feature advertised after level 5 and first used at level 8, shown after level 7:
// the picture has filled and the title says it is unlocked.
TEST_F(RoadHudFramesTest, ThePromotionScreenCelebratesTheUnlockedFeature) {
    settings.store().setInt("PersistedValue:RoadSortLevelIndex", 8);
    engine::Engine engine;
    ASSERT_TRUE(apptest::bootFamilyScene(engine, "RoadSort", true));
    const engine::GameObject* prefab =
        engine::Resources::load<engine::GameObject>("templates/roadsort/new_feature_promo");
    ASSERT_NE(prefab, nullptr);
    // Set up before it first runs, as the feature manager does.
    engine::GameObject* screenObject = engine::instantiate(*prefab);
    auto* screen = screenObject->getComponent<RoadSort::NewFeaturePromoUI>();
    ASSERT_NE(screen, nullptr);
    screen->feature.levelAtWhichToStartAdvertisingFeature = 5;
    screen->feature.levelAtWhichFeatureIsFirstUsed = 8;
    screen->feature.id = "tunnels";
    screen->feature.title = "Tunnels";
    int continued = 0;
    screen->continueAction = [&continued] { ++continued; };
    engine.runSeconds(1.6f, 1.f / 60.f);
    EXPECT_FLOAT_EQ(screen->rollUpForegroundImage->fillAmount(), 1);
    EXPECT_TRUE(screen->confetti->activeSelf());
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        engine::Display::screen(), referenceFrame("road_feature_promo"), "road_feature_promo"));
    screen->continueButton->press();
    screen->continueButton->press();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(log.count("new_feature_promo"), 0u) << "the template loads without an error";
}

}  // namespace
