// The wall clock and its test override.
#include "engine/time/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(Clock, AnOverrideFixesUtcAndLocalTimeUntilReset) {
    const auto at = sys_days{year{2024} / 3 / 10} + hours{23} + minutes{30};
    // The second argument is how far local time runs ahead of UTC: 23:30 plus 90 minutes is 01:00
    // on 11 March, while the UTC date stays the 10th.
    Clock::setOverride(at, minutes{90});
    EXPECT_TRUE(Clock::overridden());
    EXPECT_EQ(Clock::utcNow(), at);
    EXPECT_EQ(Clock::localNow(), at + minutes{90});
    EXPECT_EQ(floor<days>(Clock::localNow()), sys_days{year{2024} / 3 / 11}) << "the local day may differ";
    Clock::advance(milliseconds{1500});
    EXPECT_EQ(Clock::utcNow(), at + milliseconds{1500});
    Clock::resetOverride();
    EXPECT_FALSE(Clock::overridden());
    const auto now = system_clock::now();
    EXPECT_LT(abs(duration_cast<seconds>(Clock::utcNow() - now).count()), 5);
    // The cast drops part hours towards zero, so the tiny gap between the two clock reads cannot
    // lift a 14 hour offset over the limit.
    EXPECT_LE(abs(duration_cast<hours>(Clock::localNow() - Clock::utcNow()).count()), 14);
}

TEST(Clock, AdvancingWithoutAnOverrideStartsOneAtTheRealTime) {
    Clock::resetOverride();
    const auto before = system_clock::now();
    Clock::advance(hours{24});
    EXPECT_TRUE(Clock::overridden());
    EXPECT_GE(Clock::utcNow(), before + hours{24});
    // The override is static and would otherwise leak into the next test.
    Clock::resetOverride();
}

}  // namespace
}  // namespace engine
