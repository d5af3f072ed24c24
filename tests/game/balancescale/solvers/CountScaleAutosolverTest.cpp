/*
 * Checks the solver that looks for moves giving both plates of a count scale the same sum. It
 * offers its next move as fromWeight and toStack, which the tests read directly or have played
 * through the configurator's hint button. A level is put together in a fixed order: stacks with
 * their weights, then the controller, its link to the configurator, two frames, and the solver
 * last.
 */
#include "game/balancescale/solvers/CountScaleAutosolver.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/LevelConfigurator.h"
#include "tests/game/balancescale/ControllerFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::CountScaleAutosolver;
using BalanceScale::CountScaleController;
using BalanceScale::Weight;
using BalanceScale::WeightStack;

class CountAutosolverTest : public balance_test::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        testsupport::resetServiceStandIns();
        configurator = level->gameObject().addComponent<BalanceScale::CountLevelConfigurator>();
        level->configurator = configurator;
    }
    void TearDown() override {
        testsupport::resetServiceStandIns();
        ControllerFixture::TearDown();
    }

    // A left stack, a right stack and, when `side` is given, a third stack standing for the spare box.
    void build(const std::vector<int>& left, const std::vector<int>& right,
               std::optional<std::vector<int>> side) {
        leftStack = stackAt(-2);
        rightStack = stackAt(2);
        // Weights go on in list order, so the first value ends up at the bottom and getWeights()
        // returns them the same way.
        for (int v : left)
            put(leftStack, v);
        for (int v : right)
            put(rightStack, v);
        if (side) {
            sideStack = stackAt(4);
            // The spare box has room for a single weight, so it must be emptied before another can
            // be parked there.
            sideStack->maxWeightCount = 1;
            sideStack->isPhantom = true;
            for (int v : *side)
                put(sideStack, v);
        }
        controller = makeController<CountScaleController>();
        configurator->scaleController = controller;
        engine.runFrames(2);
        solver = level->gameObject().addComponent<CountScaleAutosolver>();
    }

    BalanceScale::CountLevelConfigurator* configurator = nullptr;
    CountScaleController* controller = nullptr;
    CountScaleAutosolver* solver = nullptr;
    WeightStack* leftStack = nullptr;
    WeightStack* rightStack = nullptr;
    WeightStack* sideStack = nullptr;
    engine::LogCapture log;
};

TEST_F(CountAutosolverTest, TheMoveIsTheFirstWeightOfItsValueAndTheTargetStack) {
    build({4, 2}, {1, 1}, std::nullopt);
    // Null means that no weight is focused. The total is 8, so each plate needs 4, and moving the
    // 2 gives 4 against 1 + 1 + 2.
    solver->findBestMove(nullptr);
    ASSERT_NE(solver->fromWeight.get(), nullptr);
    EXPECT_EQ(solver->fromWeight.get(), leftStack->getWeights()[1]);
    EXPECT_EQ(solver->toStack.get(), rightStack);
}

TEST_F(CountAutosolverTest, AFocusedWeightTakesItsOwnMoveWithItselfAsTheWeight) {
    // 12 in all: 5 and 1 stay left, both 2s go right; the first 2 of the stack is the lower one.
    build({5, 1, 2, 2}, {2}, std::nullopt);
    Weight* upperTwo = leftStack->getWeights()[3];
    controller->setFocusedWeight(upperTwo);
    // No frames run between this call and the checks, so the task has to find its move before
    // startTask returns.
    solver->startTask(solver->doGetBestMove(upperTwo));
    EXPECT_EQ(solver->fromWeight.get(), upperTwo) << "the focused weight itself, not the first 2";
    EXPECT_EQ(solver->toStack.get(), rightStack);
}

TEST_F(CountAutosolverTest, AFocusedWeightTakesALaterMoveOfThePlan) {
    // 5 stays; the 1 and then the 2 go right. Focused on the 2, its own move comes first.
    build({5, 1, 2}, {2}, std::nullopt);
    solver->findBestMove(nullptr);
    ASSERT_NE(solver->fromWeight.get(), nullptr);
    EXPECT_EQ(solver->fromWeight->weight, 1) << "without focus, the plan's first move";
    Weight* two = leftStack->getWeights()[2];
    controller->setFocusedWeight(two);
    // The total is 10, so each plate needs 5. After the 2 has gone the plates stand at 6 and 4,
    // and the level is still open.
    configurator->handleHintButton();
    engine.runFrames(60);
    EXPECT_EQ(two->stack.get(), rightStack) << "the focused 2 went across";
    EXPECT_EQ(leftStack->getWeights().size(), 2u);
    configurator->handleHintButton();
    engine.runFrames(60);
    EXPECT_EQ(finishes, 1) << "the rest of the plan: the 1";
    // Neither the focus nor the two hint presses caused a new plan; the moves left over from the
    // first one were used.
    EXPECT_EQ(solver->plan().planCount(), 1);
}

TEST_F(CountAutosolverTest, TheSideStackTakesPartAndTheHintButtonPlaysTheMove) {
    build({6}, {2}, std::vector<int>{4});
    configurator->handleHintButton();
    engine.runFrames(120);
    EXPECT_TRUE(sideStack->getWeights().empty());
    EXPECT_EQ(rightStack->getWeights().size(), 2u);
    EXPECT_EQ(finishes, 1) << "6 against 2 and 4 finishes the level";
}

TEST_F(CountAutosolverTest, ASideHoldingAValueTheRightNeedsIsEmptiedFirst) {
    // 5 must go aside, but the side holds the 2 that the right plate needs.
    build({5}, {1, 1}, std::vector<int>{2});
    // The limit of eight presses makes a solver that shuffles weights back and forth fail the test
    // instead of hanging it.
    for (int move = 0; move < 8 && finishes == 0; ++move) {
        configurator->handleHintButton();
        engine.runFrames(60);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(log.contains("Cannot balance right"));
    // With the 5 set aside, the 2 balances against the two 1s.
    ASSERT_EQ(sideStack->getWeights().size(), 1u);
    EXPECT_EQ(sideStack->getWeights()[0]->weight, 5);
}

TEST_F(CountAutosolverTest, NoMoveWithoutASplitOrWithOneStack) {
    // The total of 8 asks for 4 a plate, but 5, 1 and 2 cannot make 4 in any combination.
    build({5}, {1, 2}, std::nullopt);
    solver->findBestMove(nullptr);
    EXPECT_EQ(solver->fromWeight.get(), nullptr);
    EXPECT_EQ(solver->toStack.get(), nullptr);
    // A move onto a stack index the scale lacks finds nothing.
    EXPECT_FALSE(solver->moveWeightByValue(5, 0, 2));
    EXPECT_FALSE(solver->moveWeightByValue(7, 0, 1)) << "no weight of that value";
    // The arguments are value, source stack and target stack. The move is accepted although it
    // leaves 7 against 1, so only the weight and the stacks have to exist, not a better balance.
    EXPECT_TRUE(solver->moveWeightByValue(2, 1, 0));
}

TEST_F(CountAutosolverTest, AOneStackScaleGivesNoMove) {
    // Set up by hand because build() makes two stacks at least. The two 3s could be split evenly,
    // so it is the missing second stack that rules out a move, not the values.
    leftStack = stackAt(-2);
    put(leftStack, 3);
    put(leftStack, 3);
    controller = makeController<CountScaleController>();
    configurator->scaleController = controller;
    engine.runFrames(2);
    solver = level->gameObject().addComponent<CountScaleAutosolver>();
    solver->findBestMove(nullptr);
    EXPECT_EQ(solver->fromWeight.get(), nullptr);
    EXPECT_FALSE(solver->plan().hasPlan()) << "nothing was planned";
}

}  // namespace
