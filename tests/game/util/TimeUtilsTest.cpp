/*
 * Sets the clock to fixed moments and checks the epoch counts and day comparison computed from it.
 * The clock override and the minutes switch are global, so the fixture's destructor resets both
 * after each test.
 */
#include "game/util/TimeUtils.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/clock.h"

namespace {

using namespace std::chrono;

class TimeUtilsTest : public ::testing::Test {
  protected:
    ~TimeUtilsTest() override {
        engine::Clock::resetOverride();
        TimeUtils::setMinutesAsHoursSwitch(nullptr);
    }
};

TEST_F(TimeUtilsTest, EpochSecondsCountLocalTimeFrom2020) {
    // 22:00 UTC on January 1 plus the 180-minute offset is 01:00 local on January 2: one day and
    // one hour.
    engine::Clock::setOverride(sys_days(year(2020) / 1 / 2) - hours(2), minutes(180));
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochSeconds(), 86400.0 + 3600.0) << "21:00 UTC is 00:00 + 1 h local";
}

TEST_F(TimeUtilsTest, EpochHoursCountFrom2001AndMinutesWhileEmulating) {
    const auto at = sys_days(year(2001) / 1 / 3) + minutes(30);
    engine::Clock::setOverride(at);
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5);

    bool emulating = false;
    // The switch is asked on each call, so changing the captured bool is enough to change the
    // unit.
    TimeUtils::setMinutesAsHoursSwitch([&emulating] { return emulating; });
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5) << "switch off";
    emulating = true;
    EXPECT_DOUBLE_EQ(TimeUtils::getEpochHours(), 48.5 * 60);
}

TEST_F(TimeUtilsTest, IsBeforeDayComparesWithUtcMidnight) {
    // With the 600-minute offset the local date is already the 10th, yet the result must follow
    // UTC, still one second short of it.
    engine::Clock::setOverride(sys_days(year(2024) / 3 / 10) - seconds(1), minutes(600));
    EXPECT_TRUE(TimeUtils::isBeforeDay(2024, 3, 10));
    engine::Clock::setOverride(sys_days(year(2024) / 3 / 10));
    EXPECT_FALSE(TimeUtils::isBeforeDay(2024, 3, 10));
}

}  // namespace
