/*
 * Plays the in-game view on a real board of seven cells: boosters bought and used, guide panels,
 * the goal bar, the first-level arrow and touches on the HUD. The fixture adds the view to the
 * base board, wires it to the controller and starts a level. Tests then call the view directly or
 * inject taps and drags at screen points worked out from cell positions. Effects take time, so
 * frames are run before results are read, and both the model and the scene are checked.
 */
#include "game/hexa/GameView.h"

#include <cmath>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/LivesManager.h"
#include "tests/game/hexa/HexaBoardFixture.h"

namespace {

using Hexa::ColumnData;
using Hexa::GameView;
using Hexa::HexaColumn;
using Booster = Hexa::GameView::BOOSTER_STATE;
using State = Hexa::GameManager::GAME_STATE;

// A flower board seen from above, its game view made in code (texts, badges, price tags, guide panels)
// and wired to the board as the scene wires it.
class GameViewTest : public hexatest::HexaBoardTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the camera, holder, controller and game used below
        // are null until it has run.
        HexaBoardTest::SetUp();
        engine::Screen::setSize(600, 900);
        camera->orthographicSize = 9;
        camera->transform().setPosition({0, 30, -2});
        // A pitch of 90 degrees turns the camera straight down, so the board's x and z spread over
        // the screen.
        camera->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        holder->transform().setLocalPosition({0, 0, -5});

        engine::GameObject* viewObject = engine::GameObject::create("GameView");
        auto* group = viewObject->addComponent<engine::CanvasGroup>();
        view = viewObject->addComponent<GameView>();
        view->canvasGroup = group;
        view->levelTxt = text("Level", viewObject);
        view->goalTxt = text("Goal", viewObject);
        view->goalValueBar =
            engine::GameObject::create("Bar", &viewObject->transform())->addComponent<engine::Image>();
        // Each count text sits under a badge object of its own, since the view shows or hides the
        // text's parent along with the price tag.
        view->hammerCountTxt = text("Count", badge("HammerBadge", viewObject));
        view->moveCountTxt = text("Count", badge("MoveBadge", viewObject));
        view->shuffleCountTxt = text("Count", badge("ShuffleBadge", viewObject));
        view->hammerPriceTag = engine::GameObject::create("HammerPrice", &viewObject->transform());
        view->movePriceTag = engine::GameObject::create("MovePrice", &viewObject->transform());
        view->shufflePriceTag = engine::GameObject::create("ShufflePrice", &viewObject->transform());
        view->lv1Arrow = engine::GameObject::create("Arrow", &viewObject->transform());
        view->hammerGuidePanel = &engine::GameObject::create("HammerGuide")->transform();
        view->moveGuidePanel = &engine::GameObject::create("MoveGuide")->transform();
        // Without this link the controller could not reach the view, and a drop on the board would
        // not dismiss the level arrow.
        controller->gameView = view;

        // Both levels have a goal of 100, which is where the "/100" in the goal texts comes from.
        content.write("levels/map_1", record(flowerCells(), 100));
        content.write("levels/map_2", record(flowerCells(), 100));
        game->loadGame();
        game->playGame();
        game->enterPlaying();
        // The view is initialised after the level is loaded and playing, so it has a goal and
        // booster counts to show.
        view->initView();
        runSeconds(1.f);  // the pieces have appeared
    }
    static engine::Text* text(const char* name, engine::GameObject* parent) {
        return engine::GameObject::create(name, &parent->transform())->addComponent<engine::Text>();
    }
    static engine::GameObject* badge(const char* name, engine::GameObject* parent) {
        return engine::GameObject::create(name, &parent->transform());
    }
    engine::Vector2 screenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // `height` replaces the cell's own y, so the point can be taken at the level where a dragged
    // piece travels. The cell must exist, as the result of boardCell() is not checked for null.
    engine::Vector2 overCell(int row, int col, float height = 0) const {
        const engine::Vector3 p = boardCell(row, col)->transform().position();
        return screenOf({p.x, height, p.z});
    }
    // A piece dropped as a release over the highlighted cell drops it (model and scene).
    void drop(int row, int col, std::vector<ColumnData> groups) {
        HexaColumn* piece = pool->getHexaColumn();
        piece->initColumn();
        piece->transform().setParent(&holder->transform(), false);
        piece->cellHoder = holder;
        piece->createColumn({std::move(groups)});
        // The piece joins the holder's list and becomes the controller's current piece over a
        // highlighted cell, the state a drag would have left. putColumnInHolder() then works as it
        // does on a release.
        holder->hexaColumnList.emplace_back(piece);
        controller->currentHexaColumn = piece;
        controller->currentHitBottomCell = boardCell(row, col);
        controller->putColumnInHolder();
        // Three seconds let the landing and whatever it sets off finish, so callers can read
        // settled counts.
        runSeconds(3);
    }
    void tapCell(int row, int col) {
        engine::InputInjector::tap(0, overCell(row, col));
        // The tap is injected input, so it takes effect while these frames run.
        step(3);
    }
    int cellsOn(int row, int col) const { return boardCell(row, col)->hexaColumn->cellCount(); }

    GameView* view = nullptr;
};

TEST_F(GameViewTest, TheHammerIsBoughtForFiftyCoinsOnlyWhenTheyAreThere) {
    game->hammerBoosterValue = 0;
    // The price is 50: with 49 coins nothing changes, and with exactly 50 the purchase goes
    // through and leaves 0.
    game->coinValue = 49;
    view->updateBoosterView();
    EXPECT_TRUE(view->hammerPriceTag->activeSelf());
    view->useHammer();
    EXPECT_EQ(game->coinValue, 49);
    EXPECT_EQ(game->hammerBoosterValue, 0);
    EXPECT_EQ(view->currentState, Booster::NONE);

    game->coinValue = 50;
    // Buying and using are separate presses. This one turns coins into a hammer and leaves the
    // mode at NONE.
    view->useHammer();
    EXPECT_EQ(game->coinValue, 0);
    EXPECT_EQ(game->hammerBoosterValue, 1);
    EXPECT_FALSE(view->hammerPriceTag->activeSelf());
    EXPECT_TRUE(view->hammerCountTxt->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->hammerCountTxt->text, "1");
    EXPECT_EQ(view->currentState, Booster::NONE);  // bought, not yet in use
}

TEST_F(GameViewTest, AHammerTouchEmptiesAFilledStackAndSpendsOneOnlyThen) {
    // The stacks have different colours, 2 and 5, so they cannot merge and each keeps its own
    // count.
    drop(1, 0, {{2, 3}});
    drop(-1, -1, {{5, 2}});
    ASSERT_EQ(cellsOn(1, 0), 3);
    game->hammerBoosterValue = 2;
    view->useHammer();
    ASSERT_EQ(view->currentState, Booster::HAMMER);
    // The frames let the change of mode settle before the first tap is sent.
    step(20);

    tapCell(0, 1);  // an empty cell
    EXPECT_EQ(game->hammerBoosterValue, 2);
    EXPECT_EQ(view->currentState, Booster::HAMMER);

    tapCell(1, 0);
    // One stack is emptied and the other keeps its 2 cells, so the hammer works on the touched
    // cell alone.
    EXPECT_EQ(cellsOn(1, 0), 0);
    EXPECT_EQ(cellsOn(-1, -1), 2);
    EXPECT_EQ(game->hammerBoosterValue, 1);
    EXPECT_EQ(engine::Settings::instance().getInt("Hammer"), 1);
    EXPECT_EQ(view->currentState, Booster::NONE);
    // Back in the normal mode, a touch on a stack hammers nothing.
    tapCell(-1, -1);
    EXPECT_EQ(cellsOn(-1, -1), 2);
}

TEST_F(GameViewTest, TheGuidePanelSlidesInAndBackOut) {
    // The resting height is read before the slide, as the panel is checked against it: 550 lower
    // when in, and back at the same height when out.
    const float rest = view->hammerGuidePanel->localPosition().y;
    game->hammerBoosterValue = 1;
    view->useHammer();
    runSeconds(0.6f);
    EXPECT_NEAR(view->hammerGuidePanel->localPosition().y, rest - 550, 1e-3);
    // The rest of the view is faded out while the guide is in, and closing must bring back both
    // its alpha and its touch input.
    EXPECT_EQ(view->canvasGroup->alpha, 0);
    view->closeHammer();
    view->closeHammer();  // a second close changes nothing
    runSeconds(0.6f);
    EXPECT_NEAR(view->hammerGuidePanel->localPosition().y, rest, 1e-3);
    EXPECT_EQ(view->canvasGroup->alpha, 1);
    EXPECT_TRUE(view->canvasGroup->interactable);
}

TEST_F(GameViewTest, AMovedStackGoesWholeToAnEmptyCellAndTheMoveIsSpentThen) {
    drop(1, 0, {{2, 3}, {4, 2}});
    game->moveBoosterValue = 1;
    view->useMove();
    ASSERT_EQ(view->currentState, Booster::MOVE);
    step(20);
    // This is the column object of the source cell, kept to show below that the object itself does
    // not change cells.
    HexaColumn* moved = boardCell(1, 0)->hexaColumn.get();

    // Released back over its own cell: it glides home and nothing is spent.
    engine::InputInjector::drag(0, overCell(1, 0, 0.5f), overCell(1, 0, Hexa::BoardController::kDragHeight),
                                4);
    runSeconds(1);
    // The stack has 3 cells of colour 2 and 2 of colour 4, so an unspent move must still show all
    // 5.
    EXPECT_EQ(cellsOn(1, 0), 5);
    EXPECT_EQ(moved->transform().parent(), &boardCell(1, 0)->transform());
    EXPECT_EQ(game->moveBoosterValue, 1);
    EXPECT_EQ(view->currentState, Booster::MOVE);

    engine::InputInjector::drag(0, overCell(1, 0, 0.5f), overCell(-1, -1, Hexa::BoardController::kDragHeight),
                                10);
    runSeconds(2);
    EXPECT_EQ(cellsOn(1, 0), 0);
    ASSERT_EQ(cellsOn(-1, -1), 5);
    // The groups arrive in their old order, so the whole stack moved and not just its top colour.
    EXPECT_EQ(boardCell(-1, -1)->hexaColumn->currentHexaColumnData.columnDataList,
              (std::vector<ColumnData>{{2, 3}, {4, 2}}));
    // The column object is back under its first cell, now empty. The contents were passed to the
    // column of the target cell, so each cell keeps the column it came with.
    EXPECT_EQ(moved->transform().parent(), &boardCell(1, 0)->transform());
    // The emptied source must leave the list as the target enters it, or the board would count two
    // stacks.
    ASSERT_EQ(controller->hexaColumnsInMap.size(), 1u);
    EXPECT_EQ(controller->hexaColumnsInMap[0].get(), boardCell(-1, -1)->hexaColumn.get());
    const int to = controller->cellIndex(boardCell(-1, -1));
    EXPECT_EQ(controller->chainBoard().placed(), std::vector<int>{to});
    // The last group in the list is the top one, so the top colour is 4 and not 2.
    EXPECT_EQ(controller->chainBoard().topColor(to), 4);
    EXPECT_EQ(game->moveBoosterValue, 0);
    EXPECT_EQ(view->currentState, Booster::NONE);
}

TEST_F(GameViewTest, AShuffleMakesNewPiecesAndSpendsOne) {
    game->shuffleBoosterValue = 2;
    // The old pieces must be at full scale beforehand. Otherwise the check below for smaller or
    // inactive pieces could pass on pieces that were never replaced.
    for (const auto& handle : holder->hexaColumnList)
        ASSERT_FLOAT_EQ(handle->transform().localScale().x, 1);
    view->useShuffle();
    EXPECT_EQ(game->shuffleBoosterValue, 1);
    EXPECT_EQ(view->shuffleCountTxt->text, "1");
    // Three new pieces, each still appearing.
    ASSERT_EQ(holder->hexaColumnList.size(), 3u);
    for (const auto& handle : holder->hexaColumnList)
        EXPECT_TRUE(!handle->gameObject().activeSelf() || handle->transform().localScale().x < 0.999f);

    game->shuffleBoosterValue = 0;
    game->coinValue = 10;
    view->useShuffle();  // none owned, too few coins: nothing
    EXPECT_EQ(game->coinValue, 10);
    EXPECT_EQ(game->shuffleBoosterValue, 0);
}

TEST_F(GameViewTest, PastTheGoalTheBarShowsTheGoalOnBothSidesAndIsFull) {
    // 140 is past the goal of 100, so the shown count is held at 100 and the fill at 1 instead of
    // reading 140/100.
    generator->currentGoalNumber = 140;
    view->updateGoalBar();
    runSeconds(0.5f);
    EXPECT_EQ(view->goalTxt->text, "0/100");  // it waits a second
    runSeconds(0.6f);
    EXPECT_EQ(view->goalTxt->text, "100/100");
    EXPECT_FLOAT_EQ(view->goalValueBar->fillAmount(), 1);
}

TEST_F(GameViewTest, TheGoalBarFollowsTheCount) {
    generator->currentGoalNumber = 40;
    generator->goalNumber = 100;
    view->updateGoalBar();
    // The wait covers the one-second delay of the bar, after which 40 of 100 reads as a fill of
    // 0.4.
    runSeconds(1.1f);
    EXPECT_EQ(view->goalTxt->text, "40/100");
    EXPECT_FLOAT_EQ(view->goalValueBar->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(view->currentGoalValue, 0.4f);
}

TEST_F(GameViewTest, TheLevelOneArrowStaysHiddenOnceDisabled) {
    EXPECT_TRUE(view->lv1Arrow->activeSelf());
    drop(1, 0, {{2, 3}});  // the first drop dismisses it
    EXPECT_FALSE(view->lv1Arrow->activeSelf());
    // Both calls could bring the arrow back, so each is tried after the drop has dismissed it.
    view->showArrow();
    view->initView();
    EXPECT_FALSE(view->lv1Arrow->activeSelf());
}

TEST_F(GameViewTest, ATouchThatStartsOnAControlOfTheHudIsNotTheBoards) {
    engine::GameObject* overlay = engine::GameObject::create("Hud");
    overlay->addComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::create("Panel", &overlay->transform());
    engine::RectTransform& rect = engine::RectTransform::of(*panel);
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // the drag is bound to start on its image.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    panel->addComponent<engine::Image>();
    const HexaColumn* piece = holder->hexaColumnList.front().get();
    const engine::Vector2 from = screenOf(piece->transform().position());
    const engine::Vector2 to = overCell(1, 0, Hexa::BoardController::kDragHeight);
    engine::InputInjector::drag(0, from, to, 10);
    // The full time of a drop is allowed, so an empty cell and three held pieces show that the
    // drag was ignored, not just late.
    runSeconds(1);
    EXPECT_EQ(cellsOn(1, 0), 0);
    EXPECT_EQ(holder->hexaColumnList.size(), 3u);

    // With the overlay gone at once, the same drag from the same point now lands. This shows that
    // the panel was what blocked it, and not a badly aimed gesture.
    engine::destroyImmediate(overlay);
    engine::InputInjector::drag(0, from, to, 10);
    runSeconds(1);
    EXPECT_GT(cellsOn(1, 0), 0);
}

}  // namespace
