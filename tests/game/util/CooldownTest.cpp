/*
 * Checks that a cooldown grants its first request at once, then refuses until its duration has
 * passed in unscaled time.
 */
#include "game/util/Cooldown.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"

namespace {

TEST(CooldownTest, RefusesUntilStrictlyMoreThanItsDurationPassed) {
    engine::LogCapture log;
    engine::Engine engine;
    Cooldown cooldown(0.5f);
    engine.step(0.25f);
    EXPECT_TRUE(cooldown.canActivate()) << "the first request passes at any time";
    engine.step(0.25f);
    EXPECT_FALSE(cooldown.canActivate()) << "0.25 s later";
    engine.step(0.25f);
    EXPECT_FALSE(cooldown.canActivate()) << "exactly 0.5 s later";
    // Now 0.5625 s after the grant. The refused requests did not restart the wait, or only 0.0625
    // s would have passed. These steps are exact in binary, so the 0.5 s boundary is too.
    engine.step(0.0625f);
    EXPECT_TRUE(cooldown.canActivate());
}

TEST(CooldownTest, RunsOnUnscaledTime) {
    engine::LogCapture log;
    engine::Engine engine;
    Cooldown cooldown(0.5f);
    EXPECT_TRUE(cooldown.canActivate());
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(6, 0.1f);
    EXPECT_TRUE(cooldown.canActivate()) << "0.6 s of unscaled time passed while the game clock stood still";
}

}  // namespace
