/*
 * Shows the level, the goal progress and the three boosters, and turns booster presses into a
 * guide mode, a shuffle or a purchase. The numbers live in the game manager and its board
 * generator and are read anew at each refresh, so a change made elsewhere shows only after
 * updateBoosterView() or updateGoalBar(). Hammer and move open a mode held in currentState, which
 * the matching close method ends; shuffle acts at once. Opening a mode costs nothing:
 * subHammerValue() and subMoveValue() take the booster off.
 */
#include "game/hexa/GameView.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaGameManager.h"

namespace Hexa {

void GameView::describe(engine::TypeBuilder<GameView>& t) {
    t.field("levelTxt", &GameView::levelTxt)
        .field("goalTxt", &GameView::goalTxt)
        .field("goalValueBar", &GameView::goalValueBar)
        .field("hammerGuidePanel", &GameView::hammerGuidePanel)
        .field("moveGuidePanel", &GameView::moveGuidePanel)
        .field("hammerCountTxt", &GameView::hammerCountTxt)
        .field("moveCountTxt", &GameView::moveCountTxt)
        .field("shuffleCountTxt", &GameView::shuffleCountTxt)
        .field("hammerPriceTag", &GameView::hammerPriceTag)
        .field("movePriceTag", &GameView::movePriceTag)
        .field("shufflePriceTag", &GameView::shufflePriceTag)
        .field("lv1Arrow", &GameView::lv1Arrow)
        .operation("UpdateBoosterView", &GameView::updateBoosterView)
        .operation("UpdateGoalBar", &GameView::updateGoalBar)
        .operation("DisableArrow", &GameView::disableArrow)
        .operation("PauseGame", &GameView::pauseGame)
        .operation("UseHammer", &GameView::useHammer)
        .operation("UseMove", &GameView::useMove)
        .operation("UseShuffle", &GameView::useShuffle)
        .operation("CloseHammer", &GameView::closeHammer)
        .operation("CloseMove", &GameView::closeMove);
}

namespace {

void showBooster(int owned, const engine::Handle<engine::Text>& count,
                 const engine::Handle<engine::GameObject>& tag) {
    engine::Text* text = count.get();
    // The badge is the parent of the count text, so without a text only the price tag is switched.
    engine::Transform* badge = text ? text->transform().parent() : nullptr;
    // With none owned the badge is hidden together with the number inside it, so the old text need
    // not be cleared.
    if (owned <= 0) {
        if (badge) badge->gameObject().setActive(false);
        if (engine::GameObject* price = tag.get()) price->setActive(true);
        return;
    }
    if (badge) badge->gameObject().setActive(true);
    if (text) text->setText(std::to_string(owned));
    if (engine::GameObject* price = tag.get()) price->setActive(false);
}

// One booster bought for 50 coins; false when the coins are not there.
bool buyBooster(GameManager& game, bool (GameManager::*add)(int)) {
    // The booster is added only after subCoin() succeeds; with 49 coins the first test already
    // fails and subCoin() is not reached.
    if (game.coinValue < GameView::kBoosterPrice || !game.subCoin(GameView::kBoosterPrice)) return false;
    (game.*add)(1);
    return true;
}

}  // namespace

void GameView::initView() {
    // Reset first, because showGoal() leaves this value alone when the goal is passed or there is
    // no generator.
    currentGoalValue = 0;
    showGoal();
    if (const GameManager* game = GameManager::Instance())
        if (engine::Text* text = levelTxt.get()) text->setText("Level " + std::to_string(game->shownLevel()));
    currentState = BOOSTER_STATE::NONE;
    updateBoosterView();
    const GameManager* game = GameManager::Instance();
    // Any level other than 1 goes through disableArrow(), which also keeps the arrow from being
    // shown later by this view.
    if (game && game->levelIndex == 1)
        showArrow();
    else
        disableArrow();
}

void GameView::showGoal() {
    const GameManager* game = GameManager::Instance();
    const BoardGenerator* generator = game ? game->boardGenerator.get() : nullptr;
    if (!generator) return;
    // The count can run past the goal: 60 of 50 reads "50/50" with a full bar. At exactly 50 the
    // ordinary branch gives the same picture.
    const bool passed = generator->goalNumber < generator->currentGoalNumber;
    const int shown = passed ? generator->goalNumber : generator->currentGoalNumber;
    if (engine::Text* text = goalTxt.get())
        text->setText(std::to_string(shown) + "/" + std::to_string(generator->goalNumber));
    // 20 of 50 fills 0.4. A goal of 0 with nothing counted gives an empty bar instead of dividing
    // by zero.
    const float fill = passed ? 1.f
                              : (generator->goalNumber > 0
                                     ? float(generator->currentGoalNumber) / float(generator->goalNumber)
                                     : 0.f);
    // Once the goal is passed, this keeps the last fraction computed before that.
    if (!passed) currentGoalValue = fill;
    if (engine::Image* bar = goalValueBar.get()) bar->setFillAmount(fill);
}

void GameView::updateBoosterView() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    showBooster(game->hammerBoosterValue, hammerCountTxt, hammerPriceTag);
    showBooster(game->moveBoosterValue, moveCountTxt, movePriceTag);
    showBooster(game->shuffleBoosterValue, shuffleCountTxt, shufflePriceTag);
}

void GameView::showArrow() {
    if (finishTut) return;
    if (engine::GameObject* arrow = lv1Arrow.get()) arrow->setActive(true);
}

void GameView::disableArrow() {
    if (finishTut) return;
    if (engine::GameObject* arrow = lv1Arrow.get()) arrow->setActive(false);
    // A one-way step: from here on neither showArrow() nor disableArrow() touches the arrow.
    finishTut = true;
}

void GameView::updateGoalBar() {
    startTask(updateGoalBarIE());
}

engine::Task GameView::updateGoalBarIE() {
    co_await engine::waitSeconds(kGoalBarDelay);
    // The count is read after the wait, so the bar shows the total of that moment, not the one at
    // the time of the call.
    showGoal();
}

void GameView::pauseGame() {
    AudioManager::play(&AudioManager::clickSound);
}

void GameView::useHammer() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->hammerBoosterValue > 0) {
        showHammerBoosterView();
        return;
    }
    // With none in stock a press buys one and ends there; the guide opens on the next press, when
    // the count is above 0.
    if (buyBooster(*game, &GameManager::addHammerBooster)) updateBoosterView();
}

void GameView::useMove() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->moveBoosterValue > 0) {
        showMoveBoosterView();
        return;
    }
    if (buyBooster(*game, &GameManager::addMoveBooster)) updateBoosterView();
}

void GameView::useShuffle() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (game->shuffleBoosterValue > 0) {
        // Shuffle has no guide mode: the holder is shuffled at once and the booster is taken off
        // right after.
        if (CellHolder* holder = game->cellHolder.get()) holder->shuffleHolder();
        subShuffleValue();
    } else if (!buyBooster(*game, &GameManager::addShuffleBooster)) {
        // The purchase failed, so no count changed and no refresh is needed. A successful one is
        // only added to the stock, not used.
        return;
    }
    updateBoosterView();
}

void GameView::slidePanel(engine::Handle<engine::Transform> panel, float by) {
    engine::Transform* t = panel.get();
    if (!t) return;
    // A slide still running ends first, so the panel always moves between its two places.
    engine::Tweens::kill(t, true);
    // The move is relative to where the panel stands, so each drop of -kGuidePanelDrop needs
    // exactly one rise of +kGuidePanelDrop to bring it back.
    engine::tween::localMoveY(t, t->localPosition().y + by, kGuidePanelSeconds).setEase(engine::Ease::Linear);
}

void GameView::showHammerBoosterView() {
    // The state is set here so that closeHammer() accepts the close; closeMove() ignores it.
    currentState = BOOSTER_STATE::HAMMER;
    hideView();
    slidePanel(hammerGuidePanel, -kGuidePanelDrop);
}

void GameView::showMoveBoosterView() {
    currentState = BOOSTER_STATE::MOVE;
    hideView();
    slidePanel(moveGuidePanel, -kGuidePanelDrop);
}

void GameView::closeHammer() {
    // A second close finds NONE and returns, otherwise the panel would rise another
    // kGuidePanelDrop beyond its resting place.
    if (currentState != BOOSTER_STATE::HAMMER) return;
    currentState = BOOSTER_STATE::NONE;
    showView();
    slidePanel(hammerGuidePanel, kGuidePanelDrop);
}

void GameView::closeMove() {
    // The same guard for the move panel; it also ignores a close while the hammer mode is open.
    if (currentState != BOOSTER_STATE::MOVE) return;
    currentState = BOOSTER_STATE::NONE;
    showView();
    slidePanel(moveGuidePanel, kGuidePanelDrop);
}

void GameView::subHammerValue() {
    // Spending goes through the same manager method as a purchase, with -1 instead of 1, and the
    // refresh brings back the price tag when the last one is gone.
    if (GameManager* game = GameManager::Instance()) game->addHammerBooster(-1);
    updateBoosterView();
}

void GameView::subMoveValue() {
    if (GameManager* game = GameManager::Instance()) game->addMoveBooster(-1);
    updateBoosterView();
}

// Called by useShuffle() itself, unlike the hammer and move versions, which no method of this view
// calls.
void GameView::subShuffleValue() {
    if (GameManager* game = GameManager::Instance()) game->addShuffleBooster(-1);
    updateBoosterView();
}

}  // namespace Hexa
