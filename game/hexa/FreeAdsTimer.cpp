/*
 * Restores the free-ad count from the stored settings and registers the timer's fields and
 * operations. The counting itself is in the base class, which works on this class's two numbers by
 * reference.
 */
#include "game/hexa/FreeAdsTimer.h"

namespace Hexa {

void FreeAdsTimer::describe(engine::TypeBuilder<FreeAdsTimer>& t) {
    // The lambda drops the operation's argument, which consumeLife() is not given.
    t.field("defaultFreeAds", &FreeAdsTimer::defaultFreeAds)
        .field("minutesToRecover", &FreeAdsTimer::minutesToRecover)
        .field("customFullLivesText", &FreeAdsTimer::customFullLivesText)
        .field("simpleHourFormat", &FreeAdsTimer::simpleHourFormat)
        .field("onRecoveryTimeChanged", &FreeAdsTimer::onRecoveryTimeChanged)
        .field("onLivesChanged", &FreeAdsTimer::onLivesChanged)
        .operation("ConsumeLife", [](FreeAdsTimer& m, const engine::OperationArg&) { m.consumeLife(); })
        .operation("FillLives", &FreeAdsTimer::fillLives)
        .operation("GiveOneLife", &FreeAdsTimer::giveOneLife)
        .operation("NotifyAll", &FreeAdsTimer::notifyAll);
}

void FreeAdsTimer::retrievePrefs() {
    // The maximum comes first because the stored count is clamped against it.
    loadMaximum(defaultFreeAds, 0);
    if (loadCount()) {
        // Cleared before notifyAll(), so listeners do not read an old countdown.
        secondsToNextLife = 0;
        notifyAll();
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::FreeAdsTimer)
