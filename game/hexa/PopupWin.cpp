/*
 * Works out a won board's reward, shows it and pays it once. initView must run for each win, since
 * it sets the rwValue that both buttons pay from. Next and the rewarded ad meet in claim, which
 * credits the coins and starts the delayed step to the next board. claiming_ is the lock between
 * them: it is held while an ad is pending and again during the delay, and the buttons'
 * interactable state follows it.
 */
#include "game/hexa/PopupWin.h"

#include <string>

#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/MapDataLevelConfigSO.h"
#include "game/hexa/RewardedOffer.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

void PopupWin::describe(engine::TypeBuilder<PopupWin>& t) {
    t.field("goalTxt", &PopupWin::goalTxt)
        .field("currentLevelTxt", &PopupWin::currentLevelTxt)
        .field("rewardNonAdsTxt", &PopupWin::rewardNonAdsTxt)
        .field("rewardWithAdsTxt", &PopupWin::rewardWithAdsTxt)
        .field("nextBtn", &PopupWin::nextBtn)
        .field("x2ClaimBtn", &PopupWin::x2ClaimBtn)
        .field("rwValue", &PopupWin::rwValue)
        .operation("NextLevel", &PopupWin::nextLevel)
        .operation("ClaimX2", &PopupWin::claimX2);
}

namespace {

void write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

}  // namespace

void PopupWin::initView() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    // Level 7 gives 7 * 5 = 35 coins, and 70 for the ad; both products stop at a limit instead of
    // overflowing.
    rwValue = StoredCounters::saturatingMul(game->boardLevelIndex, kCoinsPerLevel);
    const BoardGenerator* generator = game->boardGenerator.get();
    const MapDataLevelConfigSO* record = generator ? generator->levelConfig.get() : nullptr;
    // Only the first goal is shown; with no level record or no goals the text stays as it was.
    if (record && !record->goals.empty()) write(goalTxt, std::to_string(record->goals.front().target));
    write(currentLevelTxt, "LEVEL " + std::to_string(game->boardLevelIndex));
    write(rewardNonAdsTxt, std::to_string(rwValue));
    write(rewardWithAdsTxt, std::to_string(StoredCounters::saturatingMul(rwValue, 2)));
}

void PopupWin::showView() {
    setShown(true);
    engine::CanvasGroup* content = contentGroup.get();
    // Content starts invisible and the root small before the tweens are built, so the first frame
    // does not flash the finished popup.
    if (content) content->alpha = 0;
    setRootScale(kGrowFromScale);
    engine::SequenceHandle motion = engine::Tweens::sequence();
    if (engine::RectTransform* root = rootTrans.get())
        motion.append(
            engine::tween::scale(&root->transform(), 1.f, kGrowSeconds).setEase(engine::Ease::Linear));
    // The steps run one after the other: 0.25 s of growth, a 0.35 s wait, then a 0.5 s fade, 1.1 s
    // in all.
    if (content)
        motion.appendInterval(kContentDelay)
            .append(engine::tween::fade(content, 1.f, kContentFadeSeconds).setEase(engine::Ease::Linear));
    play(motion);
}

void PopupWin::hideView() {
    if (!isShow) return;
    AudioManager::play(&AudioManager::clickSound);
    const engine::Handle<PopupWin> self(this);
    // Run at the end of the fade, or at once when there is no group to fade. It goes through a
    // handle, since the popup may be gone by the time the tween completes.
    const auto hidden = [self] {
        if (PopupWin* popup = self.get()) popup->setShown(false);
    };
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        hidden();
        return;
    }
    play(engine::tween::fade(group, 0.f, kFadeOutSeconds).setEase(engine::Ease::Linear).onComplete(hidden));
}

void PopupWin::nextLevel() {
    claim(rwValue);
}

void PopupWin::claimX2() {
    if (claiming_) return;
    AudioManager::play(&AudioManager::clickSound);
    // The buttons are off while the ad runs: a Next meanwhile would pay the win twice.
    setButtons(false);
    // Set before the ad is offered, so that a claim made while it is pending is turned away.
    claiming_ = true;
    const engine::Handle<PopupWin> self(this);
    engine::Button* button = x2ClaimBtn.get();
    const bool coming = offerRewardedAd(AdManager::RewardAdPlacement::End_Level_Winning,
                                        button ? &button->transform() : nullptr, [self] {
                                            PopupWin* popup = self.get();
                                            if (!popup) return;
                                            // The lock must be released first, because claim
                                            // refuses to pay while it is held; claim then takes it
                                            // again for the delay.
                                            popup->claiming_ = false;
                                            popup->claim(StoredCounters::saturatingMul(popup->rwValue, 2));
                                        });
    if (coming) return;
    // No ad is coming, so the press is undone and both buttons work again.
    claiming_ = false;
    setButtons(true);
}

void PopupWin::claim(int coins) {
    GameManager* game = GameManager::Instance();
    // Refuses a second payment during the ad or the delay. Without a game manager it returns
    // before locking anything.
    if (claiming_ || !game) return;
    claiming_ = true;
    setButtons(false);
    game->addCoin(coins);
    startTask(nextLevelIE());
}

engine::Task PopupWin::nextLevelIE() {
    co_await engine::waitSeconds(kNextLevelSeconds);
    // Unlocked before the next board is built, so the popup is ready for the next win.
    claiming_ = false;
    setButtons(true);
    if (GameManager* game = GameManager::Instance()) game->nextLevel();
}

void PopupWin::setButtons(bool on) {
    if (engine::Button* button = nextBtn.get()) button->interactable = on;
    if (engine::Button* button = x2ClaimBtn.get()) button->interactable = on;
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupWin)
