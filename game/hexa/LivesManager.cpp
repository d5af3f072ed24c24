#include "game/hexa/LivesManager.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/RecoveryTime.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

void LivesManager::describe(engine::TypeBuilder<LivesManager>& t) {
    t.field("defaultMaxLives", &LivesManager::defaultMaxLives)
        .field("minutesToRecover", &LivesManager::minutesToRecover)
        .field("customFullLivesText", &LivesManager::customFullLivesText)
        .field("simpleHourFormat", &LivesManager::simpleHourFormat)
        .field("onRecoveryTimeChanged", &LivesManager::onRecoveryTimeChanged)
        .field("onLivesChanged", &LivesManager::onLivesChanged)
        .operation("ConsumeLife", [](LivesManager& m, const engine::OperationArg&) { m.consumeLife(); })
        .operation("FillLives", &LivesManager::fillLives)
        .operation("GiveOneLife", &LivesManager::giveOneLife)
        .operation("NotifyAll", &LivesManager::notifyAll);
}

namespace {

// A stored date-time, or nothing when the key is missing or does not hold a tick count (warned once).
std::optional<LocalTicks> storedTicks(const char* key, const engine::Object* context) {
    engine::Settings& store = engine::Settings::instance();
    if (!store.hasKey(key)) return std::nullopt;
    const std::string text = store.getString(key);
    std::optional<LocalTicks> ticks = parseTicks(text);
    if (!ticks)
        engine::Log::warning(std::string("LivesManager: the stored \"") + key + "\" is not a tick count (\"" +
                                 text + "\"); the default is used",
                             context);
    return ticks;
}

}  // namespace

void LivesManager::awake() {
    retrievePrefs();
    pauseConnection_ = engine::Application::pauseChanged().connect(
        [this](bool paused) { onApplicationPause(paused); }, this);
}

void LivesManager::start() {
    initTimer();
}

void LivesManager::update() {
    if (calculateSteps) stepRecoveryTime();
}

void LivesManager::onDestroy() {
    savePrefs();
}

std::string LivesManager::livesText() const {
    return hasInfiniteLives() ? kInfiniteText : std::to_string(lives);
}

std::string LivesManager::remainingTimeString() const {
    if (!hasInfiniteLives() && lives >= maxLives && !customFullLivesText.empty()) return customFullLivesText;
    return countdownText(hasInfiniteLives() ? remainingSecondsWithInfiniteLives : secondsToNextLife,
                         simpleHourFormat);
}

void LivesManager::retrievePrefs() {
    using StoredCounters::clampStored;
    using StoredCounters::kMax;
    engine::Settings& store = engine::Settings::instance();
    remainingSecondsWithInfiniteLives = 0;
    // At least one life slot, or the player could never play again.
    maxLives = StoredCounters::readClamped(MAX_LIVES_SAVEKEY, std::max(defaultMaxLives, 1), 1, kMax);

    std::optional<LocalTicks> infiniteStart;
    if (store.hasKey(INFINITE_LIVES_TIME_SAVEKEY) && store.hasKey(INFINITE_LIVES_MINUTES_SAVEKEY))
        infiniteStart = storedTicks(INFINITE_LIVES_TIME_SAVEKEY, this);
    if (infiniteStart) {
        infiniteLivesStartTime = *infiniteStart;
        infiniteLivesMinutes =
            clampStored(INFINITE_LIVES_MINUTES_SAVEKEY, store.getInt(INFINITE_LIVES_MINUTES_SAVEKEY), 0,
                        kMaxInfiniteLivesMinutes);
    } else {
        infiniteLivesMinutes = 0;
        infiniteLivesStartTime = 0;
    }

    std::optional<LocalTicks> recoveryStart;
    if (store.hasKey(LIVES_SAVEKEY) && store.hasKey(RECOVERY_TIME_SAVEKEY))
        recoveryStart = storedTicks(RECOVERY_TIME_SAVEKEY, this);
    bool above = false;
    if (recoveryStart) {
        const int stored = store.getInt(LIVES_SAVEKEY);
        above = stored > maxLives;
        lives = clampStored(LIVES_SAVEKEY, stored, 0, maxLives);
        recoveryStartTime = *recoveryStart;
    } else {
        lives = maxLives;
        recoveryStartTime = localNowTicks();
    }
    if (above) fillLives();
}

void LivesManager::savePrefs() {
    engine::Settings& store = engine::Settings::instance();
    store.setInt(MAX_LIVES_SAVEKEY, maxLives);
    store.setInt(LIVES_SAVEKEY, lives);
    store.setString(RECOVERY_TIME_SAVEKEY, ticksText(recoveryStartTime));
    store.setString(INFINITE_LIVES_TIME_SAVEKEY, ticksText(infiniteLivesStartTime));
    store.setInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    const engine::SaveResult saved = requestSave();
    if (!saved.ok) engine::Log::error(kSaveFailure + saved.error, this);
}

void LivesManager::resetPrefs() {
    engine::Settings& store = engine::Settings::instance();
    for (const char* key : {MAX_LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY, LIVES_SAVEKEY,
                            INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_MINUTES_SAVEKEY})
        store.deleteKey(key);
    requestSave();
    retrievePrefs();
}

double LivesManager::calculateRemainingInfiniteLivesTime() {
    const LocalTicks now = localNowTicks();
    if (infiniteLivesMinutes > 0 && infiniteLivesStartTime > now) infiniteLivesStartTime = now;
    const double elapsed = elapsedMinutes(infiniteLivesStartTime, now);
    return elapsed < infiniteLivesMinutes ? (infiniteLivesMinutes - elapsed) * 60.0 : 0.0;
}

double LivesManager::calculateLifeRecovery() {
    const double left =
        catchUpRecovery(lives, maxLives, recoveryStartTime, minutesToRecover, localNowTicks());
    savePrefs();
    return left;
}

void LivesManager::initTimer() {
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime();
    if (remainingSecondsWithInfiniteLives <= 0) secondsToNextLife = calculateLifeRecovery();
    calculateSteps = true;
    notifyAll();
}

void LivesManager::stepRecoveryTime() {
    const double dt = engine::Time::deltaTime();
    if (hasInfiniteLives()) {
        remainingSecondsWithInfiniteLives -= dt;
        if (remainingSecondsWithInfiniteLives < 0) {
            remainingSecondsWithInfiniteLives = 0;
            infiniteLivesMinutes = 0;
            infiniteLivesStartTime = 0;
            onLivesChanged.invoke();
        }
        onRecoveryTimeChanged.invoke();
        return;
    }
    if (lives >= maxLives) return;
    if (secondsToNextLife > 0) {
        secondsToNextLife -= dt;
        onRecoveryTimeChanged.invoke();
        return;
    }
    // The period ended: its life comes back and the next period starts where this one ended.
    lives += 1;
    recoveryStartTime = std::min(recoveryStartTime + minutesToTicks(minutesToRecover), localNowTicks());
    savePrefs();
    notifyAll();
    onLivesChanged.invoke();
    if (lives < maxLives)
        resetSecondsToNextLife();
    else
        setSecondsToNextLifeToZero();
}

void LivesManager::onApplicationPause(bool paused) {
    if (paused) {
        applicationWasPaused = true;
        calculateSteps = false;
    } else if (applicationWasPaused) {
        applicationWasPaused = false;
        initTimer();
    }
}

bool LivesManager::consumeLife() {
    if (hasInfiniteLives()) return true;
    if (lives <= 0) return false;
    if (lives >= maxLives) {
        recoveryStartTime = localNowTicks();
        resetSecondsToNextLife();
    }
    lives -= 1;
    onLivesChanged.invoke();
    savePrefs();
    return true;
}

void LivesManager::fillLives() {
    if (hasInfiniteLives()) return;
    lives = maxLives;
    setSecondsToNextLifeToZero();
    notifyAll();
    savePrefs();
}

void LivesManager::giveOneLife() {
    if (lives >= maxLives || hasInfiniteLives()) return;
    lives += 1;
    recoveryStartTime = localNowTicks();
    savePrefs();
    notifyAll();
}

void LivesManager::giveInifinite(int minutes) {
    if (minutes <= 0) return;
    if (!hasInfiniteLives()) {
        fillLives();
        infiniteLivesStartTime = localNowTicks();
    }
    const int before = infiniteLivesMinutes;
    infiniteLivesMinutes =
        std::min(StoredCounters::saturatingAdd(infiniteLivesMinutes, minutes), kMaxInfiniteLivesMinutes);
    remainingSecondsWithInfiniteLives += double(infiniteLivesMinutes - before) * 60.0;
    notifyAll();
    savePrefs();
}

void LivesManager::addLifeSlots(int quantity, bool fill) {
    // The count stops at the int32 maximum and never goes below one slot.
    const int slots = std::max(StoredCounters::saturatingAdd(maxLives, quantity), 1);
    if (lives < maxLives || hasInfiniteLives()) {
        maxLives = slots;
    } else {
        recoveryStartTime = localNowTicks();
        resetSecondsToNextLife();
        maxLives = slots;
    }
    if (fill)
        fillLives();
    else
        savePrefs();
    initTimer();
}

void LivesManager::resetSecondsToNextLife() {
    secondsToNextLife = minutesToRecover * 60.0;
    onRecoveryTimeChanged.invoke();
}

void LivesManager::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    onRecoveryTimeChanged.invoke();
}

void LivesManager::notifyAll() {
    onRecoveryTimeChanged.invoke();
    onLivesChanged.invoke();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::LivesManager)
