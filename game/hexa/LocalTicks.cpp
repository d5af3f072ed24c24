/*
 * Converts between clock time points, ticks and their decimal text. Ticks are local time, so two
 * values compare as wall-clock readings.
 */
#include "game/hexa/LocalTicks.h"

#include <charconv>

namespace Hexa {

LocalTicks ticksFromLocalTime(engine::Clock::TimePoint local) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return std::chrono::duration_cast<Tick>(local.time_since_epoch()).count() + kUnixEpochTicks;
}

// The inverse of ticksFromLocalTime(), except that anything finer than a tick was cut off there.
engine::Clock::TimePoint localTimeFromTicks(LocalTicks ticks) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    return engine::Clock::TimePoint(
        std::chrono::duration_cast<engine::Clock::TimePoint::duration>(Tick(ticks - kUnixEpochTicks)));
}

LocalTicks localNowTicks() {
    return ticksFromLocalTime(engine::Clock::localNow());
}

LocalTicks localMidnight(LocalTicks ticks) {
    // Drops the part of the day already passed; this relies on tick 0 being a midnight and on
    // ticks not being negative.
    return ticks - ticks % kTicksPerDay;
}

std::string ticksText(LocalTicks ticks) {
    return std::to_string(ticks);
}

std::optional<LocalTicks> parseTicks(std::string_view text) {
    // from_chars would accept a minus sign, so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    LocalTicks value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Numbers too large for the type fail, and so does trailing text such as "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Hexa
