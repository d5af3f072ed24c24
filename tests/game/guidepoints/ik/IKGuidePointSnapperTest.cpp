/*
 * Checks the position rules that can veto or correct a guide point's step. A snapper receives the
 * old and the new position, returns whether its rule was broken, and writes the position to use
 * through the last argument, also when the step is allowed. One table covers the rules with their
 * boundary cases; two further tests cover a missing reference transform and the lookup of the
 * guide point at start. The snappers share one owner object and one anchor at (1, 1, 0).
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/guidepoints/ik/IKGuidePointSnappers.h"
#include "tests/support/service_stand_ins.h"

namespace {

class IKGuidePointSnapperTest : public ::testing::Test {
  protected:
    IKGuidePointSnapperTest() {
        testsupport::resetServiceStandIns();
        auto* level = engine::GameObject::create("Level")->addComponent<Level>();
        owner = engine::GameObject::create("Snappers", &level->transform());
        anchor = &engine::GameObject::create("Anchor")->transform();
        anchor->setPosition({1, 1, 0});
    }

    // Members are built before the constructor body runs, so the engine already exists when the
    // body creates the level and the anchor.
    engine::Engine engine;
    engine::GameObject* owner = nullptr;
    engine::Transform* anchor = nullptr;
};

TEST_F(IKGuidePointSnapperTest, EachRuleAnswersWhetherItWasBrokenAndWhereToGo) {
    struct Row {
        const char* name;
        // A factory rather than a finished component: the loop builds a new snapper for each row,
        // so settings from one row cannot leak into the next.
        std::function<IKGuidePointSnapper*()> make;
        engine::Vector3 oldPosition;
        engine::Vector3 newPosition;
        bool broken;
        engine::Vector3 snapped;
    };
    auto within = [&](float radius) {
        auto* s = owner->addComponent<IKGuidePointSnapperKeepWithinRadius>();
        s->center = anchor;
        s->radius = radius;
        return s;
    };
    auto outside = [&](float radius) {
        auto* s = owner->addComponent<IKGuidePointSnapperKeepOutsideOfRadius>();
        s->center = anchor;
        s->radius = radius;
        return s;
    };
    auto notCross = [&](Axis axis, bool greater) {
        auto* s = owner->addComponent<IKGuidePointDoNotCrossAxisSnapper>();
        s->axis = axis;
        s->boundary = anchor;
        s->mustBeGreaterThan = greater;
        return s;
    };
    auto minimumDistance = [&](float distance) {
        auto* s = owner->addComponent<IKGuidePointMaintainMinimumDistanceCondition>();
        s->maintainMinDistanceFromTransform = anchor;
        s->distance = distance;
        return s;
    };
    auto above = [&](float y) {
        auto* s = owner->addComponent<IKGuidePointYAboveSnapper>();
        s->y = y;
        return s;
    };
    // Distances are measured from the anchor at (1, 1, 0). For example, (4, 1, 0) is 3 away, so
    // radius 2 pulls it to (3, 1, 0), and (1, 0, 0) is pushed out to (1, -1, 0). On the centre
    // there is no direction to push in, so the rule reports a break but leaves the point there.
    // Landing exactly on a limit counts as allowed. The minimum-distance rule answers a break with
    // the old position, while the axis and height rules replace one coordinate and keep the other
    // two.
    const Row rows[] = {
        {"within, 3 right of radius 2", [&] { return within(2); }, {}, {4, 1, 0}, true, {3, 1, 0}},
        {"within, inside", [&] { return within(2); }, {}, {2, 1, 0}, false, {2, 1, 0}},
        {"within, exactly on the radius", [&] { return within(2); }, {}, {1, 3, 0}, false, {1, 3, 0}},
        {"outside, on the centre", [&] { return outside(2); }, {}, {1, 1, 0}, true, {1, 1, 0}},
        {"outside, 1 below", [&] { return outside(2); }, {}, {1, 0, 0}, true, {1, -1, 0}},
        {"outside, exactly on the radius", [&] { return outside(2); }, {}, {3, 1, 0}, false, {3, 1, 0}},
        {"minimum distance 1, step ends 0.5 away",
         [&] { return minimumDistance(1); },
         {5, 5, 5},
         {1.5f, 1, 0},
         true,
         {5, 5, 5}},
        {"minimum distance 1, step ends 1 away",
         [&] { return minimumDistance(1); },
         {5, 5, 5},
         {2, 1, 0},
         false,
         {2, 1, 0}},
        {"do not cross x from above",
         [&] { return notCross(Axis::X, true); },
         {},
         {0, 7, 2},
         true,
         {1, 7, 2}},
        {"do not cross x, equal passes",
         [&] { return notCross(Axis::X, true); },
         {},
         {1, 7, 2},
         false,
         {1, 7, 2}},
        {"do not cross y from below",
         [&] { return notCross(Axis::Y, false); },
         {},
         {0, 3, 2},
         true,
         {0, 1, 2}},
        {"do not cross, unknown axis",
         [&] { return notCross(static_cast<Axis>(5), true); },
         {},
         {-9, -9, -9},
         false,
         {-9, -9, -9}},
        {"above zero, below",
         [&] { return owner->addComponent<IKGuidePointYAboveZeroSnapper>(); },
         {},
         {2, -1, 3},
         true,
         {2, 0, 3}},
        {"above zero, on zero",
         [&] { return owner->addComponent<IKGuidePointYAboveZeroSnapper>(); },
         {},
         {2, 0, 3},
         false,
         {2, 0, 3}},
        {"above 1.5, below", [&] { return above(1.5f); }, {}, {0, 1, 0}, true, {0, 1.5f, 0}},
        {"above 1.5, above", [&] { return above(1.5f); }, {}, {0, 2, 0}, false, {0, 2, 0}},
    };
    for (const Row& row : rows) {
        IKGuidePointSnapper* snapper = row.make();
        // This start value matches no expected row, so a snapper that left the output unwritten
        // for an allowed step would fail here.
        engine::Vector3 snapped{-100, -100, -100};
        EXPECT_EQ(snapper->snapPosition(row.oldPosition, row.newPosition, snapped), row.broken) << row.name;
        EXPECT_EQ(snapped, row.snapped)
            << row.name << ": " << snapped.x << ", " << snapped.y << ", " << snapped.z;
    }
}

TEST_F(IKGuidePointSnapperTest, SnappersWithoutTheirTransformLetEveryStepPass) {
    // The centre stays unset. The point is 50 away with a radius of 1, yet the step is allowed and
    // copied to the output, so a rule without its transform does not hold the guide point.
    auto* within = owner->addComponent<IKGuidePointSnapperKeepWithinRadius>();
    within->radius = 1;
    engine::Vector3 snapped;
    EXPECT_FALSE(within->snapPosition({}, {50, 0, 0}, snapped));
    EXPECT_EQ(snapped, engine::Vector3(50, 0, 0));
}

TEST_F(IKGuidePointSnapperTest, HeightSnappersFindTheGuidePointOnTheirObjectAtStart) {
    auto* guidePoint = owner->addComponent<IKGuidePoint>();
    auto* snapper = owner->addComponent<IKGuidePointYAboveZeroSnapper>();
    // The snapper's guidePoint is not assigned by hand; it is filled in from the same object once
    // a frame has run.
    engine.runFrames(1);
    EXPECT_EQ(snapper->guidePoint.get(), guidePoint);
}

}  // namespace
