/*
 * Checks how a scale turns the totals and distances of its two plates into a tilt angle, and when
 * it reports itself balanced or sorted by colour. Stacks are stood on the plates through the
 * fixture's helpers, then the scale's fields are read directly. An unanimated refreshTilt gives
 * its angle at once, while animated tilts and flying weights need engine frames before their end
 * state can be read. Stacks stay on the plates for the whole of a test, so a test that tries
 * several loads has to clear them in between.
 */
#include "game/balancescale/Scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/ease.h"
#include "tests/game/balancescale/ScaleFixture.h"

namespace {

using balance_test::kBlue;
using balance_test::kRed;
using BalanceScale::WeightStack;

class ScaleTest : public balance_test::ScaleFixture {
  protected:
    // Adds to whatever already stands on the plates, so a second call in one test needs
    // clearPlates first. A total of 0 makes no stack at all, which leaves that plate empty.
    float tiltFor(int left, float leftDistance, int right, float rightDistance) {
        if (left > 0) put(stackOn(leftPlate, leftDistance), left);
        if (right > 0) put(stackOn(rightPlate, rightDistance), right);
        scale->refreshTilt(false);
        return scale->currentTiltAngle;
    }
    // Removes whole stacks, not just their weights. The plate's list is emptied separately, after
    // the loop, so that it keeps no entries for destroyed objects.
    void clearPlates() {
        for (BalanceScale::ScalePlate* p : {leftPlate, rightPlate}) {
            for (WeightStack* s : p->getWeightStacks())
                engine::destroyImmediate(&s->gameObject());
            p->weightStacks.clear();
        }
    }
};

// The angle is a linear term x / 10 plus the square root of its size, both taking the sign of x.
// For 9 against 5, x = 4 gives 0.4 + sqrt(0.4); 40 against 0 gives 4 + 2 = 6. For 1000 against 0
// the root is still the full sqrt(100) = 10, so 37 leaves 27 for the linear term, which would be
// 100 unclamped.
TEST_F(ScaleTest, TheTiltLawClampsOnlyItsLinearTerm) {
    struct Case {
        int left, right;
        float expected;
    };
    // stiffness 10, both distances 1: x = left - right.
    for (const Case& c : {Case{9, 5, 0.4f + std::sqrt(0.4f)}, Case{40, 0, 6.0f}, Case{1000, 0, 37.0f},
                          Case{5, 9, -(0.4f + std::sqrt(0.4f))}}) {
        SCOPED_TRACE(testing::Message() << c.left << " against " << c.right);
        clearPlates();
        EXPECT_NEAR(tiltFor(c.left, 1, c.right, 1), c.expected, 1e-4f);
        EXPECT_FALSE(scale->balanced);
    }
}

// By distance alone the right side would win, 5 * 3 against 5 * 1, so equal totals have to be
// caught before the tilt law is applied.
TEST_F(ScaleTest, EqualTotalsTiltExactlyZeroWhateverTheDistances) {
    EXPECT_EQ(tiltFor(5, 1, 5, 3), 0.0f);
    EXPECT_TRUE(scale->balanced);
    EXPECT_TRUE(scale->isBalanced());
}

TEST_F(ScaleTest, CardsCountAQuarterInTheTilt) {
    scale->cards = true;
    EXPECT_EQ(tiltFor(7, 1, 5, 2), 0.0f);
    EXPECT_TRUE(scale->balanced);
    EXPECT_FALSE(scale->isBalanced()) << "the balance test itself uses the whole totals";
}

TEST_F(ScaleTest, AnEmptyScaleIsNotBalancedButAOnePlateScaleWithNothingIs) {
    EXPECT_FALSE(scale->isBalanced());
    // An empty handle leaves the scale with its left plate alone. Balance then means a total of
    // zero, whereas with two plates equal totals of zero do not count.
    rod->rightHook = engine::Handle<BalanceScale::ScaleHook>();
    EXPECT_TRUE(scale->isBalanced());
    put(stackOn(leftPlate, 1), 2);
    EXPECT_FALSE(scale->isBalanced());
}

TEST_F(ScaleTest, StackIndicesRunLeftPlateThenRightPlate) {
    WeightStack* a = stackOn(leftPlate, 1);
    WeightStack* b = stackOn(leftPlate, 2);
    WeightStack* c = stackOn(rightPlate, 1);
    EXPECT_EQ(scale->getWeightStacks(), (std::vector<WeightStack*>{a, b, c}));
    EXPECT_EQ(scale->getWeightStackByIndex(0), a);
    EXPECT_EQ(scale->getWeightStackByIndex(2), c);
    EXPECT_EQ(scale->getWeightStackByIndex(-1), nullptr);
    EXPECT_EQ(scale->getWeightStackByIndex(3), nullptr);
    // stackOn sets neither of these links itself; they have to be in place once the stack has been
    // added to its plate.
    EXPECT_EQ(a->plate.get(), leftPlate);
    EXPECT_EQ(c->scale.get(), scale);
}

TEST_F(ScaleTest, AnimatedTiltsTakeTheirTimeAndEase) {
    // The durations below hold with this flag off.
    flags->moreRealisticBalancing.setEnabled(false);
    scale->setTilt(10, true);
    EXPECT_NEAR(scale->tween.duration(), 0.4f, 1e-5f);
    engine.runFrames(12);  // 0.2 s: half way in time
    EXPECT_NEAR(scale->currentTiltAngle, engine::easedValue(engine::kDefaultEase, 0, 10, 0.5f), 0.3f);
    // 32 frames in all, about 0.53 s, outlast the 0.4 s tween.
    engine.runFrames(20);
    EXPECT_NEAR(scale->currentTiltAngle, 10, 1e-4f);

    scale->setTilt(0, true);
    // Going back to level takes a time that grows with the angle left: 10 / 50 + 0.45 = 0.65 s,
    // well within the 60 frames run below.
    EXPECT_NEAR(scale->tween.duration(), 10.0f / 50 + 0.45f, 1e-5f);
    float lowest = scale->currentTiltAngle;
    // The overshoot is gone by the end of the tween, so the lowest angle has to be sampled frame
    // by frame.
    for (int i = 0; i < 60; ++i) {
        engine.runFrames(1);
        lowest = std::min(lowest, scale->currentTiltAngle);
    }
    EXPECT_LT(lowest, -0.1f) << "out-back overshoots past 0";
    EXPECT_NEAR(scale->currentTiltAngle, 0, 1e-4f);
    EXPECT_NEAR(scale->rod->transform().rotation().eulerAngles().z, 0, 1e-3f);
}

TEST_F(ScaleTest, ColoursAreNotSortedWhileAWeightFlies) {
    WeightStack* from = stackOn(leftPlate, 1);
    WeightStack* to = stackOn(leftPlate, 2);
    put(stackOn(rightPlate, 1), 3, kBlue);
    BalanceScale::Weight* red = put(from, 3, kRed);
    EXPECT_TRUE(scale->areAllColorsSorted());
    move(*from, *to, *red);
    engine.runFrames(3);
    ASSERT_TRUE(red->animating);
    EXPECT_FALSE(scale->areAllColorsSorted());
    engine.runFrames(40);
    EXPECT_TRUE(scale->areAllColorsSorted());
    // Red now lies on both plates, which breaks the sorting although no weight is moving.
    put(stackOn(rightPlate, 2), 3, kRed);
    EXPECT_FALSE(scale->areAllColorsSorted());
}

TEST_F(ScaleTest, ASpareStackWeightCountsInTheDistanceButNotInTheTotals) {
    put(stackOn(leftPlate, 1), 9);
    put(stackOn(rightPlate, 1), 5);
    scale->refreshTilt(false);
    const float before = scale->currentTiltAngle;
    // The distance is a plain mean over the stacks, (1 + 4) / 2 = 2.5, not weighted by what they
    // carry. The spare's 4 stays out of the total of 5, yet its position alone swings the tilt
    // from left to right.
    WeightStack* spare = stackOn(rightPlate, 4);
    spare->isPhantom = true;
    put(spare, 4);
    scale->refreshTilt(false);
    EXPECT_EQ(rightPlate->getTotalWeight(true), 5);
    EXPECT_FALSE(scale->balanced);
    EXPECT_NEAR(rightPlate->getAverageWeightDistance(), 2.5f, 1e-5f);
    EXPECT_NE(scale->currentTiltAngle, before);
    // x = 9 - 2.5 * 5 = -3.5
    EXPECT_NEAR(scale->currentTiltAngle, -0.35f - std::sqrt(0.35f), 1e-4f);
}

TEST_F(ScaleTest, PlateTotalsReachTheirTextsAndBoxesShowNothingForZero) {
    auto* textObject = engine::GameObject::create("Text");
    auto* plateText = textObject->addComponent<BalanceScale::ScalePlateText>();
    plateText->text = textObject->addComponent<engine::TextGraphic>();
    leftPlate->totalWeightText = plateText;
    WeightStack* stack = stackOn(leftPlate, 1);
    // No refresh is called here: placing the weight is itself what writes the new total to the
    // plate's text.
    put(stack, 4);
    EXPECT_EQ(plateText->text->text, "4");
    auto* box = stack->gameObject().addComponent<BalanceScale::ScaleBox>();
    box->text = stack->gameObject().addComponent<engine::TextGraphic>();
    box->setWeight(0);
    EXPECT_EQ(box->text->text, "");
    box->setWeight(7);
    EXPECT_EQ(box->text->text, "7");
    EXPECT_EQ(box->lastWeight, 7);
}

TEST_F(ScaleTest, TheConsoleSliderTiltsAtOnceAcrossNinetyDegrees) {
    put(stackOn(leftPlate, 1), 3);
    struct Case {
        float value, angle;
    };
    // The angle is (value - 0.5) * 90, so 0.75 gives 22.5. The weight of 3 on the left would by
    // itself tilt the scale by less than one degree, so the slider overrides the load.
    for (const Case& c : {Case{0, -45}, Case{0.5f, 0}, Case{1, 45}, Case{0.75f, 22.5f}}) {
        SCOPED_TRACE(c.value);
        scale->handleDebugSliderChanged(scale->angle, c.value);
        EXPECT_NEAR(scale->getTiltAngle(), c.angle, 1e-4f);
        EXPECT_FALSE(scale->tween.isActive()) << "no animation";
        const engine::Quaternion expected = engine::Quaternion::euler(0, 0, c.angle);
        EXPECT_NEAR(engine::Quaternion::angle(rod->transform().rotation(), expected), 0, 1e-2f);
    }
}

TEST_F(ScaleTest, TheConsoleClearButtonEmptiesBothPlates) {
    WeightStack* left = stackOn(leftPlate, 1);
    WeightStack* right = stackOn(rightPlate, 1);
    put(left, 3);
    put(left, 2);
    put(right, 4);
    const DebugActionButton other;
    scale->handleDebugButtonPressed(other);
    EXPECT_EQ(left->getWeights().size(), 2u) << "only the scale's own button acts";
    // The stacks are read again after this call, so clearing must take the weights off and leave
    // the stacks alive.
    scale->handleDebugButtonPressed(scale->clear);
    EXPECT_TRUE(left->getWeights().empty());
    EXPECT_TRUE(right->getWeights().empty());
    EXPECT_EQ(leftPlate->getTotalWeight(false) + rightPlate->getTotalWeight(false), 0);
}

}  // namespace
