#include "game/util/TimeUtils.h"

#include <chrono>
#include <utility>

#include "engine/time/clock.h"

namespace {

using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Local wall-clock time is kept as a system time point shifted by the local offset, so a civil date
// taken as a system time point is its local midnight.
std::chrono::duration<double> sinceLocal(year_month_day date) {
    return engine::Clock::localNow() - sys_days(date);
}

std::function<bool()>& minutesAsHours() {
    static std::function<bool()> isOn;
    return isOn;
}

}  // namespace

void TimeUtils::setMinutesAsHoursSwitch(std::function<bool()> isOn) {
    minutesAsHours() = std::move(isOn);
}

double TimeUtils::getEpochSeconds() {
    return sinceLocal(year(2020) / 1 / 1).count();
}

double TimeUtils::getEpochHours() {
    const auto span = sinceLocal(year(2001) / 1 / 1);
    if (minutesAsHours() && minutesAsHours()())
        return std::chrono::duration<double, std::ratio<60>>(span).count();
    return std::chrono::duration<double, std::ratio<3600>>(span).count();
}

bool TimeUtils::isBeforeDay(int yearValue, int monthValue, int dayValue) {
    const year_month_day date{year(yearValue), std::chrono::month(unsigned(monthValue)),
                              std::chrono::day(unsigned(dayValue))};
    return engine::Clock::utcNow() < sys_days(date);
}
