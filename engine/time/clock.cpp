/*
 * Supplies UTC and local wall time from one process-wide state that holds an optional override.
 * While an override is set, readers get that fixed instant; otherwise they read the system clock.
 * Each public call takes the same mutex, so an instant and its offset change together.
 */
#include "engine/time/clock.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<Clock::TimePoint> utc;
    std::chrono::minutes offset{0};
};

ClockState& state() {
    static ClockState s;
    return s;
}

// The machine's offset from UTC at the given moment (daylight saving included).
std::chrono::minutes systemOffset(Clock::TimePoint at) {
    // Division drops any odd seconds: a zone 19800 seconds east of UTC gives 330 minutes, and
    // zones west give negative values.
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

Clock::TimePoint Clock::utcNow() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.utc ? *s.utc : std::chrono::system_clock::now();
}

Clock::TimePoint Clock::localNow() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // An override brings its own offset, so the machine's time zone has no effect on the result.
    if (s.utc) return *s.utc + s.offset;
    const auto now = std::chrono::system_clock::now();
    return now + systemOffset(now);
}

void Clock::setOverride(TimePoint utc, std::chrono::minutes localOffset) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.utc = utc;
    s.offset = localOffset;
}

void Clock::advance(std::chrono::milliseconds by) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Pins the present first; from then on time moves only by further calls, until a reset.
    if (!s.utc) s.utc = std::chrono::system_clock::now();
    *s.utc += by;
}

void Clock::resetOverride() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.utc.reset();
    s.offset = std::chrono::minutes(0);
}

bool Clock::overridden() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.utc.has_value();
}

}  // namespace engine
