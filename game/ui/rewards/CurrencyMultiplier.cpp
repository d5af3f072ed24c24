/*
 * Runs the needle and turns its position into a reward. The sweep tween moves the needle, update
 * reads its position back into currentMulitplierIndex, and both the labels and the payout take the
 * multiplier from that index. A claim stops the sweep and waits for the ad callbacks, while no
 * thanks skips the payout. Both ways end in advance, whose flag lets one of them through.
 */
#include "game/ui/rewards/CurrencyMultiplier.h"

#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/services/AdManager.h"
#include "game/services/CurrencyManager.h"
#include "game/ui/UIUtils.h"

namespace {

// One leg of the sweep; a full round of right, centre, left and centre has four of them.
constexpr float kSweepSeconds = 1;

}  // namespace

void CurrencyMultiplier::describe(engine::TypeBuilder<CurrencyMultiplier>& t) {
    t.field("arrow", &CurrencyMultiplier::arrow)
        .field("currencyAnimation", &CurrencyMultiplier::currencyAnimation)
        .field("claimButton", &CurrencyMultiplier::claimButton)
        .field("noThanksButton", &CurrencyMultiplier::noThanksButton)
        .field("inputEnabled", &CurrencyMultiplier::inputEnabled)
        .field("multiplierTexts", &CurrencyMultiplier::multiplierTexts)
        .field("offset4x", &CurrencyMultiplier::offset4x)
        .field("offset3x", &CurrencyMultiplier::offset3x)
        .field("offset2x", &CurrencyMultiplier::offset2x)
        .field("progressProvider", &CurrencyMultiplier::progressProvider)
        .field("title", &CurrencyMultiplier::title)
        .field("objectsToMoveUp", &CurrencyMultiplier::objectsToMoveUp)
        .field("clinkSound", &CurrencyMultiplier::clinkSound)
        .field("updateText", &CurrencyMultiplier::updateText)
        .operation("handleClaimMultiplierClick", &CurrencyMultiplier::handleClaimMultiplierClick)
        .operation("handleNoThanksClick", &CurrencyMultiplier::handleNoThanksClick);
}

// Index 0 is the centre, 1 to 3 run outwards on the right and 4 to 6 outwards on the left. An
// index outside the table multiplies by 1, so the base amount is still paid.
int CurrencyMultiplier::multiplierForIndex(int index) {
    static constexpr int kTable[] = {5, 4, 3, 2, 4, 3, 2};
    return index >= 0 && index < 7 ? kTable[index] : 1;
}

// Each offset is the outer edge of the zone before the one it names, and the edge itself belongs
// to the inner zone. With the defaults, 55 gives index 0 (5x), -100 gives 4 (4x), 150 gives 2 (3x)
// and 200 gives 3 (2x). The tests run from the inside out, so the offsets must increase from
// offset4x to offset2x.
int CurrencyMultiplier::indexForPosition(float x) const {
    const float a = std::fabs(x);
    if (a <= offset4x) return 0;
    if (a <= offset3x) return x > 0 ? 1 : 4;
    if (a <= offset2x) return x > 0 ? 2 : 5;
    return x > 0 ? 3 : 6;
}

void CurrencyMultiplier::start() {
    ui = gameObject().getComponentInParent<LevelCompleteUI>();
    if (engine::Button* claim = claimButton.get())
        claimButtonText = claim->gameObject().getComponentInChildren<engine::Text>();

    if (engine::RectTransform* needle = arrow.get()) {
        // The needle turns at 45% of the bar's width on either side of the centre, 225 for a width
        // of 500. Easing out on the way to an end and in on the way back makes it slow at the ends
        // and quick through the middle.
        const float w = 0.9f * engine::RectTransform::of(gameObject()).rect().width;
        arrowTween =
            engine::Tweens::sequence()
                .append(
                    engine::tween::anchorPosX(needle, w / 2, kSweepSeconds).setEase(engine::Ease::OutSine))
                .append(engine::tween::anchorPosX(needle, 0, kSweepSeconds).setEase(engine::Ease::InSine))
                .append(
                    engine::tween::anchorPosX(needle, -w / 2, kSweepSeconds).setEase(engine::Ease::OutSine))
                .append(engine::tween::anchorPosX(needle, 0, kSweepSeconds).setEase(engine::Ease::InSine))
                .setLoops(-1)
                .setTarget(&needle->gameObject());
    }
    for (const auto& object : objectsToMoveUp)
        if (object) object->setAnchoredPosition(object->anchoredPosition() + engine::Vector2{0, 100});
    if (engine::RectTransform* t = title.get())
        t->setAnchoredPosition(t->anchoredPosition() + engine::Vector2{0, 50});
    // Replaces whatever the field held before the start, so an amount assigned earlier has no
    // effect; the centre zone then pays 5 * 50 = 250.
    currencyAmountForLevelCompletion = kBaseAmount;
    // The labels show the zone the needle starts in, before it first changes zone.
    if (engine::RectTransform* needle = arrow.get())
        currentMulitplierIndex = indexForPosition(needle->anchoredPosition().x);
    updateTexts();
}

void CurrencyMultiplier::update() {
    engine::RectTransform* needle = arrow.get();
    if (!needle) return;
    const int index = indexForPosition(needle->anchoredPosition().x);
    // Work is done on a change of zone only; otherwise the sound would play on every frame.
    if (index == currentMulitplierIndex) return;
    currentMulitplierIndex = index;
    const AdManager* ads = AdManager::Instance();
    // A displayed ad silences the clink, but the labels below still follow the needle.
    if (PlaySoundModel* clink = clinkSound.get(); clink && !(ads && ads->isAdCurrentlyDisplayed))
        clink->playSound();
    updateTexts();
}

void CurrencyMultiplier::updateTexts() {
    // The list must be in index order, centre first, then the right side outwards, then the left
    // side outwards. Sorted from left to right it would light the wrong label.
    for (std::size_t i = 0; i < multiplierTexts.size(); ++i)
        if (engine::Text* label = multiplierTexts[i].get())
            label->setColor({1, 1, 1, int(i) == currentMulitplierIndex ? 1.f : 0.5f});
    if (engine::Text* label = claimButtonText.get(); label && updateText)
        label->setText("+" + std::to_string(getCurrentMultiplier() * currencyAmountForLevelCompletion));
}

void CurrencyMultiplier::handleClaimMultiplierClick() {
    if (!inputEnabled || advanced || (ui && !ui->canAdvance())) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The callbacks can come long after the click, when this object may be gone, so they hold a
    // handle and test it instead of using a bare pointer.
    const engine::Handle<CurrencyMultiplier> self = this;
    engine::Button* claim = claimButton.get();
    const bool shown = ads->showRewardAd(
        AdManager::RewardAdPlacement::End_Level_Winning, claim ? &claim->gameObject().transform() : nullptr,
        [self] {
            if (self) self->handleRewardGranted();
        },
        [self] {
            if (self) self->handleRewardClosed();
        },
        [self] {
            if (self) self->handleRewardIgnored();
        });
    // When no video was shown the input stays enabled and the needle keeps sweeping, so the player
    // can try again or decline.
    if (!shown) return;
    inputEnabled = false;
    // With the needle at rest, update finds no new zone and the grant pays the one it stopped in.
    stopArrowTween();
}

void CurrencyMultiplier::handleRewardGranted() {
    inputEnabled = false;
    if (CurrencyManager* currency = CurrencyManager::Instance())
        currency->addCurrency(getCurrentMultiplier() * currencyAmountForLevelCompletion);
    // Without a screen the grant schedules no advance. The advance after a closed video is
    // scheduled either way and can then pass null to interceptAdvancement.
    if (ui) {
        startTask(doClickPlayButtonAfterDelay(kGrantedAdvanceDelay));
        // The progress drains to 0 in 1.2 s, which fits into the 1.5 s before the advance.
        if (CustomValueProgressProvider* provider = progressProvider.get())
            engine::Tweens::to(
                provider, [provider] { return provider->progress; },
                [provider](float p) { provider->progress = p; }, 0.f, 1.2f)
                .setEase(engine::Ease::OutSine);
    }
    // Called last, so the listener finds the coins already added and the advance already
    // scheduled.
    if (rewardGrantedListener) rewardGrantedListener();
}

// May follow a grant for the same video. With the grant at 10 s and the close at 12 s, the
// advances fall due at 11.5 s and 15 s, and the second finds the flag set.
void CurrencyMultiplier::handleRewardClosed() {
    startTask(doClickPlayButtonAfterDelay(kClosedAdvanceDelay));
}

void CurrencyMultiplier::handleNoThanksClick() {
    if (!inputEnabled || advanced || (ui && !ui->canAdvance())) return;
    // This flag is what blocks further clicks on both buttons; the styling below only shows it.
    inputEnabled = false;
    if (engine::Button* button = noThanksButton.get()) UIUtils::styleButtonsAsDisabled({button});
    advance(ui.get());
}

void CurrencyMultiplier::advance(LevelCompleteUI* screen) {
    if (advanced) return;
    // Set before control is handed over, so a call back into this method from the interceptor or
    // the screen stops at the test above.
    advanced = true;
    if (interceptAdvancement)
        interceptAdvancement(screen);
    else if (screen)
        screen->handleAdvanceLevelClick();
}

engine::Task CurrencyMultiplier::doClickPlayButtonAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    // The screen is looked up after the wait, so no bare pointer to it is kept while the task
    // sleeps.
    advance(ui.get());
}

engine::Task CurrencyMultiplier::doEnableInputAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    inputEnabled = true;
}

PP_TYPE_IMPL(CurrencyMultiplier)
