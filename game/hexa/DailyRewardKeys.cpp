/*
 * Turns a local time and an item index into a settings key.
 */
#include "game/hexa/DailyRewardKeys.h"

namespace Hexa {

int64_t dailyDayStamp(LocalTicks localTime) {
    return (localMidnight(localTime) - kDailyEpochTicks) / kTicksPerSecond;
}

std::string dailyItemKey(int64_t dayStamp, int itemIndex) {
    // One day after the epoch, item 3 gives 86400 and "Daily864003".
    return "Daily" + std::to_string(dayStamp) + std::to_string(itemIndex);
}

std::string dailyItemKeyToday(int itemIndex) {
    return dailyItemKey(dailyDayStamp(localNowTicks()), itemIndex);
}

}  // namespace Hexa
