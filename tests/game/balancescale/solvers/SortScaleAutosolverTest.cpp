/*
 * Runs the autosolver in a live scene and checks the move it offers, how its work spreads over
 * frames, and what happens when it is disturbed. A test builds stacks on two plates, starts
 * doGetBestMove or presses the hint button, then steps the engine until the search ends. The
 * answer is read from the solver's from and to, which are null when there is no move. A colour
 * search is tried first, and a permutation search handles positions the colour search cannot
 * answer. The scene may change while a search is waiting for frames, so several tests compare the
 * stacks before and after it.
 */
#include "game/balancescale/solvers/SortScaleAutosolver.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/solvers/SortColorSearch.h"
#include "tests/game/balancescale/ControllerFixture.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::SortScaleAutosolver;
using BalanceScale::SortScaleController;
using BalanceScale::Weight;
using BalanceScale::WeightStack;

// Fixture whose SetUp only prepares the configurator. The controller and solver stay null until
// build() has run, so a test calls build() before anything else. Since stacks is appended to and
// not cleared, build() is meant to run once per test.
class SortAutosolverTest : public balance_test::ControllerFixture {
  protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        testsupport::resetServiceStandIns();
        configurator = level->gameObject().addComponent<BalanceScale::SortLevelConfigurator>();
        level->configurator = configurator;
    }
    void TearDown() override {
        testsupport::resetServiceStandIns();
        ControllerFixture::TearDown();
    }

    // Neighbouring numbers differ by 0.1 in red and green, for example 3 gives 0.3 and 0.7. That
    // is far above the 1e-3 difference which the reading test expects to count as another colour.
    static engine::Color colorNumber(int i) { return {float(i) / 10.f, 1.f - float(i) / 10.f, 0.5f, 1}; }

    // Stacks on the left and right plates, one weight each (0 for an empty stack), every weight its own
    // colour unless `colors` names them.
    void build(const std::vector<int>& left, const std::vector<int>& right, std::vector<int> colors = {}) {
        // The index runs on across both plates and also counts empty stacks, so entry k of colors
        // belongs to stacks[k]. An empty stack still needs its place in the list when later stacks
        // follow, though its entry is not read.
        int i = 0;
        auto add = [&](float x, int value) {
            WeightStack* s = stackAt(x);
            if (value > 0) put(s, value, colorNumber(colors.empty() ? i : colors[size_t(i)]));
            stacks.push_back(s);
            ++i;
        };
        // Left stacks go to x = -1, -2 and so on, right stacks to 1, 2 and so on, so the sign of x
        // separates the plates and a higher index stands further out.
        for (size_t k = 0; k < left.size(); ++k)
            add(-1.f - float(k), left[k]);
        for (size_t k = 0; k < right.size(); ++k)
            add(1.f + float(k), right[k]);
        // The stacks and their weights exist before the controller is made, and the solver is
        // added last, after two frames have run with the controller in place.
        controller = makeController<SortScaleController>();
        configurator->scaleController = controller;
        engine.runFrames(2);
        solver = level->gameObject().addComponent<SortScaleAutosolver>();
        solver->scaleController = controller;
    }

    // Holds the weight pointers and not their values, so two equal results mean the very same
    // weights in the same order on the same stacks.
    std::vector<std::vector<Weight*>> contents() const {
        std::vector<std::vector<Weight*>> out;
        for (WeightStack* s : stacks)
            out.push_back(s->getWeights());
        return out;
    }

    // Frames until the solver's search ends (at most `limit`).
    int framesUntilIdle(int limit = 2000) {
        // Returns 0 when no search is running. On reaching the limit it returns with the search
        // still going, so a test that depends on the end must check isSearching() or the result.
        int frames = 0;
        while (solver->isSearching() && frames < limit) {
            engine.runFrames(1);
            ++frames;
        }
        return frames;
    }

    BalanceScale::SortLevelConfigurator* configurator = nullptr;
    SortScaleController* controller = nullptr;
    SortScaleAutosolver* solver = nullptr;
    std::vector<WeightStack*> stacks;
};

// Seven sorted stacks and an empty one, 10 against 18: only the balancing search can answer.
constexpr std::initializer_list<int> kLeft8{1, 2, 3, 4};
// Eight stacks can be ordered in 8! = 40320 ways, the permutation count expected below. The
// weights total 28, so a balance needs 14 on each plate.
constexpr std::initializer_list<int> kRight8{5, 6, 7, 0};

TEST_F(SortAutosolverTest, EightStacksArePermutedOverMoreThanAHundredFramesAndASecondRequestIsIgnored) {
    build(kLeft8, kRight8);
    const auto before = contents();
    // The capture has to exist before the search starts, or the first iteration lines would be
    // missing from the count below.
    engine::LogCapture log;
    solver->startTask(solver->doGetBestMove(nullptr));
    ASSERT_TRUE(solver->isSearching()) << "the balancing search waits for frames";
    solver->startTask(solver->doGetBestMove(nullptr));
    EXPECT_TRUE(log.contains("request ignored"));
    const int frames = framesUntilIdle();
    EXPECT_FALSE(solver->isSearching());
    EXPECT_EQ(solver->lastPermutationsMade, 40320);
    EXPECT_GT(solver->totalIterationCount, 100);
    // At most one iteration runs per frame, so the frames counted cannot be fewer than the
    // iterations.
    EXPECT_GE(frames, solver->totalIterationCount);
    EXPECT_EQ(int(log.count("iteration ")), solver->totalIterationCount);
    EXPECT_EQ(contents(), before) << "the search never touches the scene";
    ASSERT_NE(solver->from.get(), nullptr);
    ASSERT_NE(solver->to.get(), nullptr);
    EXPECT_TRUE(solver->to->getWeights().empty()) << "a whole stack into the empty position";
    EXPECT_FALSE(solver->from->getWeights().empty());
}

TEST_F(SortAutosolverTest, AnErrorInsideTheSearchLeavesTheSceneAndTheSolverReady) {
    build(kLeft8, kRight8);
    const auto before = contents();
    engine::LogCapture log;
    // The exception comes from inside the search, at the moment it logs this line. The whole text
    // is compared, so a line such as "iteration 50" does not set it off.
    const int sink = engine::Log::addSink([](const engine::LogLine& line) {
        if (line.text == "iteration 5") throw std::runtime_error("sink failure");
    });
    solver->startTask(solver->doGetBestMove(nullptr));
    framesUntilIdle();
    // The sink must go before the second request, which would otherwise fail at the same
    // iteration.
    engine::Log::removeSink(sink);
    EXPECT_FALSE(solver->isSearching()) << "the failed search let go of the solver";
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Exception, "sink failure"));
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(solver->from.get(), nullptr);
    solver->startTask(solver->doGetBestMove(nullptr));
    framesUntilIdle();
    EXPECT_EQ(solver->lastPermutationsMade, 40320) << "a new request runs in full";
    EXPECT_NE(solver->from.get(), nullptr);
    EXPECT_EQ(contents(), before);
}

TEST_F(SortAutosolverTest, AMoveDuringTheBalancingSearchLeavesItWithoutAnAnswer) {
    build(kLeft8, kRight8);
    engine::LogCapture log;
    solver->startTask(solver->doGetBestMove(nullptr));
    // The full search takes more than a hundred iterations, so after ten frames it is still under
    // way.
    engine.runFrames(10);
    ASSERT_TRUE(solver->isSearching());
    // Moves the single weight of stack 0 into the empty stack 7, so the position the search
    // started from no longer exists.
    move(*stacks[0], *stacks[7], *stacks[0]->peekWeight());
    framesUntilIdle();
    // The search is not cut short by the move: it goes through all permutations of the old
    // position, and the answer is dropped at the end.
    EXPECT_EQ(solver->lastPermutationsMade, 40320);
    EXPECT_EQ(solver->from.get(), nullptr) << "an answer for the old position could be illegal now";
    EXPECT_TRUE(log.contains("The scales changed during the search; no move"));
}

TEST_F(SortAutosolverTest, RepeatedHintTapsDuringTheSearchPlayOneMove) {
    build(kLeft8, kRight8);
    // The first tap starts the search; the other two arrive before a frame has run, while it is
    // still busy.
    configurator->handleHintButton();
    configurator->handleHintButton();
    configurator->handleHintButton();
    framesUntilIdle();
    // The end of the search only yields an answer. These frames give the move time to be played
    // before the stacks are counted.
    engine.runFrames(120);
    int emptied = 0, filled = 0;
    const std::vector<int> sizes{1, 1, 1, 1, 1, 1, 1, 0};
    for (size_t i = 0; i < stacks.size(); ++i) {
        const int now = int(stacks[i]->getWeights().size());
        // Each comparison adds 0 or 1, so the sums count stacks that shrank and stacks that grew,
        // whatever the number of weights moved.
        emptied += now < sizes[i];
        filled += now > sizes[i];
    }
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(controller->canUndo()) << "the autosolver's move is not recorded for undo";
}

TEST_F(SortAutosolverTest, TheHintButtonPlaysTheColourMoveForTheFocusedWeight) {
    // Stacks 0 and 3 both end in colour 3, stacks 1 and 2 are colour 1, stack 4 is empty: the search
    // could start at any of the four; the focused weight picks its own stack.
    build({2, 3}, {4, 5, 0}, {0, 1, 1, 2, 0});
    put(stacks[0], 1, colorNumber(3));  // stack 0: colour 0 under colour 3
    put(stacks[3], 1, colorNumber(3));  // stack 3: colour 2 under colour 3
    engine.runFrames(2);
    controller->setFocusedWeight(stacks[3]->peekWeight());
    configurator->handleHintButton();
    engine.runFrames(120);
    // Stack 3 held two weights and its top run is a single one, since colour 2 lies beneath colour
    // 3. It drops from 2 to 1 while stack 0 grows from 2 to 3.
    EXPECT_EQ(stacks[3]->getWeights().size(), 1u) << "the focused stack's top run left";
    EXPECT_EQ(stacks[0]->getWeights().size(), 3u) << "onto the stack topped by the same colour";
    EXPECT_EQ(controller->getFocusedWeight(), nullptr);
}

TEST_F(SortAutosolverTest, AFocusedWeightWhoseStackStartsNothingGetsNoMove) {
    build({2, 3}, {4, 0, 0}, {0, 1, 2, 0, 0});
    put(stacks[0], 1, colorNumber(1));  // stack 0 multi-coloured, its top matches stack 1; stack 2 alone
    engine.runFrames(2);
    controller->setFocusedWeight(stacks[2]->peekWeight());
    solver->startTask(solver->doGetBestMove(stacks[2]->peekWeight()));
    // Moves exist elsewhere in this position, so the colour search has found something and the
    // long balancing search is not started for the focused stack.
    EXPECT_FALSE(solver->isSearching()) << "the colour search ends in the frame it starts";
    EXPECT_EQ(solver->from.get(), nullptr);
    EXPECT_EQ(solver->to.get(), nullptr);
    // The same scales without a focused weight do give a move, which shows that the empty answer
    // above came from the preference and not from the position.
    solver->startTask(solver->doGetBestMove(nullptr));
    EXPECT_NE(solver->from.get(), nullptr);
}

TEST_F(SortAutosolverTest, TheColourSearchIsSpreadOverFramesAndAnswersAsInOne) {
    // Two colours on four stacks with an empty one: the colour search visits dozens of nodes.
    build({2, 3, 4}, {5, 0}, {0, 1, 0, 1, 0});
    put(stacks[0], 1, colorNumber(1));
    put(stacks[1], 1, colorNumber(0));
    put(stacks[2], 1, colorNumber(1));
    engine.runFrames(2);
    std::vector<WeightStack*> order;
    // order receives the scene stack for each flat index of the position, so the indices in a
    // SortMove can be turned back into stacks.
    const BalanceScale::SortScalePosition position = SortScaleAutosolver::readPosition(*controller, &order);
    // The search run in one go serves as the reference for both rounds below.
    const BalanceScale::SortColorSearch::Result whole =
        BalanceScale::SortColorSearch::run(position, BalanceScale::SortPreference::none());
    ASSERT_TRUE(whole.move.valid());
    ASSERT_GT(whole.iterations, 8);
    // The undisturbed round must come first: the other one changes the scales, after which the
    // reference would no longer describe them.
    for (const bool moveMeanwhile : {false, true}) {
        SCOPED_TRACE(moveMeanwhile ? "a move during the search" : "the scales unchanged");
        solver->maxIterationsPerFrame = 2;  // three nodes a frame
        engine::LogCapture log;
        solver->startTask(solver->doGetBestMove(nullptr));
        ASSERT_TRUE(solver->isSearching()) << "the colour search waits for frames";
        // The move is made before the next frame, yet the search finishes on the position it read
        // at the start, so its node count and move still equal the reference.
        if (moveMeanwhile) move(*stacks[3], *stacks[4], *stacks[3]->peekWeight());
        const int frames = framesUntilIdle();
        // The first slice runs when the task starts. With 10 nodes, for example, three a frame
        // make four slices, which leaves (10 - 1) / 3 = 3 frames to wait for.
        EXPECT_GE(frames, (whole.iterations - 1) / 3);
        // Holds in the second round too, so the count starts afresh with each request.
        EXPECT_EQ(solver->totalIterationCount, frames);
        EXPECT_EQ(solver->lastColorSearch.iterations, whole.iterations);
        EXPECT_EQ(solver->lastColorSearch.move, whole.move);
        if (moveMeanwhile) {
            // The round before left an answer in from, so null here also shows that an old answer
            // does not survive a new request.
            EXPECT_EQ(solver->from.get(), nullptr);
            EXPECT_TRUE(log.contains("The scales changed during the search; no move"));
        } else {
            EXPECT_EQ(solver->from.get(), order[size_t(whole.move.from)]);
            EXPECT_EQ(solver->to.get(), order[size_t(whole.move.to)]);
        }
    }
}

TEST_F(SortAutosolverTest, TheScalesAreReadPlateByPlateWithColoursEqualWithinTheTolerance) {
    build({2, 3}, {4, 0}, {0, 1, 2, 3});
    // A colour off by far less than the tolerance counts as the same; one off by more does not.
    engine::Color nearly = colorNumber(0);
    nearly.r += 1e-6f;
    engine::Color apart = colorNumber(0);
    apart.r += 1e-3f;
    // Stack 3 was built empty, so these two become its only weights, the near match at the bottom
    // and the differing one on top.
    put(stacks[3], 1, nearly);
    put(stacks[3], 1, apart);
    scale->phantomStackCount = 1;
    std::vector<WeightStack*> order;
    const BalanceScale::SortScalePosition p = SortScaleAutosolver::readPosition(*controller, &order);
    // The reading order is the left plate and then the right, each from its first stack, which is
    // the order build() filled stacks in.
    EXPECT_EQ(order, stacks);
    ASSERT_EQ(p.scales.size(), 1u);
    EXPECT_EQ(p.scales[0].phantomStackCount, 1);
    ASSERT_EQ(p.scales[0].left.size(), 2u);
    ASSERT_EQ(p.scales[0].right.size(), 2u);
    EXPECT_EQ(p.scales[0].left[1][0].value, 3);
    const auto& mixed = p.scales[0].right[1];
    ASSERT_EQ(mixed.size(), 2u);
    // Colours are compared with each other and not with fixed numbers, so the test does not depend
    // on how the reader numbers them.
    EXPECT_EQ(mixed[0].color, p.scales[0].left[0][0].color);
    EXPECT_NE(mixed[1].color, p.scales[0].left[0][0].color);
}

}  // namespace
