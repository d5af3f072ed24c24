/*
 * Exercises the components that derive a second, transformed point from a guide point's control
 * point: two limiters that compress its reach and two followers that trail behind it. The fixture
 * keeps the guide object inactive, so that a limiter can be added and configured before
 * activation. The limiter tests place the control point, call applyTransformation and read both
 * points back, because a limiter can also move the control point itself. The follower test applies
 * its component twice and then runs one physics step, which is where the trailing happens.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/ik/ControlPointAxisLimiter.h"
#include "game/guidepoints/ik/ControlPointFollowers.h"
#include "game/guidepoints/ik/ControlPointSphereLimiter.h"
#include "tests/support/service_stand_ins.h"

namespace {

// A level holding a guide point whose control point sits at the origin, and an origin transform.
class ControlPointTransformationTest : public ::testing::Test {
  protected:
    // The engine member is constructed before this body runs, so the objects made here already
    // have an engine to live in.
    ControlPointTransformationTest() {
        testsupport::resetServiceStandIns();
        level = engine::GameObject::create("Level")->addComponent<Level>();
        // The guide hangs below the level and starts inactive. Components added to it can get
        // their fields before activation makes them work with those values.
        guideObject = engine::GameObject::createInactive("Guide", &level->transform());
        guidePoint = guideObject->addComponent<GuidePoint>();
        control = &engine::GameObject::create("ControlPoint")->transform();
        guidePoint->controlPoint = control;
        origin = &engine::GameObject::create("Origin")->transform();
    }

    // The limiter of the acceptance table: min 1, limited 2, max 5, boundary 6 along x.
    ControlPointAxisLimiter* addAxisLimiter(float min = 1, float limited = 2, float max = 5,
                                            float boundary = 6) {
        // The defaults give a scale of (2 - 1) / (5 - 1) = 0.25: the 4 units of reach between min
        // and max are squeezed into the 1 unit between min and limited.
        auto* limiter = guideObject->addComponent<ControlPointAxisLimiter>();
        limiter->axis = Axis::X;
        limiter->minDistance = min;
        limiter->limitedMaxDistance = limited;
        limiter->controlPointMaxDistance = max;
        limiter->controlPointMovementBoundaryDistance = boundary;
        limiter->origin = origin;
        // Activation comes after the fields are set. The first test reads the scale straight after
        // this call, without running a frame, and expects it to match these distances.
        guideObject->setActive(true);
        return limiter;
    }

    // The raw pointers below do not own what they point at; the fixture never deletes the objects.
    engine::Engine engine;
    Level* level = nullptr;
    engine::GameObject* guideObject = nullptr;
    GuidePoint* guidePoint = nullptr;
    engine::Transform* control = nullptr;
    engine::Transform* origin = nullptr;
};

// Distances are measured from the origin along the axis. Up to min they pass unchanged, between
// min and max they are scaled, and past max the result stays at the limited distance. The control
// point itself is pulled back only when it passes the boundary.
TEST_F(ControlPointTransformationTest, AxisLimiterCompressesReachAndHoldsTheBoundary) {
    ControlPointAxisLimiter* limiter = addAxisLimiter();
    EXPECT_EQ(limiter->guidePoint.get(), guidePoint) << "taken from its own object";
    EXPECT_FLOAT_EQ(limiter->scale, 0.25f);
    // The origin moves after activation, so the limiter has to read its position when it applies
    // the transformation. A position remembered from activation would put the results 10 off.
    origin->setPosition({10, 0, 0});
    struct Row {
        float along;
        float transformed;
        float controlAfter;
    };
    // At 3 the result is 1 + (3 - 1) x 0.25 = 1.5. At 5.5, past max but inside the boundary, it is
    // held at 2 while the control point stays put; at 7 the control point is also brought back to
    // 6. The negative rows show the same limits mirrored on the other side of the origin.
    for (const Row& row : {Row{0.5f, 0.5f, 0.5f}, Row{3, 1.5f, 3}, Row{5.5f, 2, 5.5f}, Row{7, 2, 6},
                           Row{-3, -1.5f, -3}, Row{-7, -2, -6}}) {
        // Nonzero y and z values show that limiting along x leaves the other two coordinates
        // alone.
        control->setPosition({10 + row.along, 4, -1});
        limiter->applyTransformation();
        engine::Transform* transformed = limiter->transformedControlPoint.get();
        ASSERT_NE(transformed, nullptr);
        EXPECT_NEAR(transformed->position().x, 10 + row.transformed, 1e-5f) << "at " << row.along;
        EXPECT_NEAR(control->position().x, 10 + row.controlAfter, 1e-5f) << "at " << row.along;
        EXPECT_FLOAT_EQ(transformed->position().y, 4) << "other coordinates follow the control point";
        EXPECT_FLOAT_EQ(control->position().z, -1);
    }
}

// One frame is enough for the component to make its point, with no call to applyTransformation.
// The point becomes a child of the level, not of the guide object.
TEST_F(ControlPointTransformationTest, TheTransformedPointIsCreatedUnderTheLevelAtStart) {
    ControlPointAxisLimiter* limiter = addAxisLimiter();
    engine.runFrames(1);
    engine::Transform* transformed = limiter->transformedControlPoint.get();
    ASSERT_NE(transformed, nullptr);
    EXPECT_EQ(transformed->gameObject().name(), "TransformedControlPoint");
    EXPECT_EQ(transformed->parent(), &level->transform());
}

TEST_F(ControlPointTransformationTest, EqualLimiterDistancesPassThePointAndWarnOnce) {
    engine::LogCapture log;
    // Min and max are both 2, so the scale's divisor, max - min, is zero. The expected fallback is
    // a scale of 1, which lets the point through: 2 + (3 - 2) x 1 = 3.
    ControlPointAxisLimiter* limiter = addAxisLimiter(2, 3, 2, 6);
    EXPECT_FLOAT_EQ(limiter->scale, 1);
    // Activation has already computed the scale once. This second call must not log again, which
    // the count of 1 below checks.
    limiter->computeScale();
    control->setPosition({3, 1, 0});
    limiter->applyTransformation();
    EXPECT_EQ(limiter->transformedControlPoint.get()->position(), engine::Vector3(3, 1, 0));
    EXPECT_EQ(log.count("axis limiter has equal"), 1u);
    EXPECT_TRUE(log.contains("Guide")) << "names the component's object";

    auto* sphere = guideObject->addComponent<ControlPointSphereLimiter>();
    // The sphere limiter has the same zero divisor when its two radii are equal. It is computed
    // twice here to show that its warning is not repeated either.
    sphere->minRadius = sphere->controlPointMaxRadius = 1;
    sphere->computeScale();
    sphere->computeScale();
    EXPECT_FLOAT_EQ(sphere->scale, 1);
    EXPECT_EQ(log.count("sphere limiter has equal"), 1u);
}

// The same distances as in the axis test, measured here as a radius from the center, so the
// direction of the control point is kept and its length is limited.
TEST_F(ControlPointTransformationTest, SphereLimiterCompressesRadiusAndHoldsTheBoundary) {
    auto* limiter = guideObject->addComponent<ControlPointSphereLimiter>();
    limiter->minRadius = 1;
    limiter->limitedMaxRadius = 2;
    limiter->controlPointMaxRadius = 5;
    limiter->controlPointMovementBoundaryRadius = 6;
    limiter->center = origin;
    // The scale is computed explicitly once the radii are set, and so matches them before the
    // object becomes active.
    limiter->computeScale();
    guideObject->setActive(true);
    struct Row {
        engine::Vector3 control;
        engine::Vector3 transformed;
        engine::Vector3 controlAfter;
    };
    // The first row lies exactly on the center, where there is no direction to scale along; the
    // result must be the center itself. The 3 along y becomes 1 + 2 x 0.25 = 1.5, and the 7 along
    // x gives 2 while the control point returns to 6.
    for (const Row& row :
         {Row{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Row{{0, 0.5f, 0}, {0, 0.5f, 0}, {0, 0.5f, 0}},
          Row{{0, 3, 0}, {0, 1.5f, 0}, {0, 3, 0}}, Row{{0, 0, -5.5f}, {0, 0, -2}, {0, 0, -5.5f}},
          Row{{7, 0, 0}, {2, 0, 0}, {6, 0, 0}}}) {
        control->setPosition(row.control);
        limiter->applyTransformation();
        EXPECT_EQ(limiter->transformedControlPoint.get()->position(), row.transformed) << row.control.x;
        EXPECT_EQ(control->position(), row.controlAfter);
    }
}

TEST_F(ControlPointTransformationTest, FollowersTrailTheControlPointEveryPhysicsStep) {
    struct Row {
        const char* name;
        bool taper;
        float smoothing;
        float minRadius;
        float afterOneStep;
    };
    // Each row moves the control point from 0 to 10 and takes one step. Smoothing is the share of
    // the gap closed: 0.5 gives 5, while 3 acts as 1 and -1 as 0. A taper closes the whole gap
    // when the point is within minRadius: with radius 20 it lands on 10, where smoothing 0.1 alone
    // would give 1.
    for (const Row& row : {Row{"smoothing 0.5", false, 0.5f, 0, 5}, Row{"smoothing above 1", false, 3, 0, 10},
                           Row{"smoothing below 0", false, -1, 0, 0}, Row{"taper far", true, 0.5f, 1, 5},
                           Row{"taper within its radius", true, 0.1f, 20, 10}}) {
        engine::GameObject* object = engine::GameObject::create(row.name, &level->transform());
        auto* guide = object->addComponent<GuidePoint>();
        engine::Transform* point = &engine::GameObject::create("Point")->transform();
        guide->controlPoint = point;
        ControlPointTransformation* follower = nullptr;
        if (row.taper) {
            auto* taper = object->addComponent<ControlPointTaper>();
            taper->smoothing = row.smoothing;
            taper->minRadius = row.minRadius;
            follower = taper;
        } else {
            auto* smoothing = object->addComponent<ControlPointSmoothing>();
            smoothing->smoothing = row.smoothing;
            follower = smoothing;
        }
        // The first application places the transformed point on the control point, which still
        // stands at zero. The second one, after the move, must leave it there, or the step would
        // not start from a gap of 10.
        follower->applyTransformation();
        point->setPosition({10, 0, 0});
        follower->applyTransformation();
        EXPECT_EQ(follower->transformedControlPoint.get()->position(), engine::Vector3::zero())
            << row.name << ": only the first application places the point";
        engine.step(engine::Time::fixedDeltaTime());
        EXPECT_NEAR(follower->transformedControlPoint.get()->position().x, row.afterOneStep, 1e-4f)
            << row.name;
        // Deactivating the finished row's object keeps its follower from taking part in the steps
        // of later rows.
        object->setActive(false);
    }
}

}  // namespace
