/*
 * Exercises a stack of weights through its changes: filling it up to a limit, taking weights from
 * the top or the middle, dropping the rest into place, hiding colours and reporting to the scale.
 * The stack tests mostly fill a stack without flights, run a frame where positions or colours
 * matter, copy the list of weights and then remove or query by the copied pointers. The copy keeps
 * the old indexes valid while the stack's own list shrinks. Plain list helpers and the mark that
 * hovers at a stack are tested after that.
 */
#include "game/balancescale/WeightStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/balancescale/HandPointer.h"
#include "game/balancescale/StackedWeight.h"
#include "game/balancescale/WeightStackHintArrow.h"
#include "game/balancescale/WeightStackPacker.h"
#include "game/balancescale/WeightUtils.h"
#include "tests/game/balancescale/BalanceFixture.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using balance_test::kBlue;
using balance_test::kRed;
using BalanceScale::StackedWeight;
using BalanceScale::Weight;
using BalanceScale::WeightStack;

// Adds one helper to the shared fixture. The engine, the scale, its refs and flags and the running
// count of reports are used here but come from the base.
class WeightStackTest : public balance_test::BalanceFixture {
  protected:
    // A stack at the origin holding weights of the given colours, bottom first, values 1, 2, 3, ...
    WeightStack* stackOf(const std::vector<engine::Color>& colors) {
        WeightStack* stack = makeStack({0, 0, 0});
        // Values follow the index, so four colours give 1, 2, 3 and 4, a total of 10, and a
        // missing weight can be told from the total alone. The false passed to addWeight places
        // the weight at once instead of sending it on a flight.
        for (size_t i = 0; i < colors.size(); ++i)
            stack->addWeight(makeWeight(int(i) + 1, colors[i], "W" + std::to_string(i)), false, 0);
        return stack;
    }
};

// The limit is reached when the held count equals it, so 4 of 4 is refused and 3 of 4 still takes
// one more. A limit of 0 means no limit: six held weights do not stop a seventh.
TEST_F(WeightStackTest, AFullStackRefusesWithItsLimit) {
    struct Case {
        int limit, held;
        bool accepted;
        const char* message;
    };
    for (const Case& c : {Case{1, 1, false, "Max 1 weight"}, Case{4, 4, false, "Max 4 weights"},
                          Case{4, 3, true, ""}, Case{0, 6, true, ""}}) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " holding " << c.held);
        WeightStack* stack = stackOf(std::vector<engine::Color>(size_t(c.held), kRed));
        stack->maxWeightCount = c.limit;
        // The text starts out non-empty so that the accepted cases prove that canAddWeight clears
        // it, and does not merely leave it alone. The refusal text also has to use the singular
        // for a limit of 1.
        std::string message = "stale";
        EXPECT_EQ(stack->canAddWeight(message), c.accepted);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(WeightStackTest, TakingAWeightFromInsideASortedStackLetsTheOnesAboveDropDown) {
    WeightStack* stack = stackOf({kRed, kRed, kRed, kRed});
    engine.runFrames(1);
    std::vector<Weight*> w = stack->getWeights();
    // Both places are noted before the removal because afterwards nothing stands there to compare
    // with: the third weight must end where the second stood, and the fourth where the third
    // stood.
    const engine::Vector3 placeOfB = w[1]->transform().position();
    const engine::Vector3 placeOfC = w[2]->transform().position();
    stack->removeWeight(w[1], true);
    EXPECT_EQ(stack->getWeights(), (std::vector<Weight*>{w[0], w[2], w[3]}));
    // The flags are read before another frame runs, so the drop has to be started inside
    // removeWeight itself. The weight below the gap keeps its place and must not be marked as
    // moving.
    EXPECT_FALSE(w[0]->animating);
    EXPECT_TRUE(w[2]->animating);
    EXPECT_TRUE(w[3]->animating);
    engine.runFrames(40);
    EXPECT_NEAR((w[2]->transform().position() - placeOfB).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((w[3]->transform().position() - placeOfC).magnitude(), 0, 1e-4f);
    EXPECT_EQ(stack->getTotalWeight(true), 1 + 3 + 4);
}

// The second removal comes while the weights above the first gap are still dropping. The top
// weight then needs a new target, one place lower than its first, and its animating flag must
// still be cleared at the end.
TEST_F(WeightStackTest, ADropDownCutShortByAnotherRemovalStillEnds) {
    WeightStack* stack = stackOf({kRed, kRed, kRed, kRed});
    engine.runFrames(1);
    std::vector<Weight*> w = stack->getWeights();
    stack->removeWeight(w[1], true);
    engine.runFrames(2);
    stack->removeWeight(w[2], true);
    engine.runFrames(40);
    EXPECT_FALSE(w[3]->animating);
    EXPECT_EQ(stack->getTotalWeight(true), 1 + 4);
    // The expected place is asked from the stack after both removals, so it is the place for index
    // 1, where the last weight now belongs.
    EXPECT_NEAR((w[3]->transform().position() - stack->getWeightTargetPosition(w[3])).magnitude(), 0, 1e-4f);
}

TEST_F(WeightStackTest, RemovingAWeightThatIsNotInTheStackChangesNothing) {
    WeightStack* stack = stackOf({kRed, kBlue, kRed});
    engine.runFrames(1);
    const std::vector<Weight*> before = stack->getWeights();
    Weight* stranger = makeWeight(9);
    // Read after the stranger has been made, so that only the removal itself could change the
    // count. The removal asks for a report with true, which makes the silence a result of the
    // weight not being found.
    const int reportsBefore = reports;
    stack->removeWeight(stranger, true);
    EXPECT_EQ(stack->getWeights(), before);
    EXPECT_EQ(reports, reportsBefore);
    for (Weight* w : before)
        EXPECT_FALSE(w->animating);
}

TEST_F(WeightStackTest, WithAPackerOnlyThePackerLetsTheWeightsAboveDropDown) {
    WeightStack* stack = makeStack({0, 0, 0});
    auto* packer = stack->gameObject().addComponent<BalanceScale::WeightStackPacker>();
    // The packer is set before the first weight is added, so the additions and the removal all run
    // with it in place.
    stack->optionalPacker = packer;
    for (int i = 0; i < 4; ++i)
        stack->addWeight(makeWeight(i + 1), false, 0);
    engine.runFrames(1);
    std::vector<Weight*> w = stack->getWeights();
    stack->removeWeight(w[1], true);
    EXPECT_EQ(stack->getWeights(), (std::vector<Weight*>{w[0], w[2], w[3]}));
    // The size is asserted before the indexing below, which would otherwise read past a shorter
    // list. Three entries mean that the removed weight has left the packer and that no remaining
    // one was entered twice by the stack and the packer both moving it.
    ASSERT_EQ(packer->packedWeights.size(), 3u) << "each weight is handed to the packer once";
    EXPECT_EQ(packer->packedWeights[1].get(), w[2]);
    EXPECT_EQ(packer->packedWeights[2].get(), w[3]);
    EXPECT_TRUE(w[2]->animating);
}

TEST_F(WeightStackTest, BlackModeShowsOnlyTheTopRun) {
    // Black mode is switched on before the stack is filled. The top run is the unbroken group of
    // one colour counted from the top, here the two blues, so the red under them is hidden.
    scale->blackWeights = true;
    WeightStack* stack = stackOf({kRed, kBlue, kBlue});
    engine.runFrames(1);
    std::vector<Weight*> w = stack->getWeights();
    EXPECT_TRUE(w[0]->isBlack);
    EXPECT_FALSE(w[1]->isBlack);
    EXPECT_FALSE(w[2]->isBlack);
    // Once the blues are gone the red is the top of its run and shows.
    stack->removeWeight(w[2], true);
    // One blue is still on top, so the run is now that single weight and the red stays hidden
    // until the next removal.
    EXPECT_TRUE(w[0]->isBlack);
    stack->removeWeight(w[1], true);
    EXPECT_FALSE(w[0]->isBlack);
}

TEST_F(WeightStackTest, PeekWeightsGivesTheTopRunTopFirst) {
    WeightStack* stack = stackOf({kRed, kBlue, kBlue});
    std::vector<Weight*> w = stack->getWeights();
    // The order is the reverse of getWeights, which lists the bottom first. For indexes 0 to 2 the
    // run is therefore 2, 1, and the red at index 0 ends it.
    EXPECT_EQ(stack->peekWeights(), (std::vector<Weight*>{w[2], w[1]}));
    // An empty stack answers with an empty list or a null pointer, so callers of peekWeight have
    // to check its result.
    EXPECT_TRUE(stackOf({})->peekWeights().empty());
    EXPECT_EQ(stackOf({})->peekWeight(), nullptr);
}

TEST_F(WeightStackTest, ColumnPositionsDealTheWeightsInTurn) {
    WeightStack* stack = makeStack({0, 0, 0});
    std::vector<engine::Transform*> columns;
    for (int c = 0; c < 3; ++c) {
        auto* column = engine::GameObject::create("Column", &stack->transform());
        column->transform().setPosition({float(c) * 2, 0, 0});
        stack->optionalStackPositions.emplace_back(&column->transform());
        columns.push_back(&column->transform());
    }
    // With no weight given, the stack is asked for a place before anything stands on it, which
    // must already use the columns and not the stack's own origin rule.
    EXPECT_EQ(stack->getWeightTargetPosition(nullptr), columns[0]->position()) << "an empty stack: column 0";
    // Five weights over three columns go to 0, 1, 2, 0, 1, so the first two columns end with two
    // weights and the last with one.
    for (int i = 0; i < 5; ++i)
        stack->addWeight(makeWeight(i + 1), false, 0);
    std::vector<Weight*> w = stack->getWeights();
    // The fifth weight (index 4, column 4 mod 3 = 1) stands on the second, a unit cube high.
    const engine::Vector3 expected = columns[1]->position() + engine::Vector3{0, 1, 0};
    EXPECT_NEAR((w[4]->transform().position() - expected).magnitude(), 0, 1e-5f);
}

TEST_F(WeightStackTest, CardsStandSlightlyApart) {
    WeightStack* stack = stackOf({kRed, kRed});
    // Measured while the card flag is still off. No weight is added and no frame runs before the
    // second measurement, so the height must be computed from the flag at the time of the call;
    // two weights add two gaps.
    const float plain = stack->getStackTopPosition().y;
    flags->weightCards.setEnabled(true);
    EXPECT_NEAR(stack->getStackTopPosition().y - plain, 2 * WeightStack::kCardGap, 1e-5f);
}

TEST_F(WeightStackTest, ColourEqualityHasASmallTolerance) {
    // The blue channel is off by 0.000005 here and by 0.00002 in the next line, so the tolerance
    // has to lie between the two. The comparison over a whole stack must use the same tolerance.
    EXPECT_TRUE(WeightStack::sameColor(kRed, {1, 0, 0.000005f, 1}));
    EXPECT_FALSE(WeightStack::sameColor(kRed, {1, 0, 0.00002f, 1}));
    EXPECT_TRUE(stackOf({kRed, {1, 0, 0.000005f, 1}})->areAllWeightsSameColor());
    EXPECT_FALSE(stackOf({kRed, kBlue})->areAllWeightsSameColor());
}

TEST_F(WeightStackTest, TheHintHandPointsBelowTheStackUntilItsFlagIsReleased) {
    gametest::ScopedTemplate handTemplate{"balancescale_test/hand", [](engine::GameObject& root) {
                                              root.addComponent<BalanceScale::HandPointer>();
                                          }};
    // The hand is created from this template when the stack is asked for it, so the path has to be
    // set before showHandPointer is called.
    refs->handPointer = BalanceScale::BalanceScalePrefRefs::Template(handTemplate.path());
    BalanceScale::BalanceScaleLevelUI* hud = putScaleInALevelWithAHud();
    WeightStack* stack = makeStack({1, 0, 0});
    std::shared_ptr<ReleaseFlag> flag = stack->showHandPointer();
    ASSERT_TRUE(flag);
    auto* hand = hud->getComponentInChildren<BalanceScale::HandPointer>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->transform().parent(), &hud->canvas->transform());
    EXPECT_EQ(hand->followedTransform.get(), &stack->transform());
    EXPECT_EQ(hand->followedPositionOffset, (engine::Vector3{0, -0.5f, 0}));
    flag->release();
    // Releasing the flag is all a caller does to remove the hand; the hand is looked for again
    // only after a frame has run.
    engine.runFrames(1);
    EXPECT_EQ(hud->getComponentInChildren<BalanceScale::HandPointer>(), nullptr);

    // A level whose HUD is of another kind shows no hand; its flag still releases.
    auto* level = hud->getComponentInParent<BalanceScale::BalanceScaleLevel>();
    level->levelUi = engine::GameObject::create("OtherHud")->addComponent<LevelUI>();
    std::shared_ptr<ReleaseFlag> none = stack->showHandPointer();
    // The flag is returned even when there is no hand to show, so a caller can hold and release it
    // in the same way in both cases.
    ASSERT_TRUE(none);
    EXPECT_EQ(engine::findObjectOfType<BalanceScale::HandPointer>(), nullptr);
    none->release();
    EXPECT_TRUE(none->isReleased());
}

TEST_F(WeightStackTest, EveryChangeIsReportedToTheScale) {
    WeightStack* stack = makeStack({0, 0, 0});
    // Taken after the stack is made, then raised by one before each comparison, so a change that
    // reports twice fails just as one that does not report at all.
    int expected = reports;
    stack->addWeight(makeWeight(1), false, 0);
    EXPECT_EQ(reports, ++expected);
    Weight* second = makeWeight(2);
    stack->addWeight(second, false, 0);
    stack->removeWeight(second, false);
    EXPECT_EQ(reports, ++expected) << "a removal without notifyChange is silent";
    stack->clear();
    EXPECT_EQ(reports, ++expected);
    EXPECT_TRUE(stack->weights.empty());
}

TEST(WeightUtilsTest, SortingByDistanceAndDistinctStacks) {
    engine::Engine engine;
    auto* a = engine::GameObject::create("A")->addComponent<WeightStack>();
    auto* b = engine::GameObject::create("B")->addComponent<WeightStack>();
    // Two entries share the distance 0.2, and only distances are compared below, so the order
    // between equal entries is left open.
    std::vector<StackedWeight> list{{a, 0.5f, {}}, {b, 0.2f, {}}, {a, 0.2f, {}}};
    BalanceScale::WeightUtils::sortStackedWeightsByDistance(list);
    EXPECT_EQ(list[0].distance, 0.2f);
    EXPECT_EQ(list[1].distance, 0.2f);
    EXPECT_EQ(list[2].distance, 0.5f);
    // Stack b occurs twice and is kept at its first place only, which gives b, a. The result
    // follows the order of the list, so sorting by distance beforehand puts the nearest stack
    // first.
    std::vector<StackedWeight> ordered{{b, 0.1f, {}}, {a, 0.2f, {}}, {b, 0.3f, {}}};
    EXPECT_EQ(BalanceScale::WeightUtils::getWeightStacks(ordered), (std::vector<WeightStack*>{b, a}));
}

}  // namespace

namespace {

TEST(WeightUtilsTest, ARandomMoveTakesTheSourcesLastValueFromItsFirstPlace) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random random(seed);
        std::vector<int> left{3, 1, 3}, right{5, 2, 5};
        BalanceScale::WeightUtils::makeOneRandomMove(left, right, 0, &random);
        // Both lists start with three values, so a right list of four means that the left was the
        // source. The direction depends on the seed, and the test accepts either one.
        const bool fromLeft = right.size() == 4;
        if (fromLeft) {
            // The left's last value is 3, but it is the 3 at the front that is erased: 3, 1, 3
            // becomes 1, 3, and the 3 is appended to the right. From the right the same happens
            // with 5.
            EXPECT_EQ(left, (std::vector<int>{1, 3}));
            EXPECT_EQ(right, (std::vector<int>{5, 2, 5, 3}));
        } else {
            EXPECT_EQ(left, (std::vector<int>{3, 1, 3, 5}));
            EXPECT_EQ(right, (std::vector<int>{2, 5}));
        }
    }
    std::vector<int> left{4}, right;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random random(seed);
        // Fresh copies for each seed, so a move under one seed cannot empty the source of the
        // next. The 4 may change sides or stay, but it is neither lost nor doubled.
        std::vector<int> l = left, r = right;
        BalanceScale::WeightUtils::makeOneRandomMove(l, r, 0, &random);
        EXPECT_EQ(l.size() + r.size(), 1u) << "an empty source moves nothing";
    }
}

class HintArrowTest : public balance_test::BalanceFixture {};

TEST_F(HintArrowTest, AMarkStandsAboveTheStackTopAndBobsOrStandsStillUnderIt) {
    WeightStack* stack = makeStack({1, 0, 0});
    stack->addWeight(makeWeight(1), false, 0);
    for (bool under : {false, true}) {
        auto* mark = engine::GameObject::create("Mark")->addComponent<Hint::WeightStackHintArrow>();
        mark->stack = stack;
        mark->underStack = under;
        engine.runFrames(1);
        const engine::Vector3 expected = under ? engine::Vector3{1, -0.8f, 0} : engine::Vector3{1, 1.55f, 0};
        EXPECT_NEAR((mark->transform().position() - expected).magnitude(), 0, 0.01f);
        // The mark above the stack bobs with a period of one second: 0.1 higher after half a
        // second and back at its start after a full one. The mark under the stack is checked at
        // the same times and must not move.
        engine.runSeconds(0.5f);
        EXPECT_NEAR(mark->transform().position().y - expected.y, under ? 0 : 0.1f, 0.01f);
        engine.runSeconds(0.5f);
        EXPECT_NEAR(mark->transform().position().y, expected.y, 0.01f);
    }
}

}  // namespace
