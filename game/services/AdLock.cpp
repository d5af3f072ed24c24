/*
 * Starts the lock's countdown on the unscaled clock and schedules its expiry log and its own
 * removal with the same `life` delay, so `life` must be set before start runs.
 */
#include "game/services/AdLock.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

void AdLock::start() {
    startTimestamp = engine::Time::unscaledTime();
    invoke("LogExpiry", life);
    engine::destroy(this, life);
}

float AdLock::getRemainingDuration() const {
    // With `life` 30 and a start at 100, a reading at 112 gives 18; past 130 it stays 0.
    return std::max(0.f, life - (engine::Time::unscaledTime() - startTimestamp));
}

void AdLock::logExpiry() {
    engine::Log::info("InterstitialAd -> Ad lock expired", this);
}

PP_TYPE_IMPL(AdLock)
