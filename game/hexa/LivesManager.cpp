/*
 * Puts a timed infinite-lives state on top of the regenerating counter of the base class. Whether
 * it is on depends solely on remainingSecondsWithInfiniteLives, which initTimer() derives from the
 * stored start and minutes and stepRecoveryTime() counts down. While it is above zero the
 * overrides leave the life count alone; otherwise they hand over to the base. After
 * retrievePrefs() the state stays off until initTimer() has run.
 */
#include "game/hexa/LivesManager.h"

#include <algorithm>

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

std::string LivesManager::livesText() const {
    return hasInfiniteLives() ? kInfiniteText : std::to_string(lives);
}

// During infinite lives this counts down to their end, otherwise it is the base's text.
std::string LivesManager::remainingTimeString() const {
    if (hasInfiniteLives()) return countdownText(remainingSecondsWithInfiniteLives, simpleHourFormat);
    return RegeneratingCounter::remainingTimeString();
}

void LivesManager::retrievePrefs() {
    engine::Settings& store = engine::Settings::instance();
    remainingSecondsWithInfiniteLives = 0;
    // At least one life slot, or the player could never play again.
    loadMaximum(defaultMaxLives, 1);

    std::optional<LocalTicks> infiniteStart;
    // Both keys must be present and the start readable; if not, start and minutes are zeroed
    // together, so half a record never counts.
    if (store.hasKey(INFINITE_LIVES_TIME_SAVEKEY) && store.hasKey(INFINITE_LIVES_MINUTES_SAVEKEY))
        infiniteStart = storedTicks(INFINITE_LIVES_TIME_SAVEKEY);
    if (infiniteStart) {
        infiniteLivesStartTime = *infiniteStart;
        infiniteLivesMinutes = StoredCounters::clampStored(INFINITE_LIVES_MINUTES_SAVEKEY,
                                                           store.getInt(INFINITE_LIVES_MINUTES_SAVEKEY), 0,
                                                           kMaxInfiniteLivesMinutes);
    } else {
        infiniteLivesMinutes = 0;
        infiniteLivesStartTime = 0;
    }

    // fillLives() does nothing during infinite lives; the seconds zeroed at the top let it work
    // here even when infinite minutes have just been read.
    if (loadCount()) fillLives();
}

// Only sets the values; it requests no save itself.
void LivesManager::storeMorePrefs() {
    engine::Settings& store = engine::Settings::instance();
    store.setString(INFINITE_LIVES_TIME_SAVEKEY, ticksText(infiniteLivesStartTime));
    store.setInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
}

void LivesManager::resetPrefs() {
    engine::Settings& store = engine::Settings::instance();
    for (const char* key : {MAX_LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY, LIVES_SAVEKEY,
                            INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_MINUTES_SAVEKEY})
        store.deleteKey(key);
    requestSave();
    // Reloading after the deletion replaces the values still in memory with those for an empty
    // store.
    retrievePrefs();
}

double LivesManager::calculateRemainingInfiniteLivesTime() {
    const LocalTicks now = localNowTicks();
    // A start in the future, as after the clock was set back, is moved to now, so the time left
    // cannot exceed the minutes granted.
    if (infiniteLivesMinutes > 0 && infiniteLivesStartTime > now) infiniteLivesStartTime = now;
    const double elapsed = elapsedMinutes(infiniteLivesStartTime, now);
    // 60 minutes begun 45 minutes ago leave 15 * 60 = 900 seconds; with 0 minutes the result is 0.
    return elapsed < infiniteLivesMinutes ? (infiniteLivesMinutes - elapsed) * 60.0 : 0.0;
}

void LivesManager::initTimer() {
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime();
    if (remainingSecondsWithInfiniteLives <= 0) {
        RegeneratingCounter::initTimer();
        return;
    }
    // Infinite lives: nothing to recover until they end.
    calculateSteps = true;
    notifyAll();
}

void LivesManager::stepRecoveryTime() {
    if (!hasInfiniteLives()) {
        RegeneratingCounter::stepRecoveryTime();
        return;
    }
    remainingSecondsWithInfiniteLives -= engine::Time::deltaTime();
    if (remainingSecondsWithInfiniteLives < 0) {
        remainingSecondsWithInfiniteLives = 0;
        infiniteLivesMinutes = 0;
        infiniteLivesStartTime = 0;
        // The count itself has not changed, but livesText() now gives the number instead of the
        // infinity sign.
        onLivesChanged.invoke();
    }
    onRecoveryTimeChanged.invoke();
}

bool LivesManager::consumeLife() {
    // The short circuit keeps the base from taking a life during infinite lives.
    return hasInfiniteLives() || RegeneratingCounter::consumeLife();
}

void LivesManager::fillLives() {
    if (!hasInfiniteLives()) RegeneratingCounter::fillLives();
}

void LivesManager::giveOneLife() {
    if (!hasInfiniteLives()) RegeneratingCounter::giveOneLife();
}

// A grant during infinite lives extends them and keeps their start: 20 minutes on top of 30 make
// 50 and add 1200 seconds.
void LivesManager::giveInifinite(int minutes) {
    if (minutes <= 0) return;
    if (!hasInfiniteLives()) {
        // Must come before the seconds are raised below, since fillLives() is skipped once
        // infinite lives are on.
        fillLives();
        infiniteLivesStartTime = localNowTicks();
    }
    const int before = infiniteLivesMinutes;
    infiniteLivesMinutes =
        std::min(StoredCounters::saturatingAdd(infiniteLivesMinutes, minutes), kMaxInfiniteLivesMinutes);
    // Adds only what the cap let through: 30 minutes on top of 43190 stop at 43200, so 10 minutes
    // or 600 seconds are added.
    remainingSecondsWithInfiniteLives += double(infiniteLivesMinutes - before) * 60.0;
    notifyAll();
    savePrefs();
}

void LivesManager::addLifeSlots(int quantity, bool fill) {
    // The count stops at the int32 maximum and never goes below one slot.
    const int slots = std::max(StoredCounters::saturatingAdd(maxLives, quantity), 1);
    // Below the maximum a recovery period is already running and keeps its start. With full lives
    // a new slot opens a gap, so its period starts now: 5 of 5 plus one slot waits from this
    // moment, not from an old start.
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

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::LivesManager)
