/*
 * Checks components that move a transform a little in each frame: towards a target, along a path,
 * around a circle, or as a looping row of children. Each test sets up transforms, adds the mover,
 * runs a known number of frames and compares positions worked out by hand. Some movers advance per
 * second and others per frame, so the frame length passed to the engine matters in some tests and
 * not in others. The conveyor tests extend the common fixture with a helper that builds the row.
 */
#include "game/util/ConstantMotionBehaviours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ConstantMotionTest : public ::testing::Test {
  protected:
    // The position is local, so for a child it is relative to the parent.
    engine::Transform* object(const char* name, Vector3 position, engine::Transform* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::create(name, parent);
        o->transform().setLocalPosition(position);
        return &o->transform();
    }
    // Counts matching lines of any level, one per line however often the text occurs in it, which
    // lets a test tell a message logged once from one repeated every frame.
    int errorsContaining(const char* text) const {
        int count = 0;
        for (const auto& line : log.texts())
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

// At speed 10 a frame of 0.02 s allows 0.2 units. The y case therefore reaches 0.2, while the
// target at 0.1 is nearer than one step and the object stops on it.
TEST_F(ConstantMotionTest, MoveConstantlyTowardsFollowsOnlyTheFlaggedAxesAndNeverOvershoots) {
    struct Case {
        const char* name;
        FlagsVector3 followed;
        Vector3 targetAt;
        float speed;
        Vector3 afterOneFrame;
    };
    const Case cases[] = {
        {"no axis followed", {false, false, false}, {3, 4, 0}, 10, {0, 0, 0}},
        {"only y", {false, true, false}, {3, 4, 0}, 10, {0, 0.2f, 0}},
        {"all, target close by", {true, true, true}, {0.1f, 0, 0}, 10, {0.1f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* moved = object("Moved", {0, 0, 0});
        auto* mover = object("Mover", {})->gameObject().addComponent<MoveConstantlyTowards>();
        mover->target = object("Target", c.targetAt);
        mover->movedObject = moved;
        // A true flag here marks an axis that is followed, not one that is left out.
        mover->ignoredAxis = c.followed;
        mover->speed = c.speed;
        engine.step(0.02f);
        expectNear(moved->position(), c.afterOneFrame);
        engine.runFrames(3, 0.02f);
        if (c.followed.x) expectNear(moved->position(), c.targetAt);  // stays on the target
        if (!c.followed.isAnyEnabled()) expectNear(moved->position(), {0, 0, 0});
        // Removes the mover, so it does not keep running during the later cases.
        engine::destroyImmediate(&mover->gameObject());
    }
}

TEST_F(ConstantMotionTest, MoveConstantlyAroundPathRunsToTheEndAndBackOnePathUnitPerFrame) {
    auto* holder = object("Path", {})->gameObject().addComponent<engine::PathCreator>();
    holder->setBezierPath(engine::BezierPath({Vector3{0, 0, 0}, Vector3{10, 0, 0}}));
    // The frame counts below hold only for a length of 10.
    ASSERT_NEAR(holder->path().length(), 10.0f, 1e-3f);
    engine::Transform* runner = object("Runner", {0, 0, 0});
    auto* mover = object("Mover", {})->gameObject().addComponent<MoveConstantlyAroundPath>();
    mover->targetToSnap = runner;
    mover->pathCreator = holder;
    mover->smooth = false;

    // Ten frames at 1 unit each reach the end, five more come back to the middle and another five
    // to the start.
    engine.runFrames(10, 0.02f);
    expectNear(runner->position(), {10, 0, 0});
    engine.runFrames(5, 0.02f);
    expectNear(runner->position(), {5, 0, 0});
    engine.runFrames(5, 0.02f);
    expectNear(runner->position(), {0, 0, 0});
}

TEST_F(ConstantMotionTest, AlongThePathSmoothingCapsTheStepPerSecondAndWithoutItTheObjectSitsOnThePoint) {
    auto* holder = object("Path", {})->gameObject().addComponent<engine::PathCreator>();
    holder->setBezierPath(engine::BezierPath({Vector3{0, 0, 0}, Vector3{10, 0, 0}}));
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth);
        engine::Transform* runner = object("Runner", {0, 0, 0});
        auto* mover = object("Mover", {})->gameObject().addComponent<MoveConstantlyAlongPath>();
        mover->targetToSnap = runner;
        mover->pathCreator = holder;
        mover->smooth = smooth;
        mover->movementDelta = 0.5f;  // 25 units per second at 0.02 s a frame
        engine.runFrames(4, 0.02f);
        expectNear(runner->position(), {smooth ? 4 * 0.02f : 2.0f, 0, 0});
        engine::destroyImmediate(&mover->gameObject());
    }
}

// The rider starts 3 units from the centre along +z, which is angle 0. Angle 90 lies along +x, so
// it ends at x = 1 + 3 and z = 1, with its height of 2 unchanged.
TEST_F(ConstantMotionTest, CircleMoverSwingsToAnAngleKeepingItsHeightAndStaysPutWithoutARadius) {
    for (float radius : {3.0f, 0.0f}) {
        SCOPED_TRACE(radius);
        engine::Transform* centre = object("Centre", {1, 0, 1});
        engine::Transform* rider = object("Rider", {1, 2, 4});
        auto* circle = centre->gameObject().addComponent<MoveConstantlyAroundCircle>();
        circle->targetToSnap = rider;
        circle->radius = radius;
        circle->smooth = false;
        // Ends the constant motion, so the swing to the angle is the only thing moving the rider.
        circle->stop();
        circle->moveToAngle(90);
        engine.runSeconds(2.1f, 0.02f);
        if (radius > 0)
            expectNear(rider->position(), {1 + radius, 2, 1});
        else
            expectNear(rider->position(), {1, 2, 4});
        engine::destroyImmediate(&centre->gameObject());
    }
    // One message for the whole run of frames at radius 0, and none from the round with radius 3.
    EXPECT_EQ(errorsContaining("radius must be above 0"), 1) << "logged once";
}

// An arc of 0.3 on a radius of 3 is 0.1 radians, so two frames add 0.2 to the starting quarter
// turn. Angles run from +z towards +x, hence sine for x and cosine for z.
TEST_F(ConstantMotionTest, CircleMoverAdvancesItsArcLengthPerFrameFromTheTargetsAngle) {
    engine::Transform* centre = object("Centre", {1, 0, 1});
    engine::Transform* rider = object("Rider", {4, 0, 1});  // at +x: a quarter turn from +z
    auto* circle = centre->gameObject().addComponent<MoveConstantlyAroundCircle>();
    circle->targetToSnap = rider;
    circle->radius = 3;
    circle->movementDelta = 0.3f;  // 0.1 radians per frame
    circle->smooth = false;
    // The rider was assigned after the component had been added, so the component is switched off
    // and on to read the rider's angle now.
    circle->setEnabled(false);
    circle->setEnabled(true);   // takes the target's angle
    engine.runFrames(2, 0.5f);  // per frame, whatever the frame's length
    const float angle = engine::mathf::PI / 2 + 0.2f;
    expectNear(rider->position(), {1 + 3 * std::sin(angle), 0, 1 + 3 * std::cos(angle)});
}

class ConveyorTest : public ConstantMotionTest {
  protected:
    // Creates the children before adding the component, so the row is complete when it starts. The
    // list keeps creation order and grows with each call.
    PerpetuallyMovingObjects* row(std::vector<float> xs) {
        engine::Transform* parent = object("Row", {});
        for (float x : xs)
            children.push_back(object("Item", {x, 1, 0}, parent));
        return parent->gameObject().addComponent<PerpetuallyMovingObjects>();
    }
    std::vector<engine::Transform*> children;
};

TEST_F(ConveyorTest, ARowMovesAtItsSpeedAndAChildPassingTheEndJumpsBackByTheLoopLength) {
    row({0, 2, 4, 6});
    engine.step(0.1f);
    expectNear(children[0]->localPosition(), {0.5f, 1, 0});
    expectNear(children[3]->localPosition(), {6.5f, 1, 0});

    float before = children[3]->localPosition().x;
    // Twenty frames cover 10 units, more than enough to pass x = 10 from 6.5. The test ends at the
    // first jump back, and running out of frames is a failure.
    for (int frame = 0; frame < 20; ++frame) {
        engine.step(0.1f);
        const float now = children[3]->localPosition().x;
        if (now < before) {
            EXPECT_GT(before, 10.0f);
            EXPECT_NEAR(now, before + 0.5f - 8.0f, 1e-4f);
            return;
        }
        before = now;
    }
    FAIL() << "the last child never wrapped";
}

TEST_F(ConveyorTest, MoveToOriginStopsTheRowAndSlidesItsLeftmostChildToTheStart) {
    PerpetuallyMovingObjects* conveyor = row({0, 2, 4, 6});
    // Seven frames of 0.5 take the row to 3.5, 5.5, 7.5 and 9.5, so the slide has to bring it back
    // by 3.5.
    engine.runFrames(7, 0.1f);
    conveyor->moveToOrigin();
    engine.runSeconds(0.6f, 0.1f);
    std::vector<float> xs;
    for (engine::Transform* child : children)
        xs.push_back(child->localPosition().x);
    // Sorted so the check does not depend on which child is leftmost.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 0.0f, 1e-3f);
    EXPECT_NEAR(xs[1] - xs[0], 2.0f, 1e-3f) << "the spacing is kept";
    EXPECT_TRUE(conveyor->stopped);
}

TEST_F(ConveyorTest, ARowOfOneOrNoChildIsLoggedAndStaysStill) {
    for (std::vector<float> xs : {std::vector<float>{3}, std::vector<float>{}}) {
        // Drops the previous row, so that index 0 means the child of the current one.
        children.clear();
        row(xs);
        engine.runFrames(5, 0.1f);
        if (!xs.empty()) expectNear(children[0]->localPosition(), {3, 1, 0});
    }
    // One message per row, not one per frame.
    EXPECT_EQ(errorsContaining("needs at least two children"), 2);
}

}  // namespace
