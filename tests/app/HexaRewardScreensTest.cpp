// The hexagon family's reward screens as the shipped scene has them: the home view's quest, daily and
// wheel buttons open their screens, the screens match their reference frames, and the scene's bindings
// feed the quests (credited coins, wheel spins). Regenerate the frames with PP_UPDATE_GOLDEN=1, then look
// at them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/random/guid.h"
#include "engine/register_all_types.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLoader.h"
#include "game/hexa/DailyItemView.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaUIManager.h"
#include "game/hexa/LuckyWheelView.h"
#include "game/hexa/PopupDaily.h"
#include "game/hexa/PopupQuest.h"
#include "game/hexa/QuestItemView.h"
#include "game/services/RegisterGameServices.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Opens the quest, daily and wheel screens from the home view in one continuous session and
// compares their texts, stored values and rendered frames with what is expected. The helpers look
// up objects by path under "HexaUI", a sibling of the game manager, and give null or false when a
// step is missing, so a renamed object fails at the assertion that uses it. The order of the
// presses matters: a screen is closed before the next is opened, and coins, quest progress and the
// wheel's counter carry over from one step to the next.
engine::Transform* screen(const Hexa::GameManager& game, std::string_view path) {
    engine::Transform* ui = game.transform().parent() ? game.transform().parent()->find("HexaUI") : nullptr;
    return ui ? ui->find(path) : nullptr;
}

// False means either that the path or its Button is missing or that the button refused the press,
// so one assertion covers the lookup and the click.
bool press(const Hexa::GameManager& game, std::string_view path) {
    engine::Transform* control = screen(game, path);
    engine::Button* button = control ? control->gameObject().getComponent<engine::Button>() : nullptr;
    return button && button->press();
}

// Null covers both a path that leads nowhere and an object without a T, so callers assert on the
// pointer before using it.
template <class T>
T* component(const Hexa::GameManager& game, std::string_view path) {
    engine::Transform* at = screen(game, path);
    return at ? at->gameObject().getComponent<T>() : nullptr;
}

TEST(HexaRewardScreensTest, TheQuestDailyAndWheelScreensOpenFromHomeAndMatchTheirReferenceFrames) {
    // Repeated after the engine's block has ended, so render state does not pass from one test to
    // another.
    engine::testing::resetRenderState();
    engine::Guid::seedSource(20);  // the same wheel deal every run
    gametest::TempSettings settings;
    // A player with five wins behind them, two levels toward the first quest and the coins quest collected.
    settings.store().setInt("FirstGame", 1);
    settings.store().setInt("CurrentLevel", 6);
    settings.store().setInt("Coin", 120);
    // Five is enough for the wheel to open below. After the spin the counter stands at 1, and the
    // same button then leaves the wheel shut.
    settings.store().setInt("CurrentLuckyWheel", 5);
    settings.store().setInt("QuestProgress0", 2);
    // Above the quest's target of 200 on purpose: the label has to cap it at "200/200", while the
    // stored number goes on counting.
    settings.store().setInt("QuestProgress1", 250);  // the coins quest done and its stars collected
    settings.store().setInt("IsFinishQuest1", 1);
    settings.store().setInt("StarQuest", 20);
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "Hexa", true));
        Hexa::GameManager* game = Hexa::GameManager::Instance();
        ASSERT_TRUE(game);
        const std::string golden = std::string(PP_SOURCE_DIR) + "/tests/app/golden/";

        ASSERT_TRUE(press(*game, "HomeView/QuestButton"));
        // Thirty steps of a sixtieth of a second let the popup finish opening. The fixed step puts
        // the animation at the same point in each run, which the frame comparison needs.
        engine.runSeconds(0.5f, 1.f / 60.f);
        auto* quests = component<Hexa::PopupQuest>(*game, "PopupQuest");
        ASSERT_TRUE(quests);
        const engine::Transform* ui = game->transform().parent()->find("HexaUI");
        const auto* screens = ui ? ui->gameObject().getComponent<Hexa::UIManager>() : nullptr;
        ASSERT_TRUE(screens);
        // The registry must point at the very objects found by path, or the buttons could open one
        // popup while the checks read another.
        EXPECT_EQ(screens->questPopup.get(), quests);
        EXPECT_EQ(screens->dailyPopup.get(), component<Hexa::PopupDaily>(*game, "PopupDaily"));
        EXPECT_EQ(screens->luckyWheelView.get(), component<Hexa::LuckyWheelView>(*game, "LuckyWheel"));
        EXPECT_TRUE(quests->isShow);
        ASSERT_EQ(quests->questItemViewList.size(), 3u);
        EXPECT_EQ(quests->questItemViewList[0]->descriptionTxt->text, "Complete 5 levels");
        EXPECT_EQ(quests->questItemViewList[0]->progressTxt->text, "2/5");
        EXPECT_EQ(quests->questItemViewList[1]->descriptionTxt->text, "Collect 200 coins");
        EXPECT_EQ(quests->questItemViewList[1]->progressTxt->text, "200/200");
        EXPECT_TRUE(quests->questItemViewList[1]->doneIcon->gameObject().activeSelf());
        EXPECT_EQ(quests->questItemViewList[2]->descriptionTxt->text, "Use Wheel 3 times");
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_quests.png",
                                                       "hexa_quests"));
        ASSERT_TRUE(press(*game, "PopupQuest/Panel/Content/CloseButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_FALSE(quests->isShow);

        ASSERT_TRUE(press(*game, "HomeView/DailyButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        auto* daily = component<Hexa::PopupDaily>(*game, "PopupDaily");
        ASSERT_TRUE(daily);
        EXPECT_TRUE(daily->isShow);
        EXPECT_GE(daily->dailyViewArr.size(), 6u);
        EXPECT_EQ(daily->dailyViewArr[1]->rewardvalueTxt->text, "+ 10 min");
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_daily.png",
                                                       "hexa_daily"));
        ASSERT_TRUE(press(*game, "PopupDaily/Panel/Content/Item0/CollectButton"));
        ASSERT_TRUE(press(*game, "PopupDaily/Panel/Content/CloseButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        // 120 stored coins plus 50 from the first daily item. The same 50 lifts the coins quest
        // from 250 to 300, although that quest is already finished.
        EXPECT_EQ(game->coinValue, 170);
        EXPECT_EQ(settings.store().getInt("QuestProgress1"), 300);  // credited coins count

        ASSERT_TRUE(press(*game, "HomeView/LuckyWheelButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        auto* wheel = component<Hexa::LuckyWheelView>(*game, "LuckyWheel");
        ASSERT_TRUE(wheel);
        EXPECT_TRUE(wheel->isShow);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_wheel.png",
                                                       "hexa_wheel"));
        ASSERT_TRUE(press(*game, "LuckyWheel/FreeButton"));
        // The wheel must have come to rest here, because the checks below read the final angle of
        // the segment that randomRound names.
        engine.runSeconds(5.5f, 1.f / 60.f);
        EXPECT_EQ(game->currentLuckyWheel, 1);
        EXPECT_EQ(settings.store().getInt("QuestProgress2"), 1);  // the spin counts
        // The art puts the segment the wheel landed on under the pointer, upright, with its highlight.
        const std::string landed = "LuckyWheel/Wheel/Segment" + std::to_string(wheel->randomRound);
        engine::Transform* segment = screen(*game, landed);
        ASSERT_TRUE(segment);
        // Adding half a degree before the wrap and taking it off afterwards keeps an angle just
        // short of a full turn close to zero: 359.98 becomes 360.48, wraps to 0.48 and ends at
        // -0.02, within the tolerance. Without the shift it would count as almost 360 away.
        const float upright = std::fmod(segment->eulerAngles().z + 0.5f, 360.f) - 0.5f;
        EXPECT_NEAR(upright, 0.f, 0.05f);
        // The highlight has to be a child of the landed segment, so that it turns together with
        // it.
        EXPECT_EQ(wheel->selectObjList[size_t(wheel->randomRound)]->transform().parent(), segment);
        EXPECT_TRUE(wheel->selectObjList[size_t(wheel->randomRound)]->activeSelf());
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(),
                                                       golden + "hexa_wheel_prize.png", "hexa_wheel_prize"));
        ASSERT_TRUE(press(*game, "LuckyWheel/NoThanksButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_FALSE(wheel->isShow);
        ASSERT_TRUE(press(*game, "HomeView/LuckyWheelButton"));  // one win since: the wheel stays shut
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_FALSE(wheel->isShow);
        // Raises the event directly, with no board played. The first quest's progress goes from
        // the stored 2 to 3, which shows that the scene has bound the event to the quests.
        game->onBoardWon.invoke();  // as each won board does
        EXPECT_EQ(settings.store().getInt("QuestProgress0"), 3);
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
        testsupport::resetServiceStandIns();
    }
    engine::testing::resetRenderState();
}

}  // namespace
