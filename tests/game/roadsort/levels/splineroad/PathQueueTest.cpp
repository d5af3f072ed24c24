/*
 * Drives a queue of objects of radius 1 along a straight path that starts at the origin, where
 * distance travelled equals x, and checks spawning, following, stopping at the end and removal.
 * The fixture puts the path and the queue on one object; a test adjusts them, calls
 * forceInitialize and then steps fixed frames of 1/50 s. Tests that need exact spacing turn
 * spawning off and place their own objects, front one first. The last test uses a full road from
 * the shared scene instead and moves one of its points while cars are on it.
 */
#include "game/roadsort/levels/splineroad/PathQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"
#include "tests/game/roadsort/levels/splineroad/SplineRoadTestScene.h"

namespace {

using engine::Vector3;
using SplineRoad::PathQueue;

// A straight path along +x from the origin, `length` long.
class StraightPath : public SplineRoad::PathProvider {
    PP_TYPE_INLINE(StraightPath, SplineRoad::PathProvider)
  public:
    float length = 20.0f;
    // Built anew from the current length at each call, so a test that wants another length sets it
    // before forceInitialize.
    std::optional<engine::VertexPath> getVertexPath() override {
        return engine::VertexPath(engine::BezierPath({{0, 0, 0}, {length, 0, 0}}));
    }
};

class Queued : public SplineRoad::PathQueued {
    PP_TYPE_INLINE(Queued, SplineRoad::PathQueued)
  public:
    bool moving = false;
    // Radius 1 lets the spacings be read straight from the numbers: both radii together are 2 and
    // eight radii are 8.
    float getRadius() override { return 1.0f; }
    void setMoving(bool m) override { moving = m; }
};

// Spawns plain objects of radius 1 while allowed, noting the last object's distance at each spawn.
class TestQueue : public PathQueue {
    PP_TYPE_INLINE(TestQueue, PathQueue)
  public:
    bool allowSpawn = true;
    std::vector<float> lastDistanceAtSpawn;
    SplineRoad::PathQueued* instantiateQueueObject() override {
        // With null the queue gains nothing, so a test with allowSpawn off sees just the objects
        // it placed.
        if (!allowSpawn) return nullptr;
        // Noted before the new object exists, so back() is still the previous one. The first spawn
        // finds an empty queue and notes -1; entry 1 then holds how far the first object had come
        // when the second was made.
        lastDistanceAtSpawn.push_back(queue.empty() ? -1.0f : queue.back().lastDistance);
        return engine::GameObject::create("Queued", &transform())->addComponent<Queued>();
    }
};

class PathQueueTest : public ::testing::Test {
  protected:
    // At speed 2 a moving object covers 2 / 50 = 0.04 per frame; several bounds below are built
    // from that step.
    static constexpr float kFrame = 1.0f / 50.0f;

    void SetUp() override {
        engine::GameObject* object = engine::GameObject::create("Queue");
        path = object->addComponent<StraightPath>();
        queue = object->addComponent<TestQueue>();
        queue->pathProvider = path;
        queue->speed = 2.0f;
    }
    // Puts an object into the queue at distance d, as if it had driven there.
    Queued* place(float d) {
        auto* obj = engine::GameObject::create("Queued", &queue->transform())->addComponent<Queued>();
        obj->spawner = queue;
        // Appended at the back, so the leader must be placed first and its follower after it.
        queue->queue.push_back({obj, d, true, false});
        return obj;
    }
    // Gives -1 once the object has left the queue. Real distances here are positive, so a negative
    // result can serve as the sign of removal. The pointer is compared, not followed.
    float distanceOf(const Queued* obj) const {
        for (const auto& w : queue->queue)
            if (w.pathQueued.get() == obj) return w.lastDistance;
        return -1.0f;
    }
    void frames(int n) { engine.runFrames(n, kFrame); }

    // Declared before the engine, so it is built first and destroyed last, spanning the engine's
    // whole life.
    engine::LogCapture log;
    engine::Engine engine;
    StraightPath* path = nullptr;
    TestQueue* queue = nullptr;
};

TEST_F(PathQueueTest, ANewObjectComesOnlyOnceTheLastIsMoreThanEightRadiiBeyondTheStart) {
    queue->forceInitialize();
    frames(2);
    ASSERT_EQ(queue->queue.size(), 1u);
    EXPECT_FLOAT_EQ(queue->pathLength, 20.0f);
    EXPECT_NEAR(queue->pathOrigin.x, 0.85f, 1e-4f);
    frames(int(4.0f / kFrame));  // at speed 2 the first is 8.85 along after 4 s
    ASSERT_EQ(queue->queue.size(), 1u);
    // 30 more frames add 1.2, taking the first object from 8.85, which is not yet beyond the
    // threshold, to about 10.05, well past it.
    frames(int(0.6f / kFrame));
    ASSERT_EQ(queue->queue.size(), 2u);
    ASSERT_EQ(queue->lastDistanceAtSpawn.size(), 2u);
    EXPECT_GT(queue->lastDistanceAtSpawn[1], 0.85f + 8.0f);
    // The upper bound allows half a second of driving, 1.0 unit, between the gap opening and the
    // spawn, so the noted distance must lie between 8.85 and about 9.85.
    EXPECT_LT(queue->lastDistanceAtSpawn[1], 0.85f + 8.0f + 2.0f * 0.5f + 1e-3f);
    EXPECT_NEAR(queue->queue[1].pathQueued->transform().position().x, queue->queue[1].lastDistance, 1e-3f);
}

TEST_F(PathQueueTest, AnUnsoundSpeedLeavesTheLineStanding) {
    queue->allowSpawn = false;
    queue->forceInitialize();
    Queued* only = place(3.0f);
    // The same object goes through both speeds. A NaN that leaked into its distance would fail the
    // comparison too, since NaN equals nothing.
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), -5.0f}) {
        queue->speed = speed;
        frames(3);
        EXPECT_FLOAT_EQ(distanceOf(only), 3.0f);
    }
}

TEST_F(PathQueueTest, AFollowerWaitsWhileItWouldComeWithinBothRadiiOfTheOneAhead) {
    queue->allowSpawn = false;
    queue->forceInitialize();
    // The gap starts at 0.65, below the 2.0 needed. The follower has to stand at 0.85 until the
    // leader reaches 2.85, about 34 frames later.
    Queued* leader = place(1.5f);
    Queued* follower = place(0.85f);
    float closest = 100.0f;
    // 150 frames carry the leader 6 units, to about 7.5, so it stays clear of the end at 20 and
    // both distances remain valid throughout.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        // The gap counts from the moment the follower has moved; the 0.65 it was placed with would
        // otherwise be the minimum.
        if (distanceOf(follower) > 0.85f)
            closest = std::min(closest, distanceOf(leader) - distanceOf(follower));
        if (distanceOf(leader) < 2.85f) {
            EXPECT_FLOAT_EQ(distanceOf(follower), 0.85f);
        }
    }
    EXPECT_GT(distanceOf(follower), 0.85f);
    EXPECT_GT(closest, 2.0f);
    // The follower may start one frame of leader travel late at most: 2.0 + 0.04, plus rounding.
    EXPECT_LT(closest, 2.0f + 2.0f * kFrame + 1e-3f);
    EXPECT_TRUE(follower->moving);
}

TEST_F(PathQueueTest, TheLeaderAtTheEndIsRemovedOneFrameLaterAndTheNextDrivesOn) {
    path->length = 12.0f;
    queue->allowSpawn = false;
    queue->forceInitialize();
    frames(1);
    Queued* leader = place(11.7f);
    // 1.8 behind the leader, so it is held until the leader has passed 11.9, and then has little
    // room to creep up before the leader stops at 12.
    Queued* follower = place(9.9f);
    int arrived = -1;
    int removed = -1;
    for (int frame = 0; frame < 40 && removed < 0; ++frame) {
        frames(1);
        // An exact comparison works because the leader is stopped at the path's end: from 11.7 in
        // steps of 0.04 it would otherwise jump from 11.98 to 12.02.
        if (arrived < 0 && distanceOf(leader) == queue->pathLength) arrived = frame;
        if (arrived >= 0 && distanceOf(leader) < 0) removed = frame;
        if (arrived >= 0 && removed < 0) {
            EXPECT_LE(distanceOf(follower), queue->pathLength - 2.0f);  // held behind it
        }
    }
    ASSERT_GE(arrived, 0);
    EXPECT_EQ(removed - arrived, 2);  // seen standing at the end one frame, gone the frame after
    EXPECT_FALSE(leader->moving);
    const float waiting = distanceOf(follower);
    frames(2);
    EXPECT_GT(distanceOf(follower), waiting);
}

// A road that changes under the cars: every car keeps its distance and stands on the new road.
class SplineQueueDragTest : public splinetest::SplineRoadScene {};

TEST_F(SplineQueueDragTest, DraggingAGuidePointKeepsEveryCarsDistanceOnTheNewRoad) {
    SplineRoad::SplinePathBuilder* builder =
        road(Common::ColorType::Red, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}},
             {{0, 3}, {1, 3}});
    SplineRoad::CarQueue* cars = builder->carQueue.get();
    ASSERT_NE(cars, nullptr);
    frames(1);
    cars->forceInitialize();
    seconds(5.0f);
    ASSERT_EQ(cars->queue.size(), 2u);
    std::vector<float> before;
    for (const auto& w : cars->queue)
        before.push_back(w.lastDistance);
    const float oldLength = cars->pathLength;

    // The movable point follows waypoint 3 (after the three entrance points); the leader is beyond it.
    ASSERT_GT(before[0], 8.0f);
    // Index 7: entrance points hold 0 to 2 and waypoints 0 to 3 hold 3 to 6. Going from column 1
    // to column 3 stretches the detour, hence the longer path expected below.
    builder->setPathPointPosition(3 + 4, centre({3, 3}));
    frames(1);
    EXPECT_GT(cars->pathLength, oldLength + 2.0f);
    ASSERT_EQ(cars->queue.size(), 2u);
    // One frame of driving is all that may be added. A queue that kept each car's share of the
    // length instead would push the cars forward as the road grew.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(cars->queue[i].lastDistance, before[i] + 2.0f * kFrame, 1e-4f);
    frames(1);  // a body takes its driven place at the next physics step
    for (const auto& w : cars->queue) {
        const Vector3 onRoad =
            cars->path->getPointAtDistance(w.lastDistance, engine::EndOfPathInstruction::Stop);
        const Vector3 at = w.pathQueued->transform().position();
        // The tolerance of 0.1 is wider than one frame's travel of 0.04, which leaves room for the
        // body trailing its noted distance by a step.
        EXPECT_NEAR(at.x, onRoad.x, 0.1f);
        EXPECT_NEAR(at.z, onRoad.z, 0.1f);
    }
}

}  // namespace
