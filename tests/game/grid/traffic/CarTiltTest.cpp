/*
 * Moves a vehicle by hand and watches how its body leans. The component gets a velocity from the
 * change of position between frames, turns its sideways part into a target angle and eases the
 * current angle toward it. Nothing leans until a start-up delay of about one second has passed, so
 * most tests first stand still for 61 frames.
 */
#include "game/grid/traffic/CarTilt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

using engine::Vector3;

class CarTiltTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        vehicle = engine::GameObject::create("Vehicle");
        body = engine::GameObject::create("Body", &vehicle->transform());
        tilt = vehicle->addComponent<CarTilt>();
        // The body is a child of the vehicle, so its local angles hold the lean alone.
        tilt->carBody = &body->transform();
        tilt->axis = Axis::Z;
    }
    // The time scale is shared by the whole process; left at zero, it would stop time in the tests
    // that follow.
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    // Moves the vehicle by velocity x frame before each of `frames` frames.
    void drive(Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moving before the frame lets the component see exactly this step: 3 units a second
            // are 0.05 per frame.
            vehicle->transform().setPosition(vehicle->transform().position() + velocity * kFrame);
            engine.runFrames(1, kFrame);
        }
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* vehicle = nullptr;
    engine::GameObject* body = nullptr;
    CarTilt* tilt = nullptr;
};

TEST_F(CarTiltTest, NothingTiltsDuringTheFirstSecond) {
    // 55 frames are 0.92 s, still inside the delay; ten more make 1.08 s.
    drive({3, 0, 0}, 55);
    EXPECT_FALSE(tilt->initialized);
    EXPECT_FLOAT_EQ(tilt->currentTiltAngle, 0.0f);
    EXPECT_EQ(body->transform().localEulerAngles(), Vector3::zero());
    drive({3, 0, 0}, 10);
    EXPECT_TRUE(tilt->initialized);
}

TEST_F(CarTiltTest, SidewaysMotionRollsUpToTheMaximumAndStraightAheadNone) {
    drive({0, 0, 0}, 61);
    ASSERT_TRUE(tilt->initialized);
    drive({3, 0, 0}, 240);  // to the vehicle's right
    // Motion to the right leans to negative angles, bounded at -15.
    EXPECT_LT(tilt->currentTiltAngle, -12.0f);
    EXPECT_GE(tilt->currentTiltAngle, -15.0f);
    // Euler angles are read back between 0 and 360, so a lean of -14 appears as 346.
    EXPECT_NEAR(body->transform().localEulerAngles().z, 360.0f + tilt->currentTiltAngle, 1e-2f);

    drive({0, 0, 3}, 300);  // straight ahead: the smoothed velocity turns onto the forward axis
    EXPECT_NEAR(tilt->currentTiltAngle, 0.0f, 0.05f);
    EXPECT_GT(tilt->velocity.z, 0.0f);
}

TEST_F(CarTiltTest, AStandingVehicleReturnsToUprightAtTheTiltSpeed) {
    drive({0, 0, 0}, 61);
    // Motion to the left gives a positive lean.
    drive({-3, 0, 0}, 120);
    const float leaning = tilt->currentTiltAngle;
    ASSERT_GT(leaning, 10.0f);
    drive({0, 0, 0}, 1);
    // The velocity drops to zero at once; the angle follows by tiltSpeed x dt of the difference.
    EXPECT_NEAR(tilt->currentTiltAngle, leaning * (1.0f - tilt->tiltSpeed * kFrame), 1e-3f);
    drive({0, 0, 0}, 120);
    EXPECT_NEAR(tilt->currentTiltAngle, 0.0f, 1e-3f);
}

TEST_F(CarTiltTest, AFrameAtTimeScaleZeroLeavesTheTiltFiniteAndUnchanged) {
    drive({0, 0, 0}, 61);
    drive({3, 0, 0}, 60);
    const float before = tilt->currentTiltAngle;
    const Vector3 bodyAngles = body->transform().localEulerAngles();
    engine::Time::setTimeScale(0.0f);
    // The vehicle still moves while the time step is zero; dividing that movement by the step
    // would give an infinite velocity.
    drive({3, 0, 0}, 3);
    EXPECT_TRUE(std::isfinite(tilt->currentTiltAngle));
    EXPECT_FLOAT_EQ(tilt->currentTiltAngle, before);
    EXPECT_EQ(body->transform().localEulerAngles(), bodyAngles);
    EXPECT_TRUE(std::isfinite(tilt->velocity.x) && std::isfinite(tilt->velocity.z));

    engine::Time::setTimeScale(1.0f);
    // The first running frame may also see the 0.15 units covered during the pause, and must still
    // give finite angles.
    drive({3, 0, 0}, 5);
    EXPECT_TRUE(std::isfinite(tilt->currentTiltAngle));
    const Vector3 angles = body->transform().localEulerAngles();
    EXPECT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z));
}

// Does not use the fixture, because that assigns a body in SetUp.
TEST(CarTiltWithoutBody, LogsTheMissingBodyAndLeavesTheVehicleAlone) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* vehicle = engine::GameObject::create("Vehicle");
    auto* tilt = vehicle->addComponent<CarTilt>();
    engine.runFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(log.count("Please assign the car body transform in the inspector."), 1u);
    // Another 1.5 s: the delay still ends without a body, yet neither the angle nor the vehicle's
    // own rotation changes.
    engine.runFrames(90, 1.0f / 60.0f);
    EXPECT_TRUE(tilt->initialized);
    EXPECT_FLOAT_EQ(tilt->currentTiltAngle, 0.0f);
    EXPECT_EQ(vehicle->transform().eulerAngles(), Vector3::zero());
}

}  // namespace
