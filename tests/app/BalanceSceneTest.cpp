// The balance family's scene as `--game balance` starts it: the boot loads "BalanceScale", whose game
// manager, finding no level at the scene's root, shows the family's home screen with the count sequence
// active.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/register_all_types.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "game/RegisterAllTypes.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ColorGroupConfig.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"
#include "game/balancescale/ui/CompletionScalePanel.h"
#include "game/balancescale/ui/GameLoadingUI.h"
#include "game/core/GameLoader.h"
#include "game/core/LevelStructureManager.h"
#include "game/services/RegisterGameServices.h"
#include "game/ui/UICircleCornerTransition.h"
#include "game/ui/UIStyle.h"
#include "game/util/ReleaseFlag.h"
#include "game/util/TransformUtils.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

TEST(BalanceSceneTest, TheBootLoadsTheBalanceSceneAndItsHomeScreen) {
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "BalanceScale", false));

        EXPECT_EQ(engine.scenes().activeScene().name(), "BalanceScale");
        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        ASSERT_TRUE(game);
        EXPECT_FALSE(game->level);
        EXPECT_TRUE(dynamic_cast<BalanceScale::BalanceMenuUI*>(game->ui.get()));
        EXPECT_EQ(game->levelStructure.get(), game->countLevelStructure.get());
        ASSERT_TRUE(game->countLevelStructure && game->sortLevelStructure);
        EXPECT_NE(game->countLevelStructure->levelIndex->key, game->sortLevelStructure->levelIndex->key)
            << "count and sort progress are stored apart";
        BalanceScale::BalanceScalePrefRefs* refs = BalanceScale::BalanceScalePrefRefs::Instance();
        ASSERT_TRUE(refs);
        EXPECT_TRUE(refs->levelCelebrationUi.get());
        EXPECT_TRUE(refs->adNotReadyFeedback.get());
        EXPECT_TRUE(refs->levelSelectionUi.get());
        EXPECT_TRUE(game->countLevelStructure->getLevel(1));
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
}

// The launch never shows the empty scene: from the first frame of the balance scene until its home menu,
// every frame is the dark opening cover or shows the menu (or both, while the cover lifts), never one flat
// light colour with nothing on it.
TEST(BalanceSceneTest, TheLaunchShowsNoBlankSceneBeforeTheHomeMenu) {
    engine::testing::resetRenderState();
    gametest::TempSettings settings;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::startFamilyScene(engine, "BalanceScale", true));
        int sceneFrames = 0, blankFrames = 0;
        for (int frame = 0; frame < 180; ++frame) {
            engine.step(1.f / 60.f);
            if (engine.scenes().activeScene().name() != "BalanceScale") continue;
            ++sceneFrames;
            const engine::FrameBuffer& shown = engine::Display::screen();
            const engine::Color32 first = shown.pixel(0, 0);
            int same = 0, samples = 0;
            for (int y = 0; y < shown.height(); y += 4)
                for (int x = 0; x < shown.width(); x += 4) {
                    const engine::Color32 c = shown.pixel(x, y);
                    same += std::abs(c.r - first.r) <= 2 && std::abs(c.g - first.g) <= 2 &&
                            std::abs(c.b - first.b) <= 2;
                    ++samples;
                }
            const bool dark = std::max({first.r, first.g, first.b}) < 60;
            if (same * 100 >= samples * 97 && !dark && ++blankFrames == 1) {
                ADD_FAILURE() << "frame " << frame << " is blank (" << int(first.r) << ", " << int(first.g)
                              << ", " << int(first.b) << ")";
            }
        }
        Common::GameLoader::setFamilyScene("");
        EXPECT_GT(sceneFrames, 100);
        EXPECT_EQ(blankFrames, 0) << "of " << sceneFrames << " frames of the balance scene";
        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        ASSERT_TRUE(game);
        EXPECT_TRUE(dynamic_cast<BalanceScale::BalanceMenuUI*>(game->ui.get())) << "the menu is up";
        testsupport::resetServiceStandIns();
    }
    engine::testing::resetRenderState();
}

// What the player sees: the home screen's panel fills the frame and its title shows in white near the top.
TEST(BalanceSceneTest, TheHomeScreenShowsInTheFrame) {
    engine::testing::resetRenderState();
    gametest::TempSettings settings;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "BalanceScale", true));

        const engine::FrameBuffer& frame = engine::Display::screen();
        ASSERT_EQ(frame.width(), 540);
        ASSERT_EQ(frame.height(), 960);
        // The family's background gradient (each row its colour) and the title in the panels' text colour,
        // counted over the frame and over the title's band (220 to 310 pixels from the top).
        const UIStyle::Palette palette = *UIStyle::palette("balance");
        auto near = [](engine::Color32 c, engine::Color want, int by) {
            const engine::Color32 w = engine::Color32::fromColor(want);
            return std::abs(c.r - w.r) <= by && std::abs(c.g - w.g) <= by && std::abs(c.b - w.b) <= by;
        };
        int panel = 0, titleInk = 0;
        for (int y = 0; y < frame.height(); ++y) {
            const float t = (float(y) + 0.5f) / float(frame.height());
            const engine::Color row =
                palette.backgroundBottom + (palette.backgroundTop - palette.backgroundBottom) * t;
            for (int x = 0; x < frame.width(); ++x) {
                const engine::Color32 c = frame.pixel(x, y);
                if (near(c, row, 2)) ++panel;
                const bool inTitle = y >= 960 - 310 && y < 960 - 220;
                if (inTitle && near(c, palette.panelText, 12)) ++titleInk;
            }
        }
        EXPECT_GT(panel, frame.width() * frame.height() / 2) << "the home screen covers the frame";
        EXPECT_GT(titleInk, 500) << "the title is drawn";
    }
    engine::testing::resetRenderState();
}

// A sort level played from the selection and solved: the HUD goes, the completion screen fills its scale
// and shows in the frame (compared with a stored reference frame), and its continue goes through the loading
// screen into the next sort level.
TEST(BalanceSceneTest, ASolvedLevelShowsTheCompletionScreenWhoseContinueLeadsToTheNextLevel) {
    engine::testing::resetRenderState();
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "BalanceScale", true));

        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        ASSERT_TRUE(game);
        game->configureSortLevels();
        game->replayLevel(game->levelStructure->getLevel(1));
        engine.runSeconds(3, 1.f / 60.f);
        auto* level = dynamic_cast<BalanceScale::BalanceScaleLevel*>(game->level.get());
        ASSERT_TRUE(level);
        ASSERT_TRUE(level->getUi());
        level->finishLevelWithSuccess();
        engine.runSeconds(4, 1.f / 60.f);
        EXPECT_FALSE(level->levelUi) << "the HUD went before the completion screen";
        auto* complete = dynamic_cast<BalanceScale::BalanceScaleLevelCompleteUI*>(game->ui.get());
        ASSERT_TRUE(complete);
        EXPECT_EQ(complete->completionScalePanel->slabCount(), 18);
        EXPECT_EQ(game->getLevelIndex(), 2) << "the completion screen stored the progress";

        // The continue button's accent colour and the coin slabs' gold (1, 0.8, 0.15) are drawn.
        const engine::Color32 accent = engine::Color32::fromColor(UIStyle::kAccent);
        const engine::FrameBuffer& frame = engine::Display::screen();
        int yellow = 0, gold = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const engine::Color32 c = frame.pixel(x, y);
                if (std::abs(c.r - accent.r) <= 3 && std::abs(c.g - accent.g) <= 3 &&
                    std::abs(c.b - accent.b) <= 3)
                    ++yellow;
                if (c.r > 245 && std::abs(c.g - 204) <= 4 && std::abs(c.b - 38) <= 6) ++gold;
            }
        EXPECT_GT(yellow, 20000) << "the continue button shows";
        EXPECT_GT(gold, 5000) << "the slabs show";
        // Regenerate with PP_UPDATE_GOLDEN=1, then look at it.
        EXPECT_TRUE(engine::testing::matchesGoldenFile(
            frame, std::string(PP_SOURCE_DIR) + "/tests/app/golden/balance_complete.png",
            "balance_complete"));

        const engine::Handle<Level> solved(level);
        const engine::Handle<BalanceScale::BalanceScaleLevelCompleteUI> completion(complete);
        complete->handleContinueButtonClick();
        // Once the next level is in and nothing covers the screen any longer, the completion screen has
        // gone: no fading copy of it shows over the next level.
        int uncoveredFrames = 0;
        for (int frame = 0; frame < 360; ++frame) {
            engine.step(1.f / 60.f);
            const bool covered = TransformUtils::findInScene<UICircleCornerTransition>(1) ||
                                 TransformUtils::findInScene<BalanceScale::GameLoadingUI>(1);
            if (covered || solved || !game->level) continue;
            ++uncoveredFrames;
            EXPECT_FALSE(completion) << "frame " << frame << " after the continue";
        }
        EXPECT_GT(uncoveredFrames, 60);
        auto* next = dynamic_cast<BalanceScale::BalanceScaleLevel*>(game->level.get());
        ASSERT_TRUE(next);
        EXPECT_FALSE(solved) << "the solved level is gone";
        EXPECT_TRUE(next->getUi());
        EXPECT_EQ(game->levelStructure.get(), game->sortLevelStructure.get());
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
    engine::testing::resetRenderState();
}

// A level's HUD with a long hint text under its safe area, the hint button and the hint hand over a scene
// object, as the player sees them.
TEST(BalanceSceneTest, TheHudShowsItsHintTextButtonAndHand) {
    engine::testing::resetRenderState();
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "BalanceScale", true));

        BalanceScale::BalanceGameManager* game = BalanceScale::BalanceGameManager::Instance();
        game->configureSortLevels();
        game->replayLevel(game->levelStructure->getLevel(1));
        engine.runSeconds(3, 1.f / 60.f);
        auto* level = dynamic_cast<BalanceScale::BalanceScaleLevel*>(game->level.get());
        ASSERT_TRUE(level);
        BalanceScale::BalanceScaleLevelUI* hud = level->getUi();
        ASSERT_TRUE(hud);
        const std::shared_ptr<ReleaseFlag> hint =
            hud->showHintText("Put every red weight on the left plate", false);
        hud->registerHintButtonFunctionality([] {}, 0);
        auto* target = engine::GameObject::create("Target", &level->transform());
        engine::GameObject* hand = engine::instantiate(
            *BalanceScale::BalanceScalePrefRefs::Instance()->handPointer.get(), &hud->canvas->transform());
        hand->getComponent<BalanceScale::HandPointer>()->followedTransform = &target->transform();
        engine.runSeconds(1, 1.f / 60.f);

        const engine::FrameBuffer& frame = engine::Display::screen();
        // The hint text's dark panel (0.1, 0.12, 0.2 at 0.8 over the sky) above the hint button, below the
        // scale (rows are counted from the bottom), the hint button's accent near the bottom right and the
        // hand's skin colour (1, 0.88, 0.72) over the target.
        const int accentGreen = static_cast<int>(UIStyle::kAccent.g * 255 + 0.5f);
        int panel = 0, button = 0, skin = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const engine::Color32 c = frame.pixel(x, y);
                if (y > 165 && y < 275 && c.r < 55 && c.g < 65 && c.b < 88) ++panel;
                if (y < 200 && x > 340 && c.r > 245 && std::abs(c.g - accentGreen) <= 4) ++button;
                if (c.r > 245 && std::abs(c.g - 224) <= 5 && std::abs(c.b - 184) <= 6) ++skin;
            }
        EXPECT_GT(panel, 20000) << "the hint text's panel shows";
        EXPECT_GT(button, 5000) << "the hint button shows";
        EXPECT_GT(skin, 1000) << "the hand shows";
        hint->release();
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
    engine::testing::resetRenderState();
}

TEST(BalanceSceneTest, TheShippedPalettesHoldSixOrMoreDistinctColours) {
    engine::Engine engine;
    engine::registerAllTypes();
    game::registerAllTypes();
    for (const char* path : {"balancescale/palettes/bright", "balancescale/palettes/pastel"}) {
        SCOPED_TRACE(path);
        const auto* palette = engine::Resources::load<BalanceScale::ColorGroupConfig>(path);
        ASSERT_TRUE(palette);
        EXPECT_GE(palette->colors.size(), 6u);
        for (size_t i = 0; i < palette->colors.size(); ++i)
            EXPECT_EQ(palette->getColorIndex(palette->colors[i]), int(i)) << "colour " << i << " repeats";
    }
}

}  // namespace
