/*
 * Checks the season limits and the membership test at fixed points in time, set through the global
 * clock override. The limits are computed for the year of that clock, so no test depends on the
 * real date.
 */
#include "game/util/SeasonalUtils.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;
using Season = SeasonalUtils::Season;

class SeasonalUtilsTest : public ::testing::Test {
  protected:
    ~SeasonalUtilsTest() override { engine::Clock::resetOverride(); }
    // Gives midnight UTC at the start of the day.
    static engine::Clock::TimePoint at(int y, unsigned m, unsigned d) {
        return sys_days(year(y) / month(m) / day(d));
    }
};

TEST_F(SeasonalUtilsTest, HalloweenRunsFromTheTwentyFirstOfOctoberToTheFirstOfNovemberIncluded) {
    struct Case {
        engine::Clock::TimePoint now;
        bool within;
    };
    // Both limits belong to the season, but the upper one is the first instant of November 1st.
    // One second later that day is already outside.
    const Case cases[] = {
        {at(2023, 10, 21) - seconds(1), false}, {at(2023, 10, 21), true},
        {at(2023, 10, 31) + hours(12), true},   {at(2023, 11, 1), true},
        {at(2023, 11, 1) + seconds(1), false},
    };
    for (const Case& c : cases) {
        engine::Clock::setOverride(c.now, minutes(-300));  // the local offset plays no part
        EXPECT_EQ(SeasonalUtils::isWithinSeason(Season::Halloween), c.within);
        EXPECT_TRUE(SeasonalUtils::isWithinSeason(Season::Regular));
    }
}

TEST_F(SeasonalUtilsTest, SeasonDatesAreInTheCurrentUtcYear) {
    const auto now = at(2031, 5, 6);
    engine::Clock::setOverride(now);
    EXPECT_EQ(SeasonalUtils::getSeasonStartDate(Season::Halloween, false), at(2031, 10, 21));
    // The second argument moves the start from the 21st to the 29th of October; the end asked for
    // with it is still November 1st.
    EXPECT_EQ(SeasonalUtils::getSeasonStartDate(Season::Halloween, true), at(2031, 10, 29));
    EXPECT_EQ(SeasonalUtils::getSeasonEndDate(Season::Halloween, true), at(2031, 11, 1));
    // The regular season has no fixed dates, so its start and end both come back as the current
    // time.
    EXPECT_EQ(SeasonalUtils::getSeasonStartDate(Season::Regular, false), now);
    EXPECT_EQ(SeasonalUtils::getSeasonEndDate(Season::Regular, false), now);
}

}  // namespace
