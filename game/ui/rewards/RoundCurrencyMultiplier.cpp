/*
 * Runs the bonus dial from the swinging needle to the payout and the next level. start begins an
 * endless swing and wires the buttons; update turns the needle's angle into a sector kept in
 * lastIndex, which both the button labels and the payout read. A claim stops the needle and hands
 * over to the ad callbacks, which report a grant, a close or an ignored request. Three flags guard
 * the outcomes: granted_ the payment, advanced the coin animation, and levelAdvanced_ the move to
 * the next level.
 */
#include "game/ui/rewards/RoundCurrencyMultiplier.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/CurrencyManager.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/UIUtils.h"

namespace {

// Time for a quarter of the swing; the trip from one side to the other and back takes 4 s.
constexpr float kSwingSeconds = 1;
// Share of the grant's duration after which the count is done and the level moves on: 0.8 of 2 s
// is 1.6 s.
constexpr float kCountShare = 0.8f;

}  // namespace

void RoundCurrencyMultiplier::describe(engine::TypeBuilder<RoundCurrencyMultiplier>& t) {
    t.field("claimButton", &RoundCurrencyMultiplier::claimButton)
        .field("noThanksButton", &RoundCurrencyMultiplier::noThanksButton)
        .field("currencyAnimation", &RoundCurrencyMultiplier::currencyAnimation)
        .field("currencyPanel", &RoundCurrencyMultiplier::currencyPanel)
        .field("arrow", &RoundCurrencyMultiplier::arrow)
        .field("inputEnabled", &RoundCurrencyMultiplier::inputEnabled)
        .field("rotationPoints", &RoundCurrencyMultiplier::rotationPoints)
        .field("clinkSound", &RoundCurrencyMultiplier::clinkSound)
        .field("defaultCurrencyAmountForLevelCompletion",
               &RoundCurrencyMultiplier::defaultCurrencyAmountForLevelCompletion)
        .operation("handleClaimMultiplierClick", &RoundCurrencyMultiplier::handleClaimMultiplierClick)
        .operation("handleNoThanksClick", &RoundCurrencyMultiplier::handleNoThanksClick);
}

float RoundCurrencyMultiplier::getMultiplierForIndex(int index) {
    static constexpr float kTable[] = {5, 4, 3, 2};
    // An index outside the table, such as the -1 of a dial without rotation points, gives the
    // single amount.
    return index >= 0 && index < 4 ? kTable[index] : 1;
}

// Folds the angle to its distance from the centre, as 330 and -30 degrees are the same tilt. With
// limits 10, 25, 45 and 70, an angle of 330 folds to 30, the first larger limit is 45, and the
// result is index 2, or 3x. An angle equal to a limit belongs to the next sector out. The limits
// have to ascend for the first match to be the right one.
int RoundCurrencyMultiplier::indexForRotation(float degrees) const {
    float b = std::fmod(std::fabs(degrees), 360.f);
    b = std::min(b, 360 - b);
    for (std::size_t i = 0; i < rotationPoints.size(); ++i)
        if (rotationPoints[i] > b) return int(i);
    // At or beyond the last limit: the outermost sector.
    return int(rotationPoints.size()) - 1;
}

engine::Quaternion RoundCurrencyMultiplier::getRotationForProgress(float progress) const {
    const float amplitude = rotationPoints.empty() ? 0 : rotationPoints.back();
    return engine::Quaternion::euler(0, 0, progress * amplitude);
}

int RoundCurrencyMultiplier::getIndex() const {
    const engine::RectTransform* needle = arrow.get();
    // Without a needle the last sector is repeated, so update sees no change.
    return needle ? indexForRotation(needle->transform().localEulerAngles().z) : lastIndex;
}

void RoundCurrencyMultiplier::start() {
    if (engine::RectTransform* needle = arrow.get()) {
        engine::Transform* t = &needle->transform();
        // The loop ends at minus the amplitude, so starting there lets it repeat without a jump.
        // OutSine into the centre and InSine out of it make the needle slowest around 0.
        t->setLocalRotation(getRotationForProgress(-1));
        const float amplitude = rotationPoints.empty() ? 0 : rotationPoints.back();
        arrowTween =
            engine::Tweens::sequence()
                .append(
                    engine::tween::localRotate(t, {0, 0, 0}, kSwingSeconds).setEase(engine::Ease::OutSine))
                .append(engine::tween::localRotate(t, {0, 0, amplitude}, kSwingSeconds)
                            .setEase(engine::Ease::InSine))
                .append(
                    engine::tween::localRotate(t, {0, 0, 0}, kSwingSeconds).setEase(engine::Ease::OutSine))
                .append(engine::tween::localRotate(t, {0, 0, -amplitude}, kSwingSeconds)
                            .setEase(engine::Ease::InSine))
                .setLoops(-1)
                .setTarget(&needle->gameObject());
    }
    claimButtonTexts.clear();
    if (engine::Button* claim = claimButton.get()) {
        for (engine::Text* label : claim->gameObject().getComponentsInChildren<engine::Text>())
            claimButtonTexts.emplace_back(label);
        claim->onClick.addListener([this] { handleClaimMultiplierClick(); }, this);
    }
    if (engine::Button* noThanks = noThanksButton.get())
        noThanks->onClick.addListener([this] { handleNoThanksClick(); }, this);
    incrementLevelIndexUnlessTheScreenDoes();
}

void RoundCurrencyMultiplier::incrementLevelIndexUnlessTheScreenDoes() {
    LevelCompleteUI* screen = gameObject().getComponentInParent<LevelCompleteUI>();
    // Whether the screen has moved the index is read once it has started, so this retries a frame
    // at a time until then. If both moved it, the stored index would go up twice.
    if (screen && !screen->hasStarted()) {
        startTask(doIncrementAfterTheScreenStarted());
        return;
    }
    if (screen && screen->levelIndexIncremented) return;
    if (GameManager* game = GameManager::Instance()) levelIndexIncremented = game->incrementLevelIndex();
}

engine::Task RoundCurrencyMultiplier::doIncrementAfterTheScreenStarted() {
    co_await engine::nextFrame();
    incrementLevelIndexUnlessTheScreenDoes();
}

void RoundCurrencyMultiplier::update() {
    const int index = getIndex();
    // lastIndex starts at -1, so the first valid sector fills the labels and clinks; later that
    // happens when the needle crosses a limit.
    if (index == lastIndex) return;
    lastIndex = index;
    playClinkSound();
    updateTexts();
}

void RoundCurrencyMultiplier::playClinkSound() {
    const AdManager* ads = AdManager::Instance();
    // Silent while an ad is on screen; a missing ad manager counts as no ad.
    if (PlaySoundModel* clink = clinkSound.get(); clink && !(ads && ads->isAdCurrentlyDisplayed))
        clink->playSound();
}

void RoundCurrencyMultiplier::updateTexts() {
    const std::string amount = std::to_string(int(getMultiplierForIndex(lastIndex) * 75));
    for (const auto& label : claimButtonTexts)
        if (label) label->setText(amount);
}

void RoundCurrencyMultiplier::handleClaimMultiplierClick() {
    if (!inputEnabled || advanced || granted_) return;
    // Input goes off before the video is requested, so a double tap makes one request. Killing the
    // swing holds the needle on the sector that will be paid.
    inputEnabled = false;
    arrowTween.kill();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        handleRewardIgnored();
        return;
    }
    // The video may outlast this component, so the callbacks hold a handle and test it before use.
    const engine::Handle<RoundCurrencyMultiplier> self = this;
    engine::Button* claim = claimButton.get();
    ads->showRewardAd(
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
}

void RoundCurrencyMultiplier::handleRewardGranted() {
    if (granted_) return;
    granted_ = true;
    const int amount = int(getMultiplierForIndex(lastIndex) * 75);
    // Paid before advance, which reads the new balance and works back from it.
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->addCurrency(amount);
    advance(amount, kGrantDuration);
}

void RoundCurrencyMultiplier::handleRewardClosed() {
    if (granted_) return;  // the grant's advance is already on its way
    // Without a grant the level moves on after 3 s, with claims open meanwhile. A grant arriving
    // in that time still pays.
    inputEnabled = true;
    startTask(doClickPlayButtonAfterDelay(kRetryDelay));
}

void RoundCurrencyMultiplier::handleRewardIgnored() {
    // The level stays where it is; just the input returns, after 3 s.
    startTask(doEnableInputAfterDelay(kRetryDelay));
}

void RoundCurrencyMultiplier::advance(int addedCurrency, float duration) {
    if (advanced) return;
    advanced = true;
    const int to = CurrencyManager::currentCount();
    engine::Button* claim = claimButton.get();
    CurrencyPanel* panel = currencyPanel.get();
    if (CurrencyAnimation* coins = currencyAnimation.get(); coins && claim && panel) {
        coins->duration = duration;
        coins->animateCurrency(&claim->gameObject().transform(), &panel->transform(), addedCurrency);
    }
    if (panel) {
        panel->updatePeriodically = false;
        // The balance already includes the grant: at 1225 with 225 added, the panel counts from
        // 1000 to 1225.
        panel->animateCount(kCountShare * duration, to - addedCurrency, to);
    }
    startTask(doClickPlayButtonAfterDelay(kCountShare * duration));
}

void RoundCurrencyMultiplier::handleNoThanksClick() {
    if (!inputEnabled || advanced) return;
    inputEnabled = false;
    if (engine::Button* button = noThanksButton.get()) UIUtils::styleButtonsAsDisabled({button});
    startTask(doClickPlayButtonAfterDelay(kNoThanksDelay));
}

void RoundCurrencyMultiplier::generate() {
    engine::Button* noThanks = noThanksButton.get();
    CurrencyPanel* panel = currencyPanel.get();
    if (CurrencyAnimation* coins = currencyAnimation.get(); coins && noThanks && panel)
        coins->animateCurrency(&noThanks->gameObject().transform(), &panel->transform(), 100);
}

engine::Task RoundCurrencyMultiplier::doClickPlayButtonAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    // Several timers can be pending at once. Testing after the wait lets the first to finish
    // advance the level and stops the others here.
    if (levelAdvanced_) co_return;
    levelAdvanced_ = true;
    if (GameManager* game = GameManager::Instance())
        game->handleAdvanceLevel(true, false, false, true, nullptr);
}

engine::Task RoundCurrencyMultiplier::doEnableInputAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    // A grant during the wait keeps the buttons locked.
    if (!granted_) inputEnabled = true;
}

PP_TYPE_IMPL(RoundCurrencyMultiplier)
