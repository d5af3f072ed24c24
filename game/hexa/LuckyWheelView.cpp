/*
 * Runs one opening of the wheel on three pieces of shared state: spinCount, rewardIndexList and
 * spinning_. initView deals a fresh order, startSpin takes the front segment into randomRound and
 * turns the wheel, and the end of that tween calls showReward, which pays the prize and shows the
 * buttons for the next step. The free spin and the ad spins share startSpin and differ in their
 * gates: wheelReady for the first, spinCount for the others. initView has to run before a spin,
 * since startSpin does nothing on an empty deal.
 */
#include "game/hexa/LuckyWheelView.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/LuckyWheelRules.h"
#include "game/hexa/RewardedOffer.h"

namespace Hexa {

void LuckyWheelView::describe(engine::TypeBuilder<LuckyWheelView>& t) {
    t.field("rootItemTrans", &LuckyWheelView::rootItemTrans)
        .field("resultObject", &LuckyWheelView::resultObject)
        .field("rewardValueTxt", &LuckyWheelView::rewardValueTxt)
        .field("rewardIcon", &LuckyWheelView::rewardIcon)
        .field("coinSpr", &LuckyWheelView::coinSpr)
        .field("hammerSpr", &LuckyWheelView::hammerSpr)
        .field("moveSpr", &LuckyWheelView::moveSpr)
        .field("shuffleSpr", &LuckyWheelView::shuffleSpr)
        .field("selectObjList", &LuckyWheelView::selectObjList)
        .field("freeBtn", &LuckyWheelView::freeBtn)
        .field("adsBtn", &LuckyWheelView::adsBtn)
        .field("closeBtn", &LuckyWheelView::closeBtn)
        .field("closeTextBtn", &LuckyWheelView::closeTextBtn)
        .field("onSpin", &LuckyWheelView::onSpin)
        .operation("FreeSpin", &LuckyWheelView::freeSpin)
        .operation("Close", &LuckyWheelView::close)
        .operation("WatchAdsSpin", &LuckyWheelView::watchAdsSpin);
}

namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

bool LuckyWheelView::wheelReady() {
    // A missing game manager counts as not due.
    const GameManager* game = GameManager::Instance();
    return game && game->currentLuckyWheel == GameManager::kLuckyWheelSteps;
}

void LuckyWheelView::initView() {
    randomRound = 0;
    spinCount = kWheelSegments;
    setShown(resultObject, false);
    setShown(freeBtn, true);
    setShown(closeTextBtn, true);
    setShown(adsBtn, false);
    setShown(closeBtn, false);
    for (const auto& highlight : selectObjList)
        setShown(highlight, false);
    // A generator that is already there is kept, so a later opening continues its sequence instead
    // of starting a new one.
    if (!random) random.emplace();
    rewardIndexList = dealWheelSegments(*random);
}

void LuckyWheelView::showView() {
    if (!wheelReady()) return;
    BaseView::showView();
}

void LuckyWheelView::freeSpin() {
    AudioManager::play(&AudioManager::clickSound);
    // This gate has to come before startSpin, which resets the counter it reads; after that reset
    // a second free spin stops here.
    if (!wheelReady()) return;
    startSpin();
}

void LuckyWheelView::startSpin() {
    if (spinning_ || rewardIndexList.empty()) return;
    AudioManager::play(&AudioManager::clickSound);
    if (GameManager* game = GameManager::Instance()) game->resetLuckyWheel();
    setShown(freeBtn, false);
    setShown(adsBtn, false);
    setShown(closeBtn, false);
    setShown(closeTextBtn, false);
    spinCount -= 1;
    randomRound = rewardIndexList.front();
    // Taken off at the start of the spin, together with the spinCount decrement, so the count and
    // the list length stay equal: 6 and 6 after the deal, 5 and 5 after the first spin.
    rewardIndexList.erase(rewardIndexList.begin());
    // Set before onSpin is raised, so a listener that calls startSpin again returns at the guard.
    spinning_ = true;
    onSpin.invoke();
    engine::RectTransform* wheel = rootItemTrans.get();
    if (!wheel) {
        // With no wheel to turn, the prize is paid at once, so the spin already counted is not
        // lost.
        showReward();
        return;
    }
    // The tween may outlast the view, so its callback holds a handle and does nothing once the
    // view is gone.
    const engine::Handle<LuckyWheelView> self(this);
    // The target is an absolute angle past 360 degrees (2280 for segment 2: six whole turns plus
    // 120), so the rotate mode has to accept such angles.
    engine::tween::localRotate(&wheel->transform(), {0, 0, wheelSpinAngle(randomRound)}, kWheelSpinSeconds,
                               engine::RotateMode::FastBeyond360)
        .setEase(engine::Ease::InOutExpo)
        .onComplete([self] {
            if (LuckyWheelView* view = self.get()) view->showReward();
        });
}

void LuckyWheelView::showReward() {
    spinning_ = false;
    AudioManager::play(&AudioManager::rewardDone);
    setShown(resultObject, true);
    // Checked apart from the prize range below, because the scene fills selectObjList and may list
    // fewer than six highlights.
    if (randomRound >= 0 && randomRound < int(selectObjList.size()))
        setShown(selectObjList[size_t(randomRound)], true);
    if (randomRound >= 0 && randomRound < kWheelSegments) {
        const WheelPrize& prize = kWheelPrizes[size_t(randomRound)];
        // Coin is the starting choice, which is why the COIN case sets no icon. Without a game
        // manager nothing is paid and the coin icon stays.
        const std::shared_ptr<engine::Sprite>* icon = &coinSpr;
        if (GameManager* game = GameManager::Instance()) {
            switch (prize.kind) {
                case WheelPrize::Kind::HAMMER:
                    game->addHammerBooster(prize.amount);
                    icon = &hammerSpr;
                    break;
                case WheelPrize::Kind::MOVE:
                    game->addMoveBooster(prize.amount);
                    icon = &moveSpr;
                    break;
                case WheelPrize::Kind::SHUFFLE:
                    game->addShuffleBooster(prize.amount);
                    icon = &shuffleSpr;
                    break;
                case WheelPrize::Kind::COIN:
                    game->addCoin(prize.amount);
                    break;
            }
        }
        if (engine::Image* image = rewardIcon.get()) image->sprite = icon->get();
        if (engine::Text* text = rewardValueTxt.get()) text->setText("+" + std::to_string(prize.amount));
    }
    setShown(freeBtn, false);
    // startSpin has already lowered spinCount, so 0 here means the sixth spin has just landed.
    // Until then the ad button appears with closeTextBtn; afterwards closeBtn stands alone.
    const bool spent = spinCount <= 0;
    setShown(adsBtn, !spent);
    setShown(closeTextBtn, !spent);
    setShown(closeBtn, spent);
}

void LuckyWheelView::close() {
    AudioManager::play(&AudioManager::clickSound);
    hideView();
}

void LuckyWheelView::watchAdsSpin() {
    // The ad spins follow the free one, within this opening's deal.
    if (spinning_ || spinCount <= 0 || spinCount >= kWheelSegments) return;
    engine::GameObject* button = adsBtn.get();
    const engine::Handle<LuckyWheelView> self(this);
    offerRewardedAd(AdManager::RewardAdPlacement::Unknown, button ? &button->transform() : nullptr, [self] {
        // The count is tested again because the state may have changed while the ad ran; startSpin
        // itself refuses if the wheel is turning. wheelReady is not asked, as the free spin has
        // already reset that counter.
        if (LuckyWheelView* view = self.get(); view && view->spinCount > 0) view->startSpin();
    });
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::LuckyWheelView)
