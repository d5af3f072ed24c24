#include "game/services/CurrencyManager.h"

#include <algorithm>

#include "engine/settings/settings.h"

PP_TYPE_IMPL(CurrencyManager)

namespace {

int clampedSum(int count, int amount) {
    const int64_t sum = int64_t(count) + int64_t(amount);
    return int(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

}  // namespace

void CurrencyManager::awake() {
    instance_ = engine::Handle<CurrencyManager>(this);
    count = storedCount();
}

int CurrencyManager::storedCount() {
    return std::max(engine::Settings::instance().getInt(kCurrencyCountConfig, 0), 0);
}

void CurrencyManager::addCurrency(int amount) {
    count = clampedSum(count, amount);
    engine::Settings::instance().setInt(kCurrencyCountConfig, count);
    engine::Settings::instance().save();
}

void CurrencyManager::addToBalance(int amount) {
    if (CurrencyManager* manager = Instance()) {
        manager->addCurrency(amount);
        return;
    }
    engine::Settings::instance().setInt(kCurrencyCountConfig, clampedSum(storedCount(), amount));
    engine::Settings::instance().save();
}
