/*
 * Steps an engine with chosen frame times and checks where components that follow, copy, trail or
 * snap to something leave a transform or a line. A test builds its objects, sets the component's
 * public fields, moves the source by hand and then compares positions after the next frame. Where
 * the fields must be in place before the component is enabled, it is built on an inactive object
 * that is activated afterwards. Two small behaviours act or take samples inside a frame, for the
 * test that depends on the order of the phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/FollowMovementDelta.h"
#include "game/util/LineFollower.h"
#include "game/util/SmoothFollowTransform.h"
#include "game/util/SnapToClosestPathPoint.h"
#include "game/util/SyncTransforms.h"

namespace {

// Runs an action in its update of every frame while it has one.
class ActInUpdate : public engine::Behaviour {
    PP_TYPE_INLINE(ActInUpdate, engine::Behaviour)
  public:
    std::function<void()> action;

  protected:
    void update() override {
        if (action) action();
    }
};

// Records where a transform is late in each frame, after every frame update.
class LatePositionProbe : public engine::Behaviour {
    PP_TYPE_INLINE(LatePositionProbe, engine::Behaviour)
  public:
    // Must be set before the first frame, because lateUpdate() reads it without a check.
    engine::Handle<engine::Transform> watched;
    std::vector<engine::Vector3> seen;

  protected:
    void lateUpdate() override { seen.push_back(watched->position()); }
};

constexpr float kDt = 0.1f;

class FollowBehavioursTest : public ::testing::Test {
  protected:
    // Makes an object without a parent and returns its transform. The tests keep the plain
    // pointer, so it may be used only until the object is destroyed.
    engine::Transform* object(const char* name, engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setPosition(at);
        return &o->transform();
    }

    // Declared before the engine, so it is constructed first and destroyed last and also captures
    // what is logged while the engine starts or shuts down.
    engine::LogCapture log;
    engine::Engine engine;
};

// ---- FollowMovementDelta ----

struct DeltaCase {
    const char* name;
    // On a flagged axis a move that takes the followed object away from the follower is expected
    // to be dropped, while one towards it is still copied. Unflagged axes copy both ways.
    FlagsVector3 mustMoveOutwards;
    engine::Vector3 move;      // of the followed object, which starts at (5, 0, 0), right of the follower
    engine::Vector3 expected;  // where the follower at the origin ends
};

TEST_F(FollowBehavioursTest, FollowMovementDeltaCopiesMovesScaledAndSkipsOutwardMovesWhenTold) {
    // With the scale (2, 0.5, 1) set below, the move (1, 2, 0) becomes (2, 1, 0). With x flagged,
    // +1 leads from 5 to 6, away from the follower at 0, so x stays 0 while y still gets 1. The
    // move -1 leads to 4, which is closer, and is copied as -2.
    const DeltaCase cases[] = {
        {"no flags copy away", {}, {1, 2, 0}, {2, 1, 0}},
        {"no flags copy towards", {}, {-1, -2, 0}, {-2, -1, 0}},
        {"outwards on x skips away", {true, false, false}, {1, 2, 0}, {0, 1, 0}},
        {"outwards on x copies towards", {true, false, false}, {-1, 2, 0}, {-2, 1, 0}},
    };
    for (const DeltaCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* followed = object("Followed", {5, 0, 0});
        engine::Transform* following = object("Following", {0, 0, 0});
        auto* follow = engine::GameObject::create("Follow")->addComponent<FollowMovementDelta>();
        follow->followedObject = followed;
        follow->followingObject = following;
        follow->scale = {2, 0.5f, 1};
        follow->followedMustMoveOutwards = c.mustMoveOutwards;
        engine.step(kDt);  // the first tick only notes the followed position
        EXPECT_EQ(following->position(), engine::Vector3(0, 0, 0));
        followed->setPosition(followed->position() + c.move);
        engine.step(kDt);
        EXPECT_NEAR(following->position().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(following->position().y, c.expected.y, 1e-5f);
        // All three objects go before the next case, so that an old follower does not tick along
        // in its frames.
        engine::destroyImmediate(&followed->gameObject());
        engine::destroyImmediate(&following->gameObject());
        engine::destroyImmediate(&follow->gameObject());
    }
}

TEST_F(FollowBehavioursTest, FollowMovementDeltaAppliesTheMoveMadeWhileDisabled) {
    engine::Transform* followed = object("Followed", {5, 0, 0});
    engine::Transform* following = object("Following", {0, 0, 0});
    auto* follow = engine::GameObject::create("Follow")->addComponent<FollowMovementDelta>();
    follow->followedObject = followed;
    follow->followingObject = following;
    follow->scale = {1, 1, 1};
    engine.step(kDt);
    // The position noted in the last enabled tick, x = 5, survives the disabled time. The followed
    // object then stands at 8, so the first tick after enabling applies the whole difference of 3
    // at once.
    follow->setEnabled(false);
    followed->setPosition({8, 0, 0});
    engine.step(kDt);
    EXPECT_EQ(following->position().x, 0);
    follow->setEnabled(true);
    engine.step(kDt);
    EXPECT_NEAR(following->position().x, 3, 1e-5f);
}

// ---- SmoothFollowTransform ----

SmoothFollowTransform* follower(engine::Transform* target, engine::Transform* moved) {
    // The object stays inactive so that the caller can set more fields before enabling; nothing
    // moves until the caller calls setActive(true). Moving on enable is switched off because the
    // tests want to see the first movement come from a tick.
    engine::GameObject* o = engine::GameObject::createInactive("Follower");
    auto* f = o->addComponent<SmoothFollowTransform>();
    f->target = target;
    f->optionalMovedObject = moved;
    f->moveToTargetOnEnable = false;
    return f;
}

TEST_F(FollowBehavioursTest, SmoothFollowWaitsForTheRequiredDistanceThenTakesItsWholeStep) {
    engine::Transform* target = object("Target", {0.4f, 0, 0});
    engine::Transform* moved = object("Moved", {0, 0, 0});
    SmoothFollowTransform* f = follower(target, moved);
    f->smooth = false;
    // At 0.4 the target is within the required 0.5 and the follower stays. At 0.6 it is beyond,
    // and the follower goes the full 0.6 rather than only the 0.1 by which the threshold is
    // exceeded.
    f->distanceRequiredToMove = 0.5f;
    f->gameObject().setActive(true);
    engine.step(kDt);
    EXPECT_EQ(moved->position().x, 0);
    target->setPosition({0.6f, 0, 0});
    engine.step(kDt);
    EXPECT_NEAR(moved->position().x, 0.6f, 1e-6f);
}

TEST_F(FollowBehavioursTest, SmoothFollowNeverMovesMoreThanItsSpeedTimesTheFrameTime) {
    engine::Transform* target = object("Target", {10, 0, 0});
    engine::Transform* moved = object("Moved", {0, 0, 0});
    SmoothFollowTransform* f = follower(target, moved);
    f->maxDistanceMovedPerSecond = 2;
    f->gameObject().setActive(true);
    // At 2 units per second these frames allow 0.2, 0.1 and 0.5, together 0.8 of the 10 units to
    // the target. The goal therefore stays out of reach and the limit alone decides each step.
    for (float dt : {0.1f, 0.05f, 0.25f}) {
        const float before = moved->position().x;
        engine.step(dt);
        EXPECT_NEAR(moved->position().x - before, 2 * dt, 1e-5f);
    }
    target->setPosition({moved->position().x + 0.01f, 0, 0});
    engine.step(0.1f);  // closer than one frame's limit: it lands on the goal
    EXPECT_NEAR(moved->position().x, target->position().x, 1e-5f);
}

TEST_F(FollowBehavioursTest, SmoothFollowKeepsTheOffsetAndIgnoredAxes) {
    engine::Transform* target = object("Target", {1, 1, 0});
    engine::Transform* moved = object("Moved", {0, 0, 0});
    SmoothFollowTransform* f = follower(target, moved);
    f->smooth = false;
    // The offset is taken at activation as target minus follower, (1, 1, 0), so this flag has to
    // be set before setActive(). With the target at (4, 7, 0) the goal is x = 4 - 1 = 3; y would
    // become 6, but ignoreY leaves it at 0.
    f->maintainOriginalPositionOffset = true;
    f->ignoreY = true;
    f->gameObject().setActive(true);
    EXPECT_EQ(f->originalPositionOffset, engine::Vector3(1, 1, 0));
    target->setPosition({4, 7, 0});
    engine.step(kDt);
    EXPECT_NEAR(moved->position().x, 3, 1e-6f);
    EXPECT_EQ(moved->position().y, 0);
}

TEST_F(FollowBehavioursTest, SmoothFollowAtEndOfFrameTicksFirstAtTheEndOfTheEnablingFrame) {
    engine::Transform* target = object("Target", {3, 0, 0});
    engine::Transform* moved = object("Moved", {0, 0, 0});
    SmoothFollowTransform* f = follower(target, moved);
    f->smooth = false;
    f->updateType = SmoothFollowTransform::UpdateType::EndOfFrame;
    auto* probe = engine::GameObject::create("Probe")->addComponent<LatePositionProbe>();
    probe->watched = moved;
    // Enabling from within an update gives the follower the chance to tick in the same frame. The
    // probe's late update still sees x = 0 and the position after the step is 3, so the move falls
    // between late update and the end of the frame.
    auto* enabler = engine::GameObject::create("Enabler")->addComponent<ActInUpdate>();
    enabler->action = [&] {
        f->gameObject().setActive(true);
        enabler->action = nullptr;
    };
    engine.step(kDt);
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].x, 0);  // not in update nor late update
    EXPECT_NEAR(moved->position().x, 3, 1e-6f);

    f->setEnabled(false);
    target->setPosition({6, 0, 0});
    engine.step(kDt);
    EXPECT_NEAR(moved->position().x, 3, 1e-6f);  // the end-of-frame task ended with the disable
}

// ---- SyncTransforms ----

TEST_F(FollowBehavioursTest, SmoothSyncCoversATenthOfTheRemainingWayPerFrameWhateverTheFrameTime) {
    engine::Transform* from = object("From", {10, 0, 0});
    engine::Transform* to = object("To", {0, 0, 0});
    auto* sync = engine::GameObject::create("Sync")->addComponent<SyncTransforms>();
    sync->from = from;
    sync->to = to;
    sync->smooth = true;
    // The first frame covers a tenth of 10, which is 1. The second covers a tenth of the remaining
    // 9 and reaches 1.9, although it lasts fifty times as long.
    engine.step(0.01f);
    EXPECT_NEAR(to->position().x, 1, 1e-5f);
    engine.step(0.5f);
    EXPECT_NEAR(to->position().x, 1.9f, 1e-5f);
}

TEST_F(FollowBehavioursTest, FixedSyncMovesOnlyThroughTheForcedSnap) {
    engine::Transform* from = object("From", {10, 0, 0});
    from->setLocalScale({2, 2, 2});
    engine::Transform* to = object("To", {0, 0, 0});
    auto* sync = engine::GameObject::create("Sync")->addComponent<SyncTransforms>();
    sync->from = from;
    sync->to = to;
    sync->updateType = engine::UpdateType::Fixed;
    // Five frames of 0.05 s pass without any movement, so in this mode the forced snap below is
    // the one thing that moves the object.
    engine.runFrames(5, 0.05f);
    EXPECT_EQ(to->position().x, 0);
    sync->forceSnapOrientationWhileSmoothing();  // not smoothing: nothing
    EXPECT_EQ(to->position().x, 0);
    sync->smooth = true;
    // The snap covers the whole distance in a single call, without waiting for a frame, and takes
    // over the scale as well. Smoothing must still be switched on afterwards.
    sync->forceSnapOrientationWhileSmoothing();
    EXPECT_NEAR(to->position().x, 10, 1e-5f);
    EXPECT_EQ(to->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(sync->smooth);
}

TEST_F(FollowBehavioursTest, CameraSyncWithoutRootCamerasLogsAndFollowsTheMainCamera) {
    engine::GameObject* rig = engine::GameObject::create("Rig");
    // The camera hangs below the rig and so is not a root object. The search among the root
    // cameras finds nothing, and the MainCamera tag is what the fallback has to go by.
    engine::GameObject* cameraObject = engine::GameObject::create("Eye", &rig->transform());
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
    cameraObject->transform().setPosition({1, 2, 3});
    // The log entry is expected before any frame has run, so the search happens while the
    // component is being added. The camera must therefore exist by now.
    auto* sync = engine::GameObject::create("Sky")->addComponent<SyncTransformWithCamera>();
    EXPECT_EQ(log.count("Main camera not found on scene, using fall back but fix it!"), 1u);
    engine.step(kDt);
    EXPECT_EQ(sync->transform().position(), engine::Vector3(1, 2, 3));
}

TEST_F(FollowBehavioursTest, CameraSyncPicksTheLastRootCameraNamedMain) {
    const char* names[] = {"First", "Main A", "Other", "Main B", "Last"};
    // Each camera stands at x = its index, so the position of the sky tells which one was picked.
    // \"Main A\" at 1 and \"Main B\" at 3 both match, and the later one must win even though
    // \"Last\" follows it.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* c = engine::GameObject::create(names[i]);
        c->addComponent<engine::Camera>();
        c->transform().setPosition({float(i), 0, 0});
    }
    auto* sync = engine::GameObject::create("Sky")->addComponent<SyncTransformWithCamera>();
    engine.step(kDt);
    EXPECT_EQ(log.count("Main camera not found"), 0u);
    EXPECT_EQ(sync->transform().position().x, 3);
}

// ---- LineFollower ----

TEST_F(FollowBehavioursTest, LineFollowerKeepsTheLastPointsNewestLast) {
    engine::Transform* target = object("Target", {0, 0, 0});
    engine::GameObject* lineObject = engine::GameObject::create("Line");
    auto* line = lineObject->addComponent<engine::LineRenderer>();
    auto* trail = lineObject->addComponent<LineFollower>();
    trail->target = target;
    engine.step(kDt);
    ASSERT_EQ(line->positionCount(), 1);
    // The frame above recorded x = 0, and each of the 60 moves adds a point. After 49 moves the
    // line is full with the points 0 to 49. The other 11 moves push out the oldest 11, which
    // leaves 11 to 60.
    for (int i = 1; i <= 60; ++i) {
        target->setPosition({float(i), 0, 0});
        engine.step(kDt);
        if (i == 49) {
            ASSERT_EQ(line->positionCount(), 50);
            EXPECT_EQ(line->getPosition(0).x, 0);
            EXPECT_EQ(line->getPosition(49).x, 49);
        }
    }
    ASSERT_EQ(line->positionCount(), 50);
    for (int p = 0; p < 50; ++p)
        EXPECT_EQ(line->getPosition(p).x, float(11 + p));
    engine.step(kDt);  // standing still, no offset: no new point
    EXPECT_EQ(line->getPosition(0).x, 11);
}

TEST_F(FollowBehavioursTest, LineFollowerWithAnOffsetAddsAPointEveryFrame) {
    engine::Transform* target = object("Target", {0, 0, 0});
    engine::GameObject* lineObject = engine::GameObject::create("Line");
    auto* line = lineObject->addComponent<engine::LineRenderer>();
    auto* trail = lineObject->addComponent<LineFollower>();
    trail->target = target;
    // The results fit a check of the newest point against the bare target position. A point that
    // carries the offset differs from it even when the target rests, so points keep coming until
    // maxPoints is reached.
    trail->offset = {0, 1, 0};
    trail->maxPoints = 4;
    engine.runFrames(2, kDt);  // the first point is the target itself, which stands still
    EXPECT_EQ(line->positionCount(), 1);
    target->setPosition({1, 0, 0});
    engine.runFrames(2, kDt);  // one point for the move, then one more while it stands still
    EXPECT_EQ(line->positionCount(), 3);
    // Five more frames would make 8 points, but the line stops at 4. The newest is the target (1,
    // 0, 0) plus the offset (0, 1, 0).
    engine.runFrames(5, kDt);
    EXPECT_EQ(line->positionCount(), 4);
    EXPECT_EQ(line->getPosition(3), engine::Vector3(1, 1, 0));
}

// ---- SnapToClosestPathPoint ----

TEST_F(FollowBehavioursTest, SnapToPathApproachesTheClosestPointAtItsSpeedAndLogsAMissingPath) {
    auto* creator = engine::GameObject::create("Path")->addComponent<engine::PathCreator>();
    // The path runs straight along x, so the point closest to (4, 3, 0) is (4, 0, 0). Half a
    // second brings y from 3 to 2.5, one unit per second, and x does not change.
    creator->setBezierPath(engine::BezierPath({{0, 0, 0}, {10, 0, 0}}));
    engine::Transform* snapped = object("Snapped", {4, 3, 0});
    engine::GameObject* snapObject = engine::GameObject::createInactive("Snap");
    auto* snap = snapObject->addComponent<SnapToClosestPathPoint>();
    snap->targetToSnap = snapped;
    snap->pathCreator = creator;
    snapObject->setActive(true);
    engine.step(0.5f);
    EXPECT_NEAR(snapped->position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(snapped->position().x, 4, 1e-4f);

    // This component gets a target but no path. The count covers the whole test, so exactly one
    // entry also means that the component with a path logged none.
    engine::GameObject* unset = engine::GameObject::createInactive("Unset");
    unset->addComponent<SnapToClosestPathPoint>()->targetToSnap = snapped;
    unset->setActive(true);
    engine.step(0.5f);
    EXPECT_EQ(log.count("has no path holder"), 1u);
}

}  // namespace
