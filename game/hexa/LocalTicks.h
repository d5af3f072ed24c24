// Local wall-clock date-times as the hexagon family stores them: a count of 100 ns ticks from
// 0001-01-01 00:00:00 local time (tick 0 is the earliest date-time), read from engine::Clock::localNow()
// so tests set and advance the time. Stored as the decimal text of the tick count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace Hexa {

using LocalTicks = int64_t;

inline constexpr LocalTicks kTicksPerSecond = 10'000'000;
inline constexpr LocalTicks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr LocalTicks kTicksPerDay = 24 * 60 * kTicksPerMinute;
// 1970-01-01 00:00:00 counted from 0001-01-01 00:00:00.
inline constexpr LocalTicks kUnixEpochTicks = 621'355'968'000'000'000;

// The ticks of a local time read from engine::Clock (a time point shifted to local wall time).
LocalTicks ticksFromLocalTime(engine::Clock::TimePoint local);
engine::Clock::TimePoint localTimeFromTicks(LocalTicks ticks);
LocalTicks localNowTicks();
// 00:00 of the local day that holds `ticks`.
LocalTicks localMidnight(LocalTicks ticks);

std::string ticksText(LocalTicks ticks);
// The ticks of a stored text: decimal digits only (no sign, no spaces), else nothing.
std::optional<LocalTicks> parseTicks(std::string_view text);

}  // namespace Hexa
