/*
 * Steps a runner towards a target that taps and drags set, and checks its speed, its stopping and
 * when its target decays. A tap sets the target on release, a drag shifts it by the finger's
 * movement, and a step moves the runner at its speed. While no touch is down, a step also pulls
 * the target back towards the runner. Most tests call runStep themselves; the last leaves it to
 * the physics steps.
 */
#include "game/guidepoints/LeftRightRunnerGuidePoint.h"

#include <gtest/gtest.h>

#include "tests/game/guidepoints/GuidePointScene.h"

namespace {

using gametest::expectNear;

class LeftRightRunnerTest : public gametest::GuidePointScene {
  protected:
    static constexpr float kStep = 0.02f;
    // Kept away from the origin, because a target of exactly zero means that there is none.
    static constexpr engine::Vector3 kStart{5, 0, 0};

    void SetUp() override {
        GuidePointScene::SetUp();
        runner = addGuidePoint<LeftRightRunnerGuidePoint>(kStart);
        runner->movementSpeed = 2;
        runner->updateType = engine::UpdateType::Manual;  // the test steps it
        startLevel();
    }
    engine::Vector3 at() const { return runner->controlPoint->position(); }

    LeftRightRunnerGuidePoint* runner = nullptr;
};

TEST_F(LeftRightRunnerTest, ATapSendsTheTargetThereAndTheRunnerRunsAtItsSpeedUntilTheDecayingGapIsSmall) {
    const engine::Vector3 tap = kStart + engine::Vector3{3, 0, 0};
    runner->handleTouchToggled(tap, true);
    expectNear(runner->targetWorldTouchPosition, kStart);
    runner->handleTouchToggled(tap, false);
    expectNear(runner->targetWorldTouchPosition, tap);

    runner->runStep(kStep);
    // Speed 2 over 0.02 seconds is 0.04, so x goes from 5 to 5.04. The gap to the tap at 8 is then
    // 2.96 and shrinks to 2.812, putting the target at 7.852.
    expectNear(at(), kStart + engine::Vector3{2 * kStep, 0, 0});
    expectNear(runner->targetWorldTouchPosition, at() + (tap - at()) * 0.95f);
    int steps = 1;
    engine::Vector3 before = at();
    // The runner clears its target to zero when it stops. The cap keeps a runner that never stops
    // from hanging the test.
    while (runner->targetWorldTouchPosition != engine::Vector3{} && steps < 1000) {
        runner->runStep(kStep);
        EXPECT_LE((at() - before).magnitude(), 2 * kStep + 1e-5f) << "never faster than movementSpeed";
        before = at();
        ++steps;
    }
    ASSERT_LT(steps, 1000) << "the runner stops";
    EXPECT_GT(at().x, kStart.x + 0.1f);
    EXPECT_LT(at().x, tap.x) << "the target crept back towards the runner";
    const engine::Vector3 stopped = at();
    runner->runStep(kStep);
    expectNear(at(), stopped);
}

TEST_F(LeftRightRunnerTest, ADragMovesTheTargetByTheFingerAndItsReleaseDoesNotSendTheTarget) {
    runner->handleTouchToggled(kStart, true);
    // The position argument is the same in both calls, so the shift of 2 can only come from the
    // deltas 1.5 and 0.5.
    runner->handleTouchMoved(kStart, {1.5f, 0, 0});
    runner->handleTouchMoved(kStart, {0.5f, 0, 0});
    expectNear(runner->targetWorldTouchPosition, kStart + engine::Vector3{2, 0, 0});
    runner->runStep(kStep);  // no decay while touched
    expectNear(runner->targetWorldTouchPosition, kStart + engine::Vector3{2, 0, 0});
    runner->handleTouchToggled(kStart + engine::Vector3{0.5f, 0, 0}, false);
    expectNear(runner->targetWorldTouchPosition, kStart + engine::Vector3{2, 0, 0});
}

TEST_F(LeftRightRunnerTest, ATargetAtTheWorldOriginIsNoTarget) {
    runner->targetWorldTouchPosition = {};
    runner->runStep(kStep);
    expectNear(at(), kStart);
}

TEST_F(LeftRightRunnerTest, RunsAtTheCadenceOfItsUpdateType) {
    runner->updateType = engine::UpdateType::Fixed;
    // Holding the touch down prevents the decay. Half a second at speed 2 covers 1 of the 3 units,
    // so the runner is still on its way when it is measured.
    runner->handleTouchToggled(kStart, true);
    runner->targetWorldTouchPosition = kStart + engine::Vector3{0, 3, 0};
    frames(30);  // half a second of physics steps
    EXPECT_NEAR(at().y, 1, 0.1f);
}

}  // namespace
