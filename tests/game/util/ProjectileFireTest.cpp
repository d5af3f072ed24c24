/*
 * Tests the launch of a projectile at a fixed angle so that it lands on a target. The speed
 * formula is checked alone first, with an empty result for targets that no speed can reach. The
 * fixture then wires a kinematic ball, a target and an inactive launcher; a test places the
 * target, activates the launcher and reads the ball's velocity after some frames.
 */
#include "game/util/ProjectileFire.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(ProjectileFireSpeedTest, ReachableArcsHaveAFiniteSpeedAndTheOthersNone) {
    const float g = 9.81f;
    // Level ground at 45 degrees: v = sqrt(d g).
    ASSERT_TRUE(ProjectileFire::launchSpeed(10, 0, g, 45).has_value());
    // For a distance of 10 this is sqrt(98.1), about 9.9.
    EXPECT_NEAR(*ProjectileFire::launchSpeed(10, 0, g, 45), std::sqrt(10 * g), 1e-3f);
    // By the usual formula v² = g d² / (2 cos²a (d tan a - h)), the bracket is 1 - 10 = -9 in the
    // first row and about -2.9 in the last, so no real speed exists.
    const struct {
        const char* name;
        float distance, height, angle;
    } unreachable[] = {
        {"above the arc", 1, 10, 45},     // negative value under the root
        {"straight up", 0, 5, 45},        // no horizontal distance
        {"on the arc's line", 1, 1, 45},  // zero denominator
        {"vertical launch", 5, 0, 90},    // no horizontal speed
        {"downwards", 5, 0, -30},
    };
    for (const auto& c : unreachable)
        EXPECT_FALSE(ProjectileFire::launchSpeed(c.distance, c.height, g, c.angle).has_value()) << c.name;
}

class ProjectileFireTest : public ::testing::Test {
  protected:
    // The engine member is constructed before this body runs, so the objects are created in a live
    // scene.
    ProjectileFireTest() {
        GameObject* ball = GameObject::create("Ball");
        ball->transform().setPosition({1, 0, 1});
        body = ball->addComponent<engine::Rigidbody>();
        body->setIsKinematic(true);
        target = GameObject::create("Target");
        // Inactive, so that the launcher does not start before its fields are set and the test has
        // moved the target.
        launcherObject = GameObject::createInactive("Launcher");
        launcher = launcherObject->addComponent<ProjectileFire>();
        launcher->projectile = body;
        launcher->targetPoint = &target->transform();
        launcher->initialAngle = 45;
        launcher->velocityScale = 1;
    }
    engine::LogCapture log;
    engine::Engine engine;
    engine::Rigidbody* body = nullptr;
    GameObject* target = nullptr;
    GameObject* launcherObject = nullptr;
    ProjectileFire* launcher = nullptr;
};

TEST_F(ProjectileFireTest, AReachableTargetIsLaunchedAlongTheArcTowardsIt) {
    // The offset (6, 0, 8) has length 10, the same distance as in the speed test.
    target->transform().setPosition({1 + 6, 0, 1 + 8});  // 10 units away on level ground
    launcherObject->setActive(true);
    engine.runFrames(1);
    const Vector3 v = body->velocity();
    EXPECT_FALSE(body->isKinematic());
    const float speed = std::sqrt(10 * 9.81f);
    // At 45 degrees the upward part is about 9.9 x 0.707 = 7.0.
    EXPECT_NEAR(v.y, speed * std::sin(engine::mathf::Deg2Rad * 45), 0.05f);
    // The ratio gives the heading without the speed, but it is the same for the opposite heading,
    // hence the sign check on z below.
    EXPECT_NEAR(v.x / v.z, 6.f / 8.f, 1e-3f);
    EXPECT_GT(v.z, 0);
}

TEST_F(ProjectileFireTest, AnUnreachableTargetIsReportedAndTheProjectileStaysFinite) {
    // At 45 degrees the bracket of the formula is 1 - 20 = -19, so there is no launch speed.
    target->transform().setPosition({1, 20, 2});  // far above, one unit away
    launcherObject->setActive(true);
    engine.runFrames(3);
    EXPECT_TRUE(log.contains("out of reach"));
    const Vector3 v = body->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_EQ(v, Vector3(0, 0, 0));
    // The ball is made dynamic only for a real launch, so here it stays where it was placed.
    EXPECT_TRUE(body->isKinematic());
}

}  // namespace
