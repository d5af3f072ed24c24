/*
 * Builds the season's bounds from the clock's current year on each call and compares them with the
 * present time, storing nothing in between.
 */
#include "game/util/SeasonalUtils.h"

#include <chrono>

namespace {

using namespace std::chrono;

// 00:00 UTC of a day of the current UTC year.
engine::Clock::TimePoint thisYear(unsigned monthValue, unsigned dayValue) {
    // Rounding down to whole days allows the conversion to a calendar date, of which only the year
    // is used.
    const year_month_day today(floor<days>(engine::Clock::utcNow()));
    return sys_days(today.year() / month(monthValue) / day(dayValue));
}

}  // namespace

bool SeasonalUtils::isWithinSeason(Season season) {
    if (season != Season::Halloween) return true;
    const auto now = engine::Clock::utcNow();
    // Passing false for the climax opens the window on the 21st instead of the 29th.
    return now >= getSeasonStartDate(season, false) && now <= getSeasonEndDate(season, false);
}

engine::Clock::TimePoint SeasonalUtils::getSeasonStartDate(Season season, bool climax) {
    if (season == Season::Halloween) return thisYear(10, climax ? 29 : 21);
    return engine::Clock::utcNow();
}

engine::Clock::TimePoint SeasonalUtils::getSeasonEndDate(Season season, bool) {
    if (season == Season::Halloween) return thisYear(11, 1);
    return engine::Clock::utcNow();
}
