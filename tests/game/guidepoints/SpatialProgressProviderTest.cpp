/*
 * Moves an object to chosen positions inside a level and compares what the spatial progress
 * providers read there. Several of them take a reference when they start, such as the distance or
 * depth at that moment, and later readings are shares of it. The tests therefore place the object
 * first, let the provider initialize through frames or forceInitialize(), and then move on. Cases
 * where the reference leaves nothing to divide by are checked too, along with how often they are
 * logged. A last test covers the axis helpers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/guidepoints/AccumulatedMovementProgressProvider.h"
#include "game/guidepoints/AxisUtils.h"
#include "game/guidepoints/CrossLineProgressProvider.h"
#include "game/guidepoints/DistanceProgressProvider.h"
#include "game/guidepoints/EnabledObjectProgressCondition.h"
#include "game/guidepoints/PathProgressProvider.h"
#include "game/guidepoints/VicinityProgressProvider.h"

namespace {

// Providers inside a level, with a target and a moved object.
class SpatialProgressTest : public ::testing::Test {
  protected:
    engine::Transform* object(const char* name, engine::Vector3 at) {
        engine::Transform* t = &engine::GameObject::create(name, &level->transform())->transform();
        t->setPosition(at);
        return t;
    }
    template <class P>
    P* provider() {
        return engine::GameObject::create("Provider", &level->transform())->addComponent<P>();
    }

    engine::LogCapture log;
    engine::Engine engine;
    // The initializers run in declaration order: log and engine come first, then the level, and
    // target and moved last because object() parents them to the level.
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    engine::Transform* target = object("Target", {0, 0, 0});
    engine::Transform* moved = object("Moved", {0.8f, 0, 0});
};

// A distance provider scaled about the target (radius = half its scale), the moved object starting at
// `start` on the x axis: the reference depth it takes and its readings as the object moves.
TEST_F(SpatialProgressTest, DistanceReadsTheDepthInsideTheRadiusAgainstItsStartingReference) {
    struct Reading {
        float at;
        float progress;
        const char* note;
    };
    struct Case {
        const char* name;
        float start;
        float scale;
        float radius;
        // Negative: the radius itself.
        float reference;
        // 0: readings compare as floats; otherwise within this.
        float tolerance;
        std::vector<Reading> readings;
        size_t depthWarnings;
    };
    // Depth is radius minus distance, and a reading is the depth divided by radius minus
    // reference. The first case starts at 0.8 and takes a reference of 1 - 0.8 = 0.2; at 0.6 the
    // depth is 0.4 and the reading 0.4 / 0.8 = 0.5. In the last two cases the reference is not
    // below the radius, no positive divisor is left, and the reading is 1 inside and 0 outside.
    const Case cases[] = {
        // (1 - d) / 0.8, clamped.
        {"rises with the depth inside the radius",
         0.8f,
         2,
         1,
         0.2f,
         1e-5f,
         {{1.2f, 0, ""}, {1, 0, ""}, {0.6f, 0.5f, ""}, {0.2f, 1, ""}, {0, 1, ""}},
         0},
        {"started outside the radius: the minimum reference", 3, 2, 1, 0.5f, 0, {{3, 0, ""}}, 0},
        {"started at the target: one inside, zero outside",
         0,
         2,
         1,
         -1,
         0,
         {{0, 1, ""}, {0.5f, 1, ""}, {1.5f, 0, ""}},
         1},
        // Radius 0.25: the fallback reference of 0.5 lies deeper than the radius allows.
        {"a small radius started outside: zero outside, one inside",
         3,
         0.5f,
         0.25f,
         0.5f,
         0,
         {{3, 0, "far outside"}, {0.1f, 1, ""}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log runs on through all cases, so each case is judged by the warnings added since
        // this count.
        const size_t warningsBefore = log.count("reference depth reaches its radius");
        moved->setPosition({c.start, 0, 0});
        auto* p = provider<DistanceProgressProvider>();
        p->transform().setLocalScale({c.scale, c.scale, c.scale});
        p->target = target;
        p->movedObject = moved;
        p->forceInitialize();
        engine.runFrames(3);
        EXPECT_FLOAT_EQ(p->radius, c.radius);
        const float reference = c.reference < 0 ? p->radius : c.reference;
        if (c.tolerance > 0)
            EXPECT_NEAR(p->originalDistanceToRadiusBounds, reference, c.tolerance);
        else
            EXPECT_FLOAT_EQ(p->originalDistanceToRadiusBounds, reference);
        for (const Reading& r : c.readings) {
            // No frame runs between the move and the reading, so getProgress() has to use the
            // current position.
            moved->setPosition({r.at, 0, 0});
            if (c.tolerance > 0)
                EXPECT_NEAR(p->getProgress(), r.progress, c.tolerance) << "at " << r.at << " " << r.note;
            else
                EXPECT_FLOAT_EQ(p->getProgress(), r.progress) << "at " << r.at << " " << r.note;
        }
        EXPECT_EQ(log.count("reference depth reaches its radius") - warningsBefore, c.depthWarnings);
    }
}

TEST_F(SpatialProgressTest, VicinityFallsTowardsTheTargetFromItsCappedStart) {
    moved->setPosition({5, 0, 0});
    auto* p = provider<VicinityProgressProvider>();
    p->target = target;
    p->movedObject = moved;
    // The start distance of 5 is capped to 2. At distance 3 the share 3 / 2 is held at 1, and at
    // distance 1 it is 0.5.
    p->maxOriginalDistanceFromTarget = 2;
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "before the opening task ends";
    engine.runFrames(6);
    ASSERT_TRUE(p->initialized);
    EXPECT_FLOAT_EQ(p->originalDistanceFromTarget, 2);
    moved->setPosition({3, 0, 0});
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    moved->setPosition({1, 0, 0});
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 0.5f);
}

class CrossLineTest : public SpatialProgressTest {
  protected:
    // The line lies at y = 3 and the object starts at `start` on the y axis. A test that needs the
    // other direction changes it before it runs the first frame.
    CrossLineProgressProvider* make(float start) {
        target->setPosition({0, 3, 0});
        moved->setPosition({0, start, 0});
        auto* p = provider<CrossLineProgressProvider>();
        p->targetPoint = target;
        p->movedObject = moved;
        p->axis = Axis::Y;
        p->mustBeGreaterThan = true;
        return p;
    }
    // A reading, then the frame whose end evaluates it, then the reading that shows it.
    float readAt(CrossLineProgressProvider* p, float y) {
        moved->setPosition({0, y, 0});
        p->getProgress();
        engine.runFrames(1);
        return p->getProgress();
    }
};

TEST_F(CrossLineTest, ReadsTheShareOfTheWayLeftToTheLine) {
    CrossLineProgressProvider* p = make(1);
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 1) << "before the reference is taken";
    engine.runFrames(4);
    ASSERT_TRUE(p->initialized);
    EXPECT_FLOAT_EQ(p->originalDistanceBetweenMovedObjectAndTargetAxisPoint, 2);
    // The way from 1 to the line at 3 is 2, and at 2 there is 1 left, so the share is 1 / 2.
    EXPECT_FLOAT_EQ(readAt(p, 2), 0.5f);
    moved->setPosition({0, 3.5f, 0});
    EXPECT_FLOAT_EQ(p->getProgress(), 0.5f) << "a reading reflects the previous evaluation";
    // The reading above asked for a new evaluation, and the end of this frame carries it out.
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(p->getProgress(), 0);
}

TEST_F(CrossLineTest, AnObjectThatMustFallBelowTheLineReadsTheSameShare) {
    CrossLineProgressProvider* p = make(5);
    p->mustBeGreaterThan = false;
    engine.runFrames(6);
    // The signed reference is 3 - 5 = -2. At 4 the rest is -1, and -1 / -2 = 0.5, so the signs
    // cancel; at 6 the share would be 1.5 before the cap.
    ASSERT_FLOAT_EQ(p->originalDistanceBetweenMovedObjectAndTargetAxisPoint, -2);
    EXPECT_FLOAT_EQ(readAt(p, 4), 0.5f);
    EXPECT_FLOAT_EQ(readAt(p, 6), 1) << "farther than at the start: capped";
    EXPECT_FLOAT_EQ(readAt(p, 2.5f), 0);
}

// The guarded divisions: each reads its documented value and is logged once.
TEST_F(CrossLineTest, AReferenceOfZeroReadsOneUntilCrossed) {
    // Starting on the line gives a reference of 3 - 3 = 0. Standing on the line does not count as
    // crossing it, so 3 still reads 1.
    CrossLineProgressProvider* p = make(3);
    engine.runFrames(6);
    EXPECT_FLOAT_EQ(readAt(p, 3), 1);
    EXPECT_FLOAT_EQ(readAt(p, 2), 1);
    EXPECT_FLOAT_EQ(readAt(p, 3.5f), 0);
    EXPECT_EQ(log.count("reference distance is 0"), 1u);
}

class PathProgressTest : public SpatialProgressTest {
  protected:
    PathProgressProvider* make(float ramp) {
        engine::GameObject* pathObject = engine::GameObject::create("Path", &level->transform());
        auto* creator = pathObject->addComponent<engine::PathCreator>();
        creator->setBezierPath(engine::BezierPath({{0, 0, 0}, {10, 0, 0}}));
        engine::GameObject* providerObject =
            engine::GameObject::createInactive("Provider", &level->transform());
        // The object is still inactive here, so the path, the moved object and the ramp are in
        // place when activation starts the provider.
        auto* p = providerObject->addComponent<PathProgressProvider>();
        p->pathCreator = creator;
        p->movedObject = moved;
        p->progressionPathDistance = ramp;
        providerObject->setActive(true);
        return p;
    }
};

TEST_F(PathProgressTest, RampsUpAndDownOverTheEnds) {
    PathProgressProvider* p = make(2);
    ASSERT_NEAR(p->pathLength, 10, 1e-3f);
    // With a ramp of 2 on a path of length 10, distance 1 reads 1 / 2 and distance 9, which is 1
    // from the far end, reads the same.
    for (auto [d, expected] : {std::pair{0.f, 0.f}, {1.f, 0.5f}, {5.f, 1.f}, {9.f, 0.5f}, {10.f, 0.f}})
        EXPECT_NEAR(p->progressAtDistance(d), expected, 1e-3f) << "at " << d;
    moved->setPosition({1, 0.5f, 0});
    EXPECT_NEAR(p->getProgress(), 0.5f, 1e-2f) << "from the nearest point of the path";
}

TEST_F(PathProgressTest, ARampOfZeroOrLessReadsOneAlongThePath) {
    for (float ramp : {0.f, -1.f}) {
        PathProgressProvider* p = make(ramp);
        for (float d : {0.f, 5.f, 10.f})
            EXPECT_FLOAT_EQ(p->progressAtDistance(d), 1) << ramp << " at " << d;
    }
    EXPECT_EQ(log.count("ramp is not positive"), 2u) << "once per component";
}

TEST_F(SpatialProgressTest, AccumulatedMovementAddsDistanceAndTimeInsideTheBounds) {
    auto* p = provider<AccumulatedMovementProgressProvider>();
    p->transform().setPosition({10, 0, 0});
    p->transform().setLocalScale({10, 10, 10});
    moved->setPosition({10, 0, 0});
    p->movedTransforms = {moved};
    p->requiredDistance = 4;
    p->forceInitialize();
    EXPECT_FLOAT_EQ(p->getProgress(), 0) << "the first reading takes the first sample";
    for (int second = 1; second <= 10; ++second) {
        moved->setPosition({10, 0.2f * float(second), 0});
        // Each round adds 0.2 of movement and one second, so ten rounds reach distance 2 and time
        // 10. The distance share 2 / 4 and a time share of 0.5 add up to 1.
        engine.step(1);
        p->getProgress();
    }
    EXPECT_NEAR(p->accumulatedDistance, 2, 1e-4f);
    EXPECT_NEAR(p->accumulatedTimeWithinBounds, 10, 1e-4f);
    EXPECT_NEAR(p->getProgress(), 1, 1e-4f);

    // The last sample inside is y = 2, so the return at y = 1 adds 1 and makes the distance 3. The
    // sum of 0.75 and 0.5 is 1.25: the reading is not capped at 1.
    moved->setPosition({30, 0, 0});
    p->getProgress();
    moved->setPosition({10, 1, 0});
    // Outside keeps the old sample; re-entry counts the jump from it.
    EXPECT_NEAR(p->getProgress(), 3.f / 4 + 0.5f, 1e-4f);

    // As created, the gate's condition fails, so the move of 3 from y = 1 to y = 4 leaves the
    // distance at 3.
    auto* gate = engine::GameObject::create("Gate")->addComponent<EnabledObjectProgressCondition>();
    p->condition = gate;
    moved->setPosition({10, 4, 0});
    p->getProgress();
    EXPECT_NEAR(p->accumulatedDistance, 3, 1e-4f) << "nothing counts while the condition fails";
    // With no distance required there is nothing to divide by, and the reading is 1 rather than a
    // sum of shares.
    p->requiredDistance = 0;
    p->condition = nullptr;
    EXPECT_FLOAT_EQ(p->getProgress(), 1);
}

TEST(AxisUtilsTest, AxesOfVectorsAndDirections) {
    EXPECT_EQ(AxisUtils::toAxis({0, 1, 1}), Axis::X) << "a tie between y and z goes to X";
    EXPECT_EQ(AxisUtils::toAxis({0, 2, 1}), Axis::Y);
    // The sign is ignored: -3 has the largest magnitude.
    EXPECT_EQ(AxisUtils::toAxis({1, 0, -3}), Axis::Z);
    EXPECT_EQ(AxisUtils::toVector3(Axis::Y), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(AxisUtils::toVector3(Axis(9)), (engine::Vector3{0, 0, 1}));
    // Turned a quarter about z, the local x axis points along world y.
    const engine::Quaternion turn = engine::Quaternion::euler(0, 0, 90);
    // The direction is given in world space and the answer is in local axes; its length is
    // dropped.
    EXPECT_EQ(AxisUtils::getAxisVectorToDirection(turn, {0, 5, 0}), (engine::Vector3{1, 0, 0}));
    EXPECT_EQ(AxisUtils::getAxisVectorToDirection(turn, {-5, 0, 0}), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(AxisUtils::getAxisVectorToDirection(turn, {0, 0, 2}), (engine::Vector3{0, 0, 1}));
}

}  // namespace
