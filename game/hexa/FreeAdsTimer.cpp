#include "game/hexa/FreeAdsTimer.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/RecoveryTime.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

void FreeAdsTimer::describe(engine::TypeBuilder<FreeAdsTimer>& t) {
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

void FreeAdsTimer::awake() {
    retrievePrefs();
    pauseConnection_ = engine::Application::pauseChanged().connect(
        [this](bool paused) { onApplicationPause(paused); }, this);
}

void FreeAdsTimer::start() {
    initTimer();
}

void FreeAdsTimer::update() {
    if (calculateSteps) stepRecoveryTime();
}

void FreeAdsTimer::onDestroy() {
    savePrefs();
}

std::string FreeAdsTimer::remainingTimeString() const {
    if (freeAdsNumber >= maxFreeAds && !customFullLivesText.empty()) return customFullLivesText;
    return countdownText(secondsToNextLife, simpleHourFormat);
}

void FreeAdsTimer::retrievePrefs() {
    engine::Settings& store = engine::Settings::instance();
    maxFreeAds = StoredCounters::readClamped(MAX_FREE_ADS_SAVEKEY, std::max(defaultFreeAds, 0), 0,
                                             StoredCounters::kMax);
    std::optional<LocalTicks> start;
    if (store.hasKey(FREE_ADS_SAVEKEY) && store.hasKey(RECOVERY_TIME_SAVEKEY)) {
        const std::string text = store.getString(RECOVERY_TIME_SAVEKEY);
        start = parseTicks(text);
        if (!start)
            engine::Log::warning(std::string("FreeAdsTimer: the stored \"") + RECOVERY_TIME_SAVEKEY +
                                     "\" is not a tick count (\"" + text + "\"); the default is used",
                                 this);
    }
    bool above = false;
    if (start) {
        const int stored = store.getInt(FREE_ADS_SAVEKEY);
        above = stored > maxFreeAds;
        freeAdsNumber = StoredCounters::clampStored(FREE_ADS_SAVEKEY, stored, 0, maxFreeAds);
        recoveryStartTime = *start;
    } else {
        freeAdsNumber = maxFreeAds;
        recoveryStartTime = localNowTicks();
    }
    if (above) {
        secondsToNextLife = 0;
        notifyAll();
    }
}

void FreeAdsTimer::savePrefs() {
    engine::Settings& store = engine::Settings::instance();
    store.setInt(MAX_FREE_ADS_SAVEKEY, maxFreeAds);
    store.setInt(FREE_ADS_SAVEKEY, freeAdsNumber);
    store.setString(RECOVERY_TIME_SAVEKEY, ticksText(recoveryStartTime));
    const engine::SaveResult saved = requestSave();
    if (!saved.ok) engine::Log::error(kSaveFailure + saved.error, this);
}

double FreeAdsTimer::calculateLifeRecovery() {
    const double left =
        catchUpRecovery(freeAdsNumber, maxFreeAds, recoveryStartTime, minutesToRecover, localNowTicks());
    savePrefs();
    return left;
}

void FreeAdsTimer::initTimer() {
    secondsToNextLife = calculateLifeRecovery();
    calculateSteps = true;
    notifyAll();
}

void FreeAdsTimer::stepRecoveryTime() {
    if (freeAdsNumber >= maxFreeAds) return;
    if (secondsToNextLife > 0) {
        secondsToNextLife -= engine::Time::deltaTime();
        onRecoveryTimeChanged.invoke();
        return;
    }
    // The period ended: its free ad comes back and the next period starts where this one ended.
    freeAdsNumber += 1;
    recoveryStartTime = std::min(recoveryStartTime + minutesToTicks(minutesToRecover), localNowTicks());
    savePrefs();
    notifyAll();
    onLivesChanged.invoke();
    if (freeAdsNumber < maxFreeAds)
        resetSecondsToNextLife();
    else
        setSecondsToNextLifeToZero();
}

void FreeAdsTimer::onApplicationPause(bool paused) {
    if (paused) {
        applicationWasPaused = true;
        calculateSteps = false;
    } else if (applicationWasPaused) {
        applicationWasPaused = false;
        initTimer();
    }
}

bool FreeAdsTimer::consumeLife() {
    if (freeAdsNumber <= 0) return false;
    if (freeAdsNumber >= maxFreeAds) {
        recoveryStartTime = localNowTicks();
        resetSecondsToNextLife();
    }
    freeAdsNumber -= 1;
    onLivesChanged.invoke();
    savePrefs();
    return true;
}

void FreeAdsTimer::fillLives() {
    freeAdsNumber = maxFreeAds;
    setSecondsToNextLifeToZero();
    notifyAll();
    savePrefs();
}

void FreeAdsTimer::giveOneLife() {
    if (freeAdsNumber >= maxFreeAds) return;
    freeAdsNumber += 1;
    recoveryStartTime = localNowTicks();
    savePrefs();
    notifyAll();
}

void FreeAdsTimer::resetSecondsToNextLife() {
    secondsToNextLife = minutesToRecover * 60.0;
    onRecoveryTimeChanged.invoke();
}

void FreeAdsTimer::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    onRecoveryTimeChanged.invoke();
}

void FreeAdsTimer::notifyAll() {
    onRecoveryTimeChanged.invoke();
    onLivesChanged.invoke();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::FreeAdsTimer)
