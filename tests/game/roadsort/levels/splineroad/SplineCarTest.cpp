#include "game/roadsort/levels/splineroad/CarQueue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/instantiate.h"
#include "tests/game/roadsort/levels/splineroad/SplineRoadTestScene.h"

namespace {

using Common::ColorType;
using SplineRoad::Car;

class SplineCarTest : public splinetest::SplineRoadScene {
  protected:
    // A loose car (no queue) of `color` at x on the ground.
    Car* car(ColorType color, float x) {
        engine::GameObject* object = engine::instantiate(*refs->car, &root->transform());
        object->transform().setPosition({x, 0, 0});
        Car* c = object->getComponent<Car>();
        c->color = color;
        return c;
    }
};

struct CrashCase {
    std::string name;
    ColorType other;
    float ageOfThis, ageOfOther;  // seconds of game time when they meet
    bool thisCrashes, otherCrashes;
};

class SplineCrashTest : public SplineCarTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(SplineCrashTest, OnlyCarsOfAnotherColourAtLeastTwoSecondsOldCrash) {
    const CrashCase& c = GetParam();
    Car* a = car(ColorType::Red, 0);
    seconds(c.ageOfThis - c.ageOfOther);
    Car* b = car(c.other, 5);
    seconds(c.ageOfOther);
    a->crash(*b);
    b->crash(*a);
    EXPECT_EQ(a->crashed, c.thisCrashes);
    EXPECT_EQ(b->crashed, c.otherCrashes);
    EXPECT_FALSE(level->isFinished());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineCrashTest,
    ::testing::Values(CrashCase{"OtherColourBothOld", ColorType::Green, 2.05f, 2.05f, true, true},
                      CrashCase{"SameColour", ColorType::Red, 2.05f, 2.05f, false, false},
                      CrashCase{"OtherTooYoung", ColorType::Green, 2.25f, 1.2f, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SplineCarTest, ACrashedCarLeavesItsQueueTumblesAndShrinksAway) {
    SplineRoad::SplinePathBuilder* red =
        road(ColorType::Red, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}});
    frames(1);
    red->carQueue->forceInitialize();
    seconds(2.1f);
    ASSERT_EQ(red->carQueue->queue.size(), 1u);
    Car* queued = red->carQueue->getFirstPedestrian();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->color, ColorType::Red);
    EXPECT_EQ(queued->carQueue.get(), red->carQueue.get());
    EXPECT_TRUE(queued->moving);
    Car* other = car(ColorType::Green, 30);
    Car* third = car(ColorType::Yellow, 60);
    seconds(2.05f);

    const float heightBefore = queued->transform().position().y;
    queued->crash(*other);
    EXPECT_TRUE(queued->crashed);
    EXPECT_FALSE(queued->moving);
    EXPECT_EQ(queued->otherCrashedCar.get(), other);
    EXPECT_TRUE(red->carQueue->queue.empty());
    // A car that crashed into another is no partner for a third.
    third->crash(*queued);
    EXPECT_FALSE(third->crashed);

    engine::Handle<Car> gone = queued;
    frames(3);
    EXPECT_GT(queued->transform().position().y, heightBefore);  // thrown up, no longer driven
    seconds(0.4f);                                              // the wait is at least 0.5 s
    ASSERT_TRUE(gone);
    EXPECT_FLOAT_EQ(gone->transform().localScale().x, 1.0f);
    seconds(2.7f);  // at most 2.5 s of wait and 0.5 s of shrinking
    EXPECT_FALSE(gone);
    EXPECT_FALSE(level->isFinished());
}

TEST_F(SplineCarTest, TwoCarsOfDifferentColoursTouchingCrashThroughTheirContact) {
    Car* a = car(ColorType::Red, 0);
    Car* b = car(ColorType::Green, 0.5f);  // their boxes overlap
    seconds(2.5f);  // touching from the start, too young: nothing on entering, and no new entry later
    EXPECT_FALSE(a->crashed);
    a->transform().setPosition({-3, 0, 0});
    seconds(0.2f);
    a->transform().setPosition({0.2f, 0, 0});
    seconds(0.2f);
    EXPECT_TRUE(a->crashed);
    EXPECT_TRUE(b->crashed);
}

}  // namespace
