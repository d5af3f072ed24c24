// Wall clock (local time and UTC) that tests can set and advance.
#pragma once

#include <chrono>
#include <optional>

namespace engine {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint utcNow();
    static TimePoint localNow();  // utcNow shifted by the local offset (or the override's offset)
    // Fixes the clock at a time (and a local offset) until reset; for tests.
    static void setOverride(TimePoint utc, std::chrono::minutes localOffset = std::chrono::minutes(0));
    // Moves the override forward (starting one at the real time when none is set).
    static void advance(std::chrono::milliseconds by);
    static void resetOverride();
    static bool overridden();
};

}  // namespace engine
