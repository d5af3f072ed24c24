/*
 * Works out refills from two wall-clock tick counts and formats the wait. It keeps no state:
 * catchUpRecovery updates the caller's count and start in place.
 */
#include "game/hexa/RecoveryTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Hexa {

double elapsedMinutes(LocalTicks from, LocalTicks now) {
    return std::max(0.0, double(now - from) / double(kTicksPerMinute));
}

LocalTicks minutesToTicks(double minutes) {
    return LocalTicks(std::llround(minutes * double(kTicksPerMinute)));
}

double catchUpRecovery(int& count, int maxCount, LocalTicks& start, double minutesToRecover, LocalTicks now) {
    if (start > now) start = now;
    double elapsed = elapsedMinutes(start, now);
    if (count < maxCount) {
        // With a period of 30, 2 units of 5 and 70 minutes elapsed, two passes give 4 units, move
        // the start on by 60 minutes and leave 10 elapsed, so 1200 seconds are returned.
        while (minutesToRecover <= elapsed) {
            count += 1;
            start += minutesToTicks(minutesToRecover);
            elapsed -= minutesToRecover;
            if (count >= maxCount) break;
        }
    }
    if (count >= maxCount) return 0;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(minutesToRecover - elapsed, 0.0, std::max(minutesToRecover, 0.0)) * 60.0;
}

std::string countdownText(double seconds, bool simpleHourFormat) {
    constexpr long long kHourMs = 3'600'000;
    const long long ms = std::max(0LL, std::llround(std::isfinite(seconds) ? seconds * 1000.0 : 0.0));
    const long long whole = ms / 1000;
    char text[48];
    if (ms < kHourMs) {
        std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    } else if (simpleHourFormat) {
        const float hours = float(double(ms) / double(kHourMs));
        // 1.5 hours and 2.5 hours both print as ">2 hr".
        std::snprintf(text, sizeof text, ">%lld hr", (long long)std::nearbyint(hours));
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return text;
}

}  // namespace Hexa
