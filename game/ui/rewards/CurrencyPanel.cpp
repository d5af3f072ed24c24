/*
 * Feeds one label from two sources: a task that polls the balance and a tween that counts between
 * two given numbers. Both write through writeCount, which records the number on show in
 * shownCount_. The cached last values belong to the refresh alone.
 */
#include "game/ui/rewards/CurrencyPanel.h"

#include <algorithm>
#include <string>

#include "game/services/CurrencyManager.h"

namespace {

constexpr float kFirstRefreshDelay = 2;
// An authored period of 0 or less would refresh every frame; the panel never needs more than this.
constexpr float kMinUpdatePeriod = 0.05f;
// A count-up never lasts longer than this, whatever the caller asks.
constexpr float kMaxCountDuration = 60;

}  // namespace

void CurrencyPanel::describe(engine::TypeBuilder<CurrencyPanel>& t) {
    t.field("text", &CurrencyPanel::text)
        .field("diamondText", &CurrencyPanel::diamondText)
        .field("icon", &CurrencyPanel::icon)
        .field("updatePeriodically", &CurrencyPanel::updatePeriodically)
        .field("updatePeriod", &CurrencyPanel::updatePeriod)
        .field("lastCurrencyUpdate", &CurrencyPanel::lastCurrencyUpdate)
        .field("lastDiamondsUpdate", &CurrencyPanel::lastDiamondsUpdate)
        .operation("handleRefillClick", &CurrencyPanel::handleRefillClick);
}

void CurrencyPanel::updateText() {
    const int count = CurrencyManager::currentCount();
    const int diamonds = 0;
    // The cache holds what the last refresh wrote, not what the label shows. If 100 is cached and
    // a count-up ends on 150, a refresh with the balance still at 100 writes nothing.
    if (count == lastCurrencyUpdate && diamonds == lastDiamondsUpdate) return;
    lastCurrencyUpdate = count;
    lastDiamondsUpdate = diamonds;
    updateText(count, diamonds);
}

void CurrencyPanel::updateText(int count, int diamonds) {
    writeCount(count);
    if (engine::Text* label = diamondText.get()) label->setText(std::to_string(diamonds));
}

void CurrencyPanel::writeCount(int count) {
    shownCount_ = count;
    if (engine::Text* label = text.get()) label->setText(std::to_string(count));
}

void CurrencyPanel::animateCount(float duration, int from, int to) {
    // An older count must end first, or two tweens would write to the label in turn.
    countTween_.kill();
    // Must come before the tween is made, as the tween reads its starting value from shownCount_.
    writeCount(from);
    countTween_ = engine::Tweens::to(
        this, [this] { return shownCount_; }, [this](int value) { writeCount(value); }, to,
        std::clamp(duration, 0.f, kMaxCountDuration));
}

void CurrencyPanel::onEnable() {
    // Stopping any earlier task keeps a single refresh loop per panel.
    refreshTask_.stop();
    refreshTask_ = startTask(refreshPeriodically());
}

void CurrencyPanel::onDisable() {
    refreshTask_.stop();
}

engine::Task CurrencyPanel::refreshPeriodically() {
    co_await engine::waitSeconds(kFirstRefreshDelay);
    // Tested between waits. Once cleared, the task ends, and setting the flag again has no effect
    // until the panel is next enabled.
    while (updatePeriodically) {
        updateText();
        co_await engine::waitSeconds(std::max(updatePeriod, kMinUpdatePeriod));
    }
}

PP_TYPE_IMPL(CurrencyPanel)
