// The stored keys of the daily items: "Daily" + day stamp + item index, with no separator. The day stamp
// is the count of whole seconds from 2019-01-01 00:00 to 00:00 of the local date (so it steps by 86400 a
// day); a new day brings new keys, and the keys of earlier days stay in storage.
#pragma once

#include <cstdint>
#include <string>

#include "game/hexa/LocalTicks.h"

namespace Hexa {

// 2019-01-01 00:00:00 in local ticks.
inline constexpr LocalTicks kDailyEpochTicks = 636'818'976'000'000'000;

int64_t dailyDayStamp(LocalTicks localTime);
std::string dailyItemKey(int64_t dayStamp, int itemIndex);
// The key of the item for the local date of engine::Clock.
std::string dailyItemKeyToday(int itemIndex);

}  // namespace Hexa
