/*
 * Runs a count that refills with time, using the wall clock for closed or paused periods and frame
 * time while the game runs. awake loads the values through the derived retrievePrefs; start then
 * calls initTimer, which credits the units earned meanwhile and lets update count down.
 * recoveryStartTime and secondsToNextLife describe the same wait: the first is stored and survives
 * a restart, the second is derived from it and drives the display and the moment a unit returns.
 * The count and maximum are reached through pointers into the derived component, so both sides see
 * one value.
 */
#include "game/hexa/RegeneratingCounter.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/scene/engine_state.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "game/hexa/HexaStore.h"
#include "game/hexa/RecoveryTime.h"
#include "game/util/StoredCounters.h"

namespace Hexa {

namespace {

// Whether a counter's failed save was logged in this engine's run.
struct SaveFailures {
    bool reported = false;
};

}  // namespace

void RegeneratingCounter::awake() {
    retrievePrefs();
    pauseConnection_ = engine::Application::pauseChanged().connect(
        [this](bool paused) { onApplicationPause(paused); }, this);
}

void RegeneratingCounter::start() {
    initTimer();
}

void RegeneratingCounter::update() {
    if (calculateSteps) stepRecoveryTime();
}

void RegeneratingCounter::onDestroy() {
    savePrefs();
}

std::string RegeneratingCounter::remainingTimeString() const {
    // With an empty full text a full counter falls through to the countdown.
    if (*count_ >= *maximum_ && !customFullLivesText.empty()) return customFullLivesText;
    return countdownText(secondsToNextLife, simpleHourFormat);
}

std::optional<LocalTicks> RegeneratingCounter::storedTicks(const char* key) const {
    engine::Settings& store = engine::Settings::instance();
    if (!store.hasKey(key)) return std::nullopt;
    const std::string text = store.getString(key);
    std::optional<LocalTicks> ticks = parseTicks(text);
    if (!ticks)
        engine::Log::warning(std::string(keys_.owner) + ": the stored \"" + key +
                                 "\" is not a tick count (\"" + text + "\"); the default is used",
                             this);
    return ticks;
}

void RegeneratingCounter::loadMaximum(int defaultMaximum, int least) {
    *maximum_ = StoredCounters::readClamped(keys_.maximum, std::max(defaultMaximum, least), least,
                                            StoredCounters::kMax);
}

// Call it after the maximum has been loaded, since the count is clamped to it and a missing record
// starts full.
bool RegeneratingCounter::loadCount() {
    engine::Settings& store = engine::Settings::instance();
    std::optional<LocalTicks> start;
    if (store.hasKey(keys_.count) && store.hasKey(keys_.recoveryTime))
        start = storedTicks(keys_.recoveryTime);
    if (!start) {
        *count_ = *maximum_;
        recoveryStartTime = localNowTicks();
        return false;
    }
    // The raw number is kept because clamping hides the excess: 7 stored with a maximum of 5 gives
    // a count of 5 and returns true.
    const int stored = store.getInt(keys_.count);
    *count_ = StoredCounters::clampStored(keys_.count, stored, 0, *maximum_);
    recoveryStartTime = *start;
    return stored > *maximum_;
}

void RegeneratingCounter::savePrefs() {
    engine::Settings& store = engine::Settings::instance();
    store.setInt(keys_.maximum, *maximum_);
    store.setInt(keys_.count, *count_);
    store.setString(keys_.recoveryTime, ticksText(recoveryStartTime));
    storeMorePrefs();
    const engine::SaveResult saved = requestSave();
    // One line for the run: every counter saves on every change, so a full disk would repeat it at each
    // one. The store itself reports a failure again once a save has worked in between (a save handed to
    // the background writer answers ok before its write is done, so only the store can tell).
    bool& reported = engine::engineState<SaveFailures>().reported;
    if (!saved.ok && !reported) {
        engine::Log::error(kSaveFailure + saved.error, this);
        reported = true;
    }
}

double RegeneratingCounter::calculateLifeRecovery() {
    // Count and recovery start are changed in place by this call, so the save after it stores a
    // matching pair.
    const double left =
        catchUpRecovery(*count_, *maximum_, recoveryStartTime, minutesToRecover, localNowTicks());
    savePrefs();
    return left;
}

void RegeneratingCounter::initTimer() {
    secondsToNextLife = calculateLifeRecovery();
    // Enabled only after the remaining seconds are fresh; otherwise update could step from a stale
    // value.
    calculateSteps = true;
    notifyAll();
}

void RegeneratingCounter::stepRecoveryTime() {
    if (*count_ >= *maximum_) return;
    // A unit returns on the first frame that finds the time already at 0 or below, which is the
    // frame after the one that used it up.
    if (secondsToNextLife > 0) {
        secondsToNextLife -= engine::Time::deltaTime();
        onRecoveryTimeChanged.invoke();
        return;
    }
    // The period ended: its unit comes back and the next period starts where this one ended.
    *count_ += 1;
    // The cap at the present covers frame time running ahead of the wall clock, which would
    // otherwise put the start in the future.
    recoveryStartTime = std::min(recoveryStartTime + minutesToTicks(minutesToRecover), localNowTicks());
    savePrefs();
    notifyAll();
    onLivesChanged.invoke();
    if (*count_ < *maximum_)
        resetSecondsToNextLife();
    else
        setSecondsToNextLifeToZero();
}

void RegeneratingCounter::onApplicationPause(bool paused) {
    if (paused) {
        applicationWasPaused = true;
        // Frame stepping stops here because initTimer measures the whole absence by the wall clock
        // on return; doing both would count time twice.
        calculateSteps = false;
    } else if (applicationWasPaused) {
        applicationWasPaused = false;
        initTimer();
    }
}

bool RegeneratingCounter::consumeLife() {
    if (*count_ <= 0) return false;
    // A full counter has no period running, so the first unit taken starts one. Later units leave
    // it alone: with a period of 30 minutes, 5 of 5 used at 12:00 starts the wait, and another
    // used at 12:10 still leaves 20 minutes.
    if (*count_ >= *maximum_) {
        recoveryStartTime = localNowTicks();
        resetSecondsToNextLife();
    }
    *count_ -= 1;
    onLivesChanged.invoke();
    savePrefs();
    return true;
}

// The recovery start can stay as it is, because consumeLife sets a new one when the count next
// leaves the maximum.
void RegeneratingCounter::fillLives() {
    *count_ = *maximum_;
    setSecondsToNextLifeToZero();
    notifyAll();
    savePrefs();
}

void RegeneratingCounter::giveOneLife() {
    if (*count_ >= *maximum_) return;
    *count_ += 1;
    recoveryStartTime = localNowTicks();
    savePrefs();
    notifyAll();
}

void RegeneratingCounter::resetSecondsToNextLife() {
    secondsToNextLife = minutesToRecover * 60.0;
    onRecoveryTimeChanged.invoke();
}

void RegeneratingCounter::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    onRecoveryTimeChanged.invoke();
}

void RegeneratingCounter::notifyAll() {
    onRecoveryTimeChanged.invoke();
    onLivesChanged.invoke();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::RegeneratingCounter)
