/*
 * Keeps the balance in memory while an instance exists and mirrors it to the settings; the static
 * calls fall back to the stored value otherwise. Both paths pass through clampCount before
 * writing.
 */
#include "game/services/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/settings/settings.h"

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// Takes 64 bits so that a sum such as 2147483647 + 1 arrives intact and is cut to 2147483647; 3 -
// 5 gives 0.
std::int32_t clampCount(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kMaxCount));
}

}  // namespace

std::int32_t CurrencyManager::loadStoredCount() {
    return clampCount(engine::Settings::instance().getInt(CURRENCY_COUNT_CONFIG, 0));
}

std::int32_t CurrencyManager::currentCount() {
    if (CurrencyManager* manager = Instance()) return manager->count;
    return loadStoredCount();
}

void CurrencyManager::awake() {
    instance_ = this;
    count = loadStoredCount();
}

// A negative amount lowers the balance, with the same stop at 0.
void CurrencyManager::addCurrency(int amount) {
    store(static_cast<std::int64_t>(count) + amount);
}

// -INT_MIN does not fit an int, so the amount is negated in 64 bits.
void CurrencyManager::removeCurrency(int amount) {
    store(static_cast<std::int64_t>(count) - amount);
}

void CurrencyManager::addToBalance(int amount) {
    // A live instance must take the change itself: writing only the setting would leave its
    // `count` stale, and its next store would overwrite the addition.
    if (CurrencyManager* manager = Instance()) {
        manager->addCurrency(amount);
        return;
    }
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(CURRENCY_COUNT_CONFIG, clampCount(std::int64_t(loadStoredCount()) + amount));
    settings.save();
}

void CurrencyManager::store(std::int64_t sum) {
    count = clampCount(sum);
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(CURRENCY_COUNT_CONFIG, count);
    settings.save();
}

PP_TYPE_IMPL(CurrencyManager)
