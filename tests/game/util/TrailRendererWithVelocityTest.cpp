/*
 * Checks a trail whose laid points drift against a set velocity, so that even a still object draws
 * a tail. Each frame may lay a point, move the older ones and drop those past their lifetime.
 * Tests read two lists that must stay in step: the points, newest first, and the spawn times,
 * oldest first.
 */
#include "game/util/TrailRendererWithVelocity.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

class TrailRendererWithVelocityTest : public ::testing::Test {
  protected:
    TrailRendererWithVelocityTest() {
        // Inactive, so a test can set the velocity before the trail's first frame.
        object = engine::GameObject::createInactive("Trail");
        line = object->addComponent<engine::LineRenderer>();
        trail = object->addComponent<TrailRendererWithVelocity>();
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* object = nullptr;
    engine::LineRenderer* line = nullptr;
    TrailRendererWithVelocity* trail = nullptr;
};

TEST_F(TrailRendererWithVelocityTest,
       StandingStillWithAVelocityLaysAPointAboutEveryTenthAndDropsItAfterFive) {
    trail->velocity = {0, 0, 1};
    object->setActive(true);
    engine.runSeconds(3, kFrame);
    // A reference to the live list, not a copy.
    const std::deque<float>& times = trail->spawnTimes;
    ASSERT_GT(times.size(), 20u);
    // After the first point, each is laid once the newest has drifted more than 0.1 units away.
    for (size_t i = 2; i < times.size(); ++i) {
        // At speed 1 a drift of 0.1 units takes 0.1 s. The distance is tested once per frame, so a
        // point can come up to one frame late; 1e-4 absorbs rounding.
        EXPECT_GT(times[i] - times[i - 1], 0.1f - 1e-4f);
        EXPECT_LT(times[i] - times[i - 1], 0.1f + kFrame + 1e-4f);
    }
    // The laid points drift along -z, the oldest farthest.
    EXPECT_LT(trail->points().back().z, -2.5f);
    // The front point is the head, which stays on the object and does not drift.
    EXPECT_EQ(trail->points().front(), engine::Vector3(0, 0, 0));

    engine.runSeconds(5, kFrame);
    const float now = engine::Time::time();
    // The front spawn time belongs to the oldest point, which may overstay its lifetime by one
    // frame at most.
    EXPECT_GE(trail->spawnTimes.front() + trail->lifetime, now - kFrame);
    // Eight seconds have run, so with a five-second lifetime anything laid before about 3 s must
    // be gone.
    EXPECT_GT(trail->spawnTimes.front(), 2.9f);
    // The head has no spawn time, hence one point more than times.
    EXPECT_EQ(trail->points().size(), trail->spawnTimes.size() + 1);
    EXPECT_GT(trail->points().back().z, -5.1f);
}

TEST_F(TrailRendererWithVelocityTest, MovingAUnitAFrameAddsAPointEveryFrame) {
    object->setActive(true);
    engine.runFrames(1, kFrame);
    const size_t before = trail->points().size();
    // One unit is far beyond the 0.1 spacing, so each frame lays exactly one point. The 30 frames
    // last half a second, too short for any point to expire.
    for (int frame = 1; frame <= 30; ++frame) {
        object->transform().setPosition({float(frame), 0, 0});
        engine.runFrames(1, kFrame);
        ASSERT_EQ(trail->points().size(), before + size_t(frame));
        // Index 0 is the head, so index 1 is the point just laid, at the object's new position.
        EXPECT_EQ(trail->points()[1], engine::Vector3(float(frame), 0, 0));
    }
}

TEST_F(TrailRendererWithVelocityTest, WithoutALineItReportsAndLaysNothing) {
    engine::GameObject* bare = engine::GameObject::create("Bare");
    TrailRendererWithVelocity* lonely = bare->addComponent<TrailRendererWithVelocity>();
    engine.runFrames(3, kFrame);
    EXPECT_TRUE(lonely->spawnTimes.empty());
    EXPECT_TRUE(log.contains("TrailRendererWithVelocity on Bare needs a LineRenderer"));
}

}  // namespace
