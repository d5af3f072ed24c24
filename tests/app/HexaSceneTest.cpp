// The hexagon family's scene as `--game hexa` starts it: the boot loads "Hexa", whose level starts the
// family's game manager once on its home view; Play there builds the board of the first record with
// three pieces under the game view, and the start-goal panel lets it play. The scene's bindings open the
// win popup once a won board has spun away (its Next builds the next board), the lose popup a second
// after a loss, and the pause, coin and lives popups from their buttons.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/content_scenes.h"
#include "engine/content/resource_path.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/random/guid.h"
#include "engine/register_all_types.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/RegisterAllTypes.h"
#include "game/core/GameLoader.h"
#include "game/core/GameScreen.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/Castle.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/HexaUIManager.h"
#include "game/hexa/HomeView.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/PopupLose.h"
#include "game/hexa/PopupMoreCoin.h"
#include "game/hexa/PopupQuestGiftReward.h"
#include "game/hexa/PopupRefillLives.h"
#include "game/hexa/PopupSetting.h"
#include "game/hexa/PopupWin.h"
#include "game/hexa/QuitGamePopup.h"
#include "game/hexa/StartGoalPanel.h"
#include "game/services/RegisterGameServices.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "game/ui/LevelIndexPanel.h"
#include "game/util/TransformUtils.h"
#include "tests/app/BootFamilyScene.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Presses a control of the family's screens by its path under the screens' canvas.
bool press(const Hexa::GameManager& game, std::string_view path) {
    // "HexaUI" stands beside the game manager, so the search starts at their shared parent. A
    // missing parent, canvas, path or Button gives false, and so does a button that refuses the
    // press.
    engine::Transform* ui = game.transform().parent() ? game.transform().parent()->find("HexaUI") : nullptr;
    engine::Transform* control = ui ? ui->find(path) : nullptr;
    engine::Button* button = control ? control->gameObject().getComponent<engine::Button>() : nullptr;
    return button && button->press();
}

TEST(HexaSceneTest, TheBootLoadsTheHexagonSceneWithItsBoardAndPieces) {
    // Settings and log are declared outside the engine's block, so they outlive the engine and
    // still receive whatever it stores or logs while shutting down.
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "Hexa", false));

        EXPECT_EQ(engine.scenes().activeScene().name(), "Hexa");
        Hexa::GameManager* game = Hexa::GameManager::Instance();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::HOME);
        // The home view comes without a board: cells appear once Play has been pressed.
        EXPECT_TRUE(game->boardGenerator->bottomCellList.empty());
        // The store starts out fresh, so these values were written by the first start itself.
        // Lives are checked both in the manager and in the store, since the two must agree.
        EXPECT_EQ(settings.store().getInt("FirstGame"), 1);
        ASSERT_TRUE(game->livesManager);
        EXPECT_EQ(game->livesManager->lives, 5);
        EXPECT_EQ(settings.store().getInt("Lives"), 5);
        const Hexa::UIManager* screens =
            game->transform().parent()->find("HexaUI")->gameObject().getComponent<Hexa::UIManager>();
        ASSERT_TRUE(screens);
        EXPECT_TRUE(screens->homeView->isShow);
        EXPECT_EQ(screens->homeView->currentLevelTxt->text, "Level 1");
        EXPECT_FALSE(screens->gameView->isShow);
        const std::vector<const Hexa::BasePopup*> popups = {
            screens->popupWin.get(),      screens->popupLose.get(),      screens->settingPopup.get(),
            screens->moreCoinPopup.get(), screens->startGoalPanel.get(), screens->fillLivesPopup.get(),
            screens->quitGamePopup.get(), screens->questGiftReward.get()};
        // The null check comes first and is fatal, because the checks after it read through the
        // pointer.
        for (const Hexa::BasePopup* popup : popups) {
            ASSERT_TRUE(popup) << "every popup is in the registry";
            EXPECT_FALSE(popup->isShow) << popup->gameObject().name();
            // A hidden popup whose group still took raycasts would swallow the touches meant for
            // the home view beneath it.
            EXPECT_FALSE(popup->canvasGroup->blocksRaycasts) << popup->gameObject().name();
        }

        ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
        // The two waits stand on either side of the start-goal panel's closing: one second after
        // Play the panel still holds the game at READY, and at 2.5 seconds it has gone and the
        // board can be played.
        engine.runSeconds(1, 1.f / 60.f);
        EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::READY) << "the start-goal panel";
        engine.runSeconds(1.5f, 1.f / 60.f);
        EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
        EXPECT_FALSE(screens->homeView->isShow);
        EXPECT_TRUE(screens->gameView->isShow);
        ASSERT_TRUE(Hexa::AudioManager::Instance());
        EXPECT_EQ(settings.store().getInt("Sound"), 1);

        Hexa::BoardGenerator* generator = game->boardGenerator.get();
        ASSERT_TRUE(generator);
        ASSERT_TRUE(generator->levelConfig);
        EXPECT_EQ(generator->levelConfig->resourcePath(), "levels/map_1");
        // One board cell for each cell of the record, so a cell dropped while building shows up as
        // a difference in size.
        EXPECT_EQ(generator->bottomCellList.size(), generator->levelConfig->levelData.cells.size());
        for (const auto& cell : generator->bottomCellList) {
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->gameObject().activeInHierarchy());
            // This asks for the column object alone. The holder's pieces further down must also
            // have cells in them.
            EXPECT_TRUE(cell->hexaColumn);
        }
        Hexa::CellHolder* holder = game->cellHolder.get();
        ASSERT_TRUE(holder);
        ASSERT_EQ(holder->hexaColumnList.size(), 3u);
        for (const auto& piece : holder->hexaColumnList) {
            EXPECT_TRUE(piece->gameObject().activeInHierarchy());
            EXPECT_TRUE(piece->hasCells());
        }
        EXPECT_EQ(screens->gameView->goalTxt->text, "0/" + std::to_string(generator->goalNumber));
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no error on the way";
    }
}

// A copy of the shipped content whose first record cannot be played: Play on the home view builds the
// next record's board for level 1, the start panel tells the player, and the log names file and field.
TEST(HexaSceneTest, ARefusedFirstRecordPlaysTheNextBoardAndThePlayerIsTold) {
    namespace fs = std::filesystem;
    gametest::TempSettings settings;
    engine::LogCapture log;
    // The copy is the content root for the test's lifetime.
    struct ContentCopy {
        // Stays empty until the folder has been created, so a failed creation leaves the
        // destructor nothing to remove.
        fs::path folder;
        // Clears the content root before deleting the folder, so the root does not go on naming a
        // folder that is gone. It also runs when an assertion leaves the test early, and the
        // error_code overload keeps a failed removal from throwing out of the destructor.
        ~ContentCopy() {
            engine::ContentRoot::set({});
            std::error_code ec;
            if (!folder.empty()) fs::remove_all(folder, ec);
        }
    } copy;
    // mkdtemp writes the unique name over the six X characters in place and creates the folder, so
    // it needs a writable string, and the path is read back from that string afterwards.
    std::string pattern = (fs::temp_directory_path() / "hexa-content-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    copy.folder = pattern;
    const fs::path& folder = copy.folder;
    // Reads the current root, so it has to run before the root is switched to the copy.
    fs::copy(engine::ContentRoot::get(), folder, fs::copy_options::recursive);
    {
        // Opening the stream truncates the copied record. The stream is a temporary that closes at
        // the end of the statement, so the new text is on disk before the engine reads it. Both
        // cells carry the state "RV", and the loader refuses the record because that leaves every
        // cell locked.
        std::ofstream(folder / "levels/map_1.json")
            << R"({"type": "MapDataLevelConfigSO", "fields": {"Goals": [{"Type": "AnyColor", "Target": 30}],
                  "LevelData": {"Cells": [{"Row": 0, "Col": 0, "State": "RV"}, {"Row": 1, "Col": 0, "State": "RV"}]}}})";
    }
    // Set before the engine exists, so its content is loaded from the copy from the start.
    engine::ContentRoot::set(folder);
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "Hexa", false));
        Hexa::GameManager* game = Hexa::GameManager::Instance();
        ASSERT_TRUE(game);
        const Hexa::UIManager* screens =
            game->transform().parent()->find("HexaUI")->gameObject().getComponent<Hexa::UIManager>();
        ASSERT_TRUE(screens && screens->startGoalPanel);
        ASSERT_TRUE(screens->startGoalPanel->noticeTxt) << "the panel has its notice line";
        // Empty before Play, which ties the notice checked below to the refused record.
        EXPECT_EQ(screens->startGoalPanel->noticeTxt->text, "");

        ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_TRUE(screens->startGoalPanel->isShow);
        EXPECT_EQ(screens->startGoalPanel->levelTxt->text, "Level 1");
        // The title keeps the player's own level number, while the notice names the board used in
        // its place.
        EXPECT_EQ(screens->startGoalPanel->noticeTxt->text, "Level 1 could not be loaded: board 2 instead");
        engine.runSeconds(2, 1.f / 60.f);
        EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
        const Hexa::BoardGenerator* generator = game->boardGenerator.get();
        ASSERT_TRUE(generator && generator->levelConfig);
        EXPECT_EQ(generator->levelConfig->resourcePath(), "levels/map_2");
        EXPECT_EQ(generator->bottomCellList.size(), generator->levelConfig->levelData.cells.size());
        // The target comes from the record in use, map_2, so the bar must have followed the
        // replacement and not the 30 written into the refused record.
        EXPECT_EQ(screens->gameView->goalTxt->text,
                  "0/" + std::to_string(generator->levelConfig->goals[0].target));
        EXPECT_EQ(game->levelIndex, 1) << "the stored level stays";
        // Exactly one entry: the refusal is reported once, not again as the panel opens or the
        // board plays.
        EXPECT_EQ(log.count("levels/map_1: LevelData.Cells: every cell is locked"), 1u);
    }
}

// Booted as the app boots the family's scene, on the home view.
class HexaSceneFlowTest : public ::testing::Test {
  protected:
    // Follows the steps of startFamilyScene and then the three-second run of bootFamilyScene, on
    // the fixture's own engine and without a renderer. The request for "Hexa" has to stay set
    // while the boot scene runs, since that is when it is followed, and is cleared afterwards. A
    // failed assertion here makes GoogleTest skip the test body, so the tests can use the game
    // pointer unchecked.
    void SetUp() override {
        testsupport::resetServiceStandIns();
        engine::Screen::setSize(540, 960);
        engine::installContentScenes(engine.scenes());
        engine::registerAllTypes();
        game::registerAllTypes();
        registerGameServices();
        Common::GameLoader::setFamilyScene("Hexa");
        ASSERT_TRUE(engine.scenes().loadScene("Boot"));
        run(3);
        Common::GameLoader::setFamilyScene("");
        game = Hexa::GameManager::Instance();
        ASSERT_TRUE(game);
    }
    void TearDown() override { testsupport::resetServiceStandIns(); }
    // Simulated time in fixed steps, independent of the machine's speed: run(0.5f) is 30 frames.
    // The timing windows in the tests rely on this.
    void run(float seconds) { engine.runSeconds(seconds, 1.f / 60.f); }
    // Null means that the path or the component is missing. The manager's parent and "HexaUI"
    // themselves are taken for granted, unlike in press.
    template <class T>
    T* popup(std::string_view path) const {
        engine::Transform* found = game->transform().parent()->find("HexaUI")->find(path);
        return found ? found->gameObject().getComponent<T>() : nullptr;
    }

    // Members are built in this order and destroyed in reverse, so settings and log are there
    // before the engine starts and until after it has gone.
    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    // Borrowed from the running scene through its singleton and not owned here.
    Hexa::GameManager* game = nullptr;
};

TEST_F(HexaSceneFlowTest, AWonBoardOpensTheWinPopupWhoseNextBuildsTheNextBoard) {
    auto* win = popup<Hexa::PopupWin>("PopupWin");
    auto* start = popup<Hexa::StartGoalPanel>("StartGoalPanel");
    ASSERT_TRUE(win && start);
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    run(0.5f);
    EXPECT_TRUE(start->isShow);
    EXPECT_EQ(start->levelTxt->text, "Level 1");
    run(2);
    ASSERT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
    EXPECT_FALSE(start->isShow);

    // Later checks compare with this amount, so they do not depend on how many coins a new player
    // gets.
    const int coins = game->coinValue;
    // Declares the win directly, with no pieces placed and the goal not reached.
    game->showGameWin();
    // The two waits bracket the opening of the popup: still closed 1.9 seconds after the win, open
    // at 2.2.
    run(1.9f);
    EXPECT_FALSE(win->isShow) << "the board is still spinning away";
    run(0.3f);
    ASSERT_TRUE(win->isShow);
    EXPECT_EQ(win->currentLevelTxt->text, "LEVEL 1");
    EXPECT_EQ(win->rewardNonAdsTxt->text, "5");
    EXPECT_EQ(win->rewardWithAdsTxt->text, "10");
    // Gives the popup's content time to come in before its button is pressed.
    run(1);
    ASSERT_TRUE(press(*game, "PopupWin/Panel/Content/NextButton"));
    // No frame has run since the press, so the reward is credited by the press itself and not by a
    // later animation.
    EXPECT_EQ(game->coinValue, coins + 5);
    // Refusing a second press is what keeps the reward from being paid twice for one win. The coin
    // check at the end of the test confirms it.
    EXPECT_FALSE(press(*game, "PopupWin/Panel/Content/NextButton")) << "off until the next board";
    run(1.6f);
    EXPECT_EQ(game->boardLevelIndex, 2);
    // The start panel for the next board is already open here. The win popup is checked for being
    // hidden half a second later, so the two may overlap for a moment.
    EXPECT_TRUE(start->isShow);
    EXPECT_EQ(start->levelTxt->text, "Level 2");
    run(0.5f);
    EXPECT_FALSE(win->isShow) << "hidden by the new board";
    run(2);
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
    EXPECT_EQ(game->coinValue, coins + 5);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

// The level a player is told is one number everywhere: the level HUD's label at the top, the game
// view's bar, the start-goal panel and, back home, the home view all show the board's level.
TEST_F(HexaSceneFlowTest, TheLevelHudTheGameViewAndTheStartPanelShowTheSameLevel) {
    auto* win = popup<Hexa::PopupWin>("PopupWin");
    auto* start = popup<Hexa::StartGoalPanel>("StartGoalPanel");
    auto* view = popup<Hexa::GameView>("GameView");
    auto* home = popup<Hexa::HomeView>("HomeView");
    const auto* level = game->gameObject().getComponentInParent<HexaLevel>();
    const GameScreen* hud = level ? level->levelUi.get() : nullptr;
    const auto* hudLabel = hud ? hud->gameObject().getComponentInChildren<LevelIndexPanel>(true) : nullptr;
    ASSERT_TRUE(win && start && view && home && hudLabel && hudLabel->text);
    // Nonfatal checks, so one wrong label does not hide the state of the other two.
    const auto expectShown = [&](const std::string& shown) {
        EXPECT_EQ(hudLabel->text->text, shown);
        EXPECT_EQ(view->levelTxt->text, shown);
        EXPECT_EQ(start->levelTxt->text, shown);
    };
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    run(0.5f);
    expectShown("Level 1");
    // One pass plays one level: two seconds for the start panel to close, 3.3 for the board to
    // spin away and the win popup to become usable, 1.6 for the next board to be built. Two passes
    // lead from level 1 to level 3.
    for (const char* next : {"Level 2", "Level 3"}) {
        run(2);
        game->showGameWin();
        run(3.3f);
        ASSERT_TRUE(win->isShow);
        ASSERT_TRUE(press(*game, "PopupWin/Panel/Content/NextButton"));
        run(1.6f);
        SCOPED_TRACE(next);
        expectShown(next);
    }
    game->backToHome();
    // Fills in the home view's label at once, so no frame has to run before it is read.
    home->initView();
    EXPECT_EQ(home->currentLevelTxt->text, "Level 3") << "the board not won yet is the one Play starts";
}

// The home screen hides what stands behind it: its backdrop fills the screen, opaque, on a canvas drawn
// over the level HUD's.
TEST_F(HexaSceneFlowTest, TheHomeScreenCoversTheLevelHud) {
    const auto* level = game->gameObject().getComponentInParent<HexaLevel>();
    const GameScreen* hud = level ? level->levelUi.get() : nullptr;
    const engine::Transform* ui = game->transform().parent()->find("HexaUI");
    const engine::Transform* backdrop = ui ? ui->find("HomeView/Backdrop") : nullptr;
    ASSERT_TRUE(hud && backdrop);
    const auto* hudCanvas = hud->gameObject().getComponent<engine::Canvas>();
    const auto* uiCanvas = ui->gameObject().getComponent<engine::Canvas>();
    ASSERT_TRUE(hudCanvas && uiCanvas);
    // The canvas with the higher sorting order is drawn later and so ends up on top.
    EXPECT_GT(uiCanvas->sortingOrder, hudCanvas->sortingOrder);
    const auto* image = backdrop->gameObject().getComponent<engine::Image>();
    ASSERT_TRUE(image);
    // With any lower alpha the level HUD would show through, even though the backdrop is drawn
    // over it.
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
    const auto* rect = backdrop->gameObject().getComponent<engine::RectTransform>();
    const auto* canvasRect = ui->gameObject().getComponent<engine::RectTransform>();
    ASSERT_TRUE(rect && canvasRect);
    // Compared with the canvas's own rectangle rather than with screen pixels, so the check holds
    // at whatever scale the canvas uses.
    EXPECT_FLOAT_EQ(rect->width(), canvasRect->width());
    EXPECT_FLOAT_EQ(rect->height(), canvasRect->height());
}

// On the first level the start-goal panel opens over the new board, clear of the one instruction the
// player has ("Drag a stack onto the board").
TEST_F(HexaSceneFlowTest, TheStartPanelLeavesTheFirstLevelsInstructionInSight) {
    auto* start = popup<Hexa::StartGoalPanel>("StartGoalPanel");
    auto* view = popup<Hexa::GameView>("GameView");
    ASSERT_TRUE(start && view);
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    // The wait also has an upper limit: the panel closes by itself, and by 2.5 seconds after Play
    // the board is already being played.
    run(1.3f);  // the panel has grown to its full size
    ASSERT_TRUE(start->isShow);
    const engine::GameObject* arrow = view->lv1Arrow.get();
    // An inactive instruction could not be covered by anything, so it has to be showing for the
    // comparison to mean something.
    ASSERT_TRUE(arrow && arrow->activeInHierarchy());
    // Corner 0 is the lower left and corner 2 the one opposite, so the array reads left, bottom,
    // right, top.
    const auto bounds = [](const engine::Transform& at) {
        const auto corners = at.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto panel = bounds(start->rootTrans->transform()), line = bounds(arrow->transform());
    // Two upright boxes are apart when one ends before the other begins on at least one axis.
    // Touching edges count as apart: a line from y 200 to 300 under a panel from y 300 to 600
    // passes through line[3] <= panel[1].
    const bool apart =
        panel[2] <= line[0] || line[2] <= panel[0] || panel[3] <= line[1] || line[3] <= panel[1];
    EXPECT_TRUE(apart) << "panel y " << panel[1] << ".." << panel[3] << ", instruction y " << line[1] << ".."
                       << line[3];
}

// The marching characters and their castle stand in the band between the board and the screens' top bars:
// on a board of rows to 2 and on the tall boards (rows to 3, a wider camera) the castle stands beyond
// the board's far edge and below the coin bar, every column's characters appear below the coin bar too
// and have a way to walk before they reach the castle.
TEST_F(HexaSceneFlowTest, TheCastleAndTheMarchStandBelowTheTopBars) {
    const auto* level = game->gameObject().getComponentInParent<HexaLevel>();
    ASSERT_TRUE(level && level->castle);
    const Castle& castle = *level->castle;
    const engine::Transform* ui = game->transform().parent()->find("HexaUI");
    const auto* coins = ui->find("CoinView/Coins")->gameObject().getComponent<engine::RectTransform>();
    ASSERT_TRUE(coins);
    // Screen y grows upwards, so this lower edge is the ceiling for what stands below the bar. It
    // is compared directly with camera pixels, which relies on the canvas's world units being
    // screen pixels.
    const float barBottom = coins->worldCorners()[0].y;
    for (int board : {1, 6, 9}) {
        SCOPED_TRACE("level " + std::to_string(board));
        // Picks the board that Play builds next, so it must be set before the press.
        game->levelIndex = board;
        ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
        run(2.5f);
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const auto screenY = [camera](engine::Vector3 at) { return camera->worldToScreenPoint(at).y; };
        // The bounds are a box along the world's axes. Which of its corners lies highest or lowest
        // on screen depends on the camera, so all eight are projected.
        const engine::Bounds keep = TransformUtils::getBoundsFromAllMeshRenderers(castle.transform());
        float castleTop = -1e9f, castleBottom = 1e9f;
        for (float x : {keep.min().x, keep.max().x})
            for (float y : {keep.min().y, keep.max().y})
                for (float z : {keep.min().z, keep.max().z}) {
                    castleTop = std::max(castleTop, screenY({x, y, z}));
                    castleBottom = std::min(castleBottom, screenY({x, y, z}));
                }
        EXPECT_LT(castleTop, barBottom) << "the castle stays below the coin bar";
        float boardTop = -1e9f;
        // Grouping is by exact x, so cells count as one column when their positions hold the very
        // same float.
        std::map<float, float> farOfColumn;  // x -> far z
        for (const auto& cell : game->boardGenerator->bottomCellList) {
            const engine::Vector3 p = cell->transform().position();
            boardTop = std::max(boardTop, screenY(p));
            // emplace leaves an existing entry alone and returns it, and the maximum is then taken
            // in either case. Cells of one column at z 1, 3 and 2 leave 3.
            auto [it, added] = farOfColumn.emplace(p.x, p.z);
            it->second = std::max(it->second, p.z);
        }
        EXPECT_GT(castleBottom, boardTop) << "beyond the board's far edge";
        for (const auto& [x, far] : farOfColumn) {
            // Uses the board controller's own constants for height and distance beyond the edge,
            // so a change to them moves the tested point as well.
            const engine::Vector3 spawn{x, Hexa::BoardController::kCharacterHeight,
                                        far + Hexa::BoardController::kCharacterBeyondEdge};
            // Ten pixels of clearance, because this is a single point and a character has some
            // extent around it.
            EXPECT_LT(screenY(spawn), barBottom - 10) << "column at x " << x;
            // A character arrives at distanceToApproach before the castle's centre, not at the
            // centre itself. With the castle at z 10, an approach distance of 2 and a spawn at z
            // 7.5, arrival at 8 lies beyond 7.75 and passes.
            EXPECT_GT(castle.transform().position().z - castle.distanceToApproach, spawn.z + 0.25f)
                << "the column at x " << x << " walks before it reaches the castle";
        }
        // Play is a button of the home view, so the next pass of the loop has to begin there.
        game->backToHome();
        run(0.5f);
    }
}

// On a landscape screen the board fills the band between the HUD's top and bottom bars: the holder's
// pieces stand in a column beside it instead of below it, and the board, the pieces and the castle stay
// between the bars. Portrait keeps the holder's row below the board.
TEST_F(HexaSceneFlowTest, ALandscapeScreenPutsTheHolderBesideTheBoardAndTheBoardFillsTheHeight) {
    const auto* level = game->gameObject().getComponentInParent<HexaLevel>();
    ASSERT_TRUE(level && level->castle);
    const engine::Transform* ui = game->transform().parent()->find("HexaUI");
    struct ScreenBox {
        // The edges start out inverted, so the first point added sets all four. A box that got no
        // point stays inverted and would make comparisons meaningless.
        float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
        void add(engine::Vector3 p) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
    };
    // Projects through the main camera as it is at the time of the call, so it is used after the
    // board has been built and its camera set up.
    const auto boxOf = [](const engine::Transform& object) {
        const engine::Bounds b = TransformUtils::getBoundsFromAllMeshRenderers(object);
        ScreenBox box;
        for (float x : {b.min().x, b.max().x})
            for (float y : {b.min().y, b.max().y})
                for (float z : {b.min().z, b.max().z})
                    box.add(engine::Camera::main()->worldToScreenPoint({x, y, z}));
        return box;
    };
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{960, 540}, Shape{1920, 1080}, Shape{540, 960}}) {
        // The size changes while the home view is up, so the boards that follow are laid out for
        // it from the start.
        engine::Screen::setSize(shape.width, shape.height);
        const bool landscape = shape.width > shape.height;
        // Four boards on each of three shapes make 12 rounds, eight of them in landscape.
        for (int board : {1, 3, 6, 9}) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", level " +
                         std::to_string(board));
            game->levelIndex = board;
            ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
            run(2.5f);
            ASSERT_TRUE(engine::Camera::main());
            ScreenBox cells;
            for (const auto& cell : game->boardGenerator->bottomCellList)
                if (cell) {
                    const ScreenBox one = boxOf(cell->transform());
                    // Two opposite corners are enough to merge one box into another: adding 30 to
                    // 40 to a box from 10 to 20 gives 10 to 40.
                    cells.add({one.left, one.bottom, 0});
                    cells.add({one.right, one.top, 0});
                }
            ScreenBox pieces;
            int shown = 0;
            for (const auto& piece : game->cellHolder->hexaColumnList)
                if (piece && piece->gameObject().activeInHierarchy()) {
                    const ScreenBox one = boxOf(piece->transform());
                    pieces.add({one.left, one.bottom, 0});
                    pieces.add({one.right, one.top, 0});
                    ++shown;
                }
            // Fatal, because with no piece counted the box would still be inverted and the
            // comparisons below would tell nothing.
            ASSERT_EQ(shown, 3) << "three pieces in the holder";
            const ScreenBox castle = boxOf(level->castle->transform());
            if (!landscape) {
                EXPECT_LT(pieces.top, cells.bottom) << "the holder's row below the board";
                // The early continue skips the end of the loop, so the return to the home view has
                // to be made here too.
                game->backToHome();
                run(0.5f);
                continue;
            }
            EXPECT_GT(pieces.left, cells.right) << "the holder beside the board, on its right";
            EXPECT_GT(pieces.top, cells.bottom) << "the holder as high up as the board";
            // Goes over all the corners and keeps the highest or the lowest y, so the result does
            // not depend on the order in which the corners are listed.
            const auto barEdge = [ui](const char* path, bool top) {
                float edge = top ? -1e9f : 1e9f;
                for (const engine::Vector3& c :
                     engine::RectTransform::of(ui->find(path)->gameObject()).worldCorners())
                    edge = top ? std::max(edge, c.y) : std::min(edge, c.y);
                return edge;
            };
            // The names tell which edge of a bar is meant, not where the limit lies: the coin
            // bar's bottom edge is the upper limit of the band, and the goal bar's top edge, read
            // next, is the lower one.
            const float barBottom = barEdge("CoinView/Coins", false);
            const float barTop = barEdge("GameView/Goal", true);
            for (const ScreenBox& part : {cells, pieces, castle}) {
                EXPECT_GT(part.bottom, barTop) << "above the bottom bar";
                EXPECT_LT(part.top, barBottom) << "below the top bar";
                EXPECT_GT(part.left, 0.f);
                EXPECT_LT(part.right, float(shape.width));
            }
            // The board, its castle and the holder take most of the band between the bars.
            const float band = barBottom - barTop;
            // The span runs from the lowest of board and holder to the highest of castle and
            // holder. In a band 400 pixels high it has to exceed 300.
            EXPECT_GT(std::max(castle.top, pieces.top) - std::min(cells.bottom, pieces.bottom), 0.75f * band)
                << "the band is " << band << " px high";
            // Measured against the screen's height, since in landscape the height is what limits
            // the board: 540 pixels ask for more than 151, and 1080 for more than 302.
            EXPECT_GT(cells.right - cells.left, 0.28f * float(shape.height))
                << "the board is " << cells.right - cells.left << " px wide";
            game->backToHome();
            run(0.5f);
        }
    }
}

// No ad is ready in the app: the double claim shows the not-ready bubble at its button and pays nothing.
TEST_F(HexaSceneFlowTest, TheDoubleClaimWithNoAdShowsTheNotReadyBubble) {
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    run(2.5f);
    const int coins = game->coinValue;
    game->showGameWin();
    run(3.3f);
    ASSERT_TRUE(press(*game, "PopupWin/Panel/Content/ClaimX2Button"));
    const engine::Transform* button =
        game->transform().parent()->find("HexaUI")->find("PopupWin/Panel/Content/ClaimX2Button");
    bool bubble = false;
    // The bubble is looked for among the button's direct children, before another frame has run,
    // so the press itself must have put it there.
    for (const engine::Transform* child : button->children())
        bubble = bubble || child->gameObject().getComponent<AdNotReadyFeedback>() != nullptr;
    EXPECT_TRUE(bubble);
    // Two more seconds pass before the coins are compared, so a payment that came late would be
    // noticed too.
    run(2);
    EXPECT_EQ(game->coinValue, coins);
    // The state has to stay at the win, or the Next button pressed below would have nothing to go
    // on from.
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::GAME_WIN);
    EXPECT_TRUE(press(*game, "PopupWin/Panel/Content/NextButton")) << "Next still pays the plain reward";
    EXPECT_EQ(game->coinValue, coins + 5);
}

TEST_F(HexaSceneFlowTest, ALostBoardOpensTheLosePopupAfterASecondAndHomeCostsALife) {
    auto* lose = popup<Hexa::PopupLose>("PopupLose");
    ASSERT_TRUE(lose);
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    run(2.5f);
    game->showGameLose();
    // The popup is still closed 0.9 seconds after the loss and open at 2.4, which leaves room for
    // its one-second delay and its opening.
    run(0.9f);
    EXPECT_FALSE(lose->isShow);
    run(1.5f);
    ASSERT_TRUE(lose->isShow);
    // The store started empty, so the player still has the starting coins. The next step depends
    // on their being too few for the offer.
    EXPECT_EQ(game->coinValue, Hexa::GameManager::kFirstCoins);
    // The press itself is accepted even though the coins do not cover the offer, so the refusal
    // has to be read from the game's state.
    EXPECT_TRUE(press(*game, "PopupLose/Panel/Content/Offer/ContinueButton"));
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::GAME_OVER) << "50 coins do not cover it";
    ASSERT_TRUE(press(*game, "PopupLose/Panel/Content/HomeButton"));
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::HOME);
    // A new player has five lives, so leaving after the loss took one. No frame has run since the
    // press: the state and the lives change at once, while the popup needs time to close.
    EXPECT_EQ(game->livesManager->lives, 4);
    run(0.5f);
    EXPECT_FALSE(lose->isShow);
    const engine::Transform* ui = game->transform().parent()->find("HexaUI");
    EXPECT_TRUE(ui->find("HomeView")->gameObject().getComponent<Hexa::HomeView>()->isShow);
}

TEST_F(HexaSceneFlowTest, ThePausePopupHoldsTheBoardAndItsHomeAsksBeforeLeaving) {
    auto* pause = popup<Hexa::PopupSetting>("PopupSetting");
    ASSERT_TRUE(pause);
    ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
    run(2.5f);
    ASSERT_TRUE(press(*game, "GameView/PauseButton"));
    // The state changes within the press. The half-second waits in this test are there for the
    // popups' animations.
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::SHOW_POPUP);
    EXPECT_TRUE(pause->homeBtn->gameObject().activeSelf());
    run(0.5f);
    ASSERT_TRUE(press(*game, "PopupSetting/Panel/Content/HomeButton"));
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::SHOW_POPUP) << "the quit popup asks";
    run(0.5f);
    // Closing the question resumes play directly, without a return to the pause popup that led to
    // it.
    ASSERT_TRUE(press(*game, "QuitGamePopup/Panel/Content/CloseButton"));
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
    run(0.5f);
    ASSERT_TRUE(press(*game, "CoinView/Lives/AddHeart"));
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::SHOW_POPUP) << "the refill popup";
    run(0.5f);
    // The refill popup closes and the coin popup opens with no frame in between, so the second
    // press must not depend on the first popup having finished its closing animation.
    ASSERT_TRUE(press(*game, "PopupRefillLives/Panel/Content/CloseButton"));
    ASSERT_TRUE(press(*game, "CoinView/Coins/MoreCoin"));
    run(0.5f);
    ASSERT_TRUE(press(*game, "PopupMoreCoin/Panel/Content/CloseButton"));
    // Back in play after four popups in a row, so none of them left the game held.
    EXPECT_EQ(game->currentGameState, Hexa::GameManager::GAME_STATE::PLAYING);
}

// What the player sees: the home view at launch, the settings view opened from it, the start-goal panel
// over the new board, the board under the game view (level, goal bar, boosters) and the coin-and-lives
// bar, the pause popup, and the lose and win popups, each compared with a stored reference frame
// (regenerate them with PP_UPDATE_GOLDEN=1, then look at them).
TEST(HexaSceneTest, TheHomeSettingsAndBoardMatchTheirReferenceFrames) {
    engine::testing::resetRenderState();
    // Seeded once for the whole run. A step added or removed in between that draws from this
    // source would change the pieces in the reference frames after it.
    engine::Guid::seedSource(20);  // the same pieces every run
    gametest::TempSettings settings;
    engine::LogCapture log;
    {
        engine::Engine engine;
        ASSERT_TRUE(apptest::bootFamilyScene(engine, "Hexa", true));
        Hexa::GameManager* game = Hexa::GameManager::Instance();
        ASSERT_TRUE(game);
        const std::string golden = std::string(PP_SOURCE_DIR) + "/tests/app/golden/";
        // The comparisons are nonfatal, so a single run reports each frame that differs and not
        // just the first.
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_home.png",
                                                       "hexa_home"));
        ASSERT_TRUE(press(*game, "HomeView/SettingsButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(),
                                                       golden + "hexa_settings.png", "hexa_settings"));
        ASSERT_TRUE(press(*game, "SettingView/Panel/CloseButton"));
        ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
        // At 1.5 seconds the start panel has grown to full size and is still open. The same wait
        // again, further down, reaches the board with the panel gone.
        engine.runSeconds(1.5f, 1.f / 60.f);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(),
                                                       golden + "hexa_start_goal.png", "hexa_start_goal"));
        engine.runSeconds(1.5f, 1.f / 60.f);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_board.png",
                                                       "hexa_board"));
        ASSERT_TRUE(press(*game, "GameView/PauseButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_pause.png",
                                                       "hexa_pause"));
        // Resumes play before the loss is declared, so the lose popup does not open over the pause
        // popup.
        ASSERT_TRUE(press(*game, "PopupSetting/Panel/Content/CloseButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        game->showGameLose();
        // Covers the one-second delay before the lose popup as well as its opening animation.
        engine.runSeconds(2.5f, 1.f / 60.f);
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_lose.png",
                                                       "hexa_lose"));
        // Leaving here costs a life, so the win frame further down belongs to a player with four
        // lives. Reordering these steps would change what the coin-and-lives bar shows in it.
        ASSERT_TRUE(press(*game, "PopupLose/Panel/Content/HomeButton"));
        engine.runSeconds(0.5f, 1.f / 60.f);
        ASSERT_TRUE(press(*game, "HomeView/PlayButton"));
        engine.runSeconds(2.5f, 1.f / 60.f);
        game->showGameWin();
        engine.runSeconds(3.3f, 1.f / 60.f);  // the spin, then the popup with its content faded in
        EXPECT_TRUE(engine::testing::matchesGoldenFile(engine::Display::screen(), golden + "hexa_win.png",
                                                       "hexa_win"));
        testsupport::resetServiceStandIns();
    }
    // Runs after the engine's block has ended, so the renderer's state is cleared once the engine
    // that drew with it is gone.
    engine::testing::resetRenderState();
}

}  // namespace
