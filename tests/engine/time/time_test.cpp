// Time values outside the frame loop (the loop itself is tested with the engine).
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Time, StartsAtZeroWithTheDefaults) {
    Time::reset();
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST(Time, SettersClampWhatWouldBreakTheLoop) {
    Time::reset();
    struct Case {
        float scale, expected;
    };
    // Zero is a legal scale and is kept. Negative, NaN and infinite scales all become 0, so bad
    // input stops time and never runs it backwards.
    for (Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{NAN, 0}, Case{INFINITY, 0}}) {
        Time::setTimeScale(c.scale);
        EXPECT_EQ(Time::timeScale(), c.expected) << c.scale;
    }
    // NaN compares false with everything, so a plain "less than the minimum" check would let it
    // through. 1e-9 is positive but still too small, so testing the sign alone is not enough
    // either.
    for (float dt : {0.f, -0.5f, NAN, 1e-9f}) {
        Time::setFixedDeltaTime(dt);
        EXPECT_EQ(Time::fixedDeltaTime(), Time::kMinimumFixedDeltaTime) << dt;
    }
    Time::setFixedDeltaTime(0.01f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.01f);
    Time::setTargetFrameRate(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::reset();
}

TEST(Time, DuringAFixedStepTimeAndDeltaReadTheFixedClock) {
    Time::reset();
    auto& s = Time::state();
    s.time = 1.0;
    s.deltaTime = 0.05f;
    s.fixedTime = 0.98;
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // The flag alone switches what is read: time goes from 1.0 to 0.98, and delta from 0.05 to the
    // default fixed step of 0.02.
    s.inFixedStep = true;
    EXPECT_FLOAT_EQ(Time::time(), 0.98f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    Time::reset();
}

}  // namespace
}  // namespace engine
