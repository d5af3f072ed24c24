/*
 * Checks how a packing grid lists the size combinations its spots can shrink to, and where a
 * packing line has its two ends. The grid tests create spots, run permutate and compare the
 * recorded size lists in order. permutate changes the spots while it works, so their sizes are
 * checked again afterwards.
 */
#include "game/balancescale/WeightPackingGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/WeightPackingLine.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::WeightPackingGrid;
using BalanceScale::WeightPackingSpot;
using BalanceScale::WeightSize;
using Sizes = std::vector<WeightSize>;

class WeightPackingGridTest : public ::testing::Test {
  protected:
    WeightPackingGridTest() { testsupport::resetServiceStandIns(); }

    // Spots are made as children of the grid and returned in the order of the sizes given, which
    // need not be largest first.
    std::vector<WeightPackingSpot*> spotsOf(const Sizes& sizes) {
        std::vector<WeightPackingSpot*> out;
        for (WeightSize size : sizes) {
            auto* spot =
                engine::GameObject::create("Spot", &grid->transform())->addComponent<WeightPackingSpot>();
            spot->size = size;
            out.push_back(spot);
        }
        return out;
    }
    std::vector<Sizes> recorded() const {
        std::vector<Sizes> out;
        for (const WeightPackingGrid::Permutation& p : grid->permutations) {
            // Checked for each entry read. A non-fatal check is needed here because the fatal
            // ASSERT forms do not compile in a function that returns a value.
            EXPECT_TRUE(p.enabled);
            out.push_back(*p.sizes);
        }
        return out;
    }

    // Declared before the grid, whose initializer already creates a scene object; members are
    // initialized in declaration order.
    engine::Engine engine;
    WeightPackingGrid* grid = engine::GameObject::create("Grid")->addComponent<WeightPackingGrid>();
};

TEST_F(WeightPackingGridTest, PermutateListsEachSmallerChoiceLargestFirstAndGivesTheSizesBack) {
    const std::vector<WeightPackingSpot*> spots = spotsOf({WeightSize::Small, WeightSize::Big});
    // The small spot cannot shrink, while the big one steps through Medium to Small, which makes
    // three entries. Each entry is sorted largest first, although the spots stand as Small, Big.
    grid->permutate(spots, 0);
    EXPECT_EQ(recorded(), (std::vector<Sizes>{{WeightSize::Big, WeightSize::Small},
                                              {WeightSize::Medium, WeightSize::Small},
                                              {WeightSize::Small, WeightSize::Small}}));
    EXPECT_EQ(spots[0]->size, WeightSize::Small);
    EXPECT_EQ(spots[1]->size, WeightSize::Big);
}

TEST_F(WeightPackingGridTest, TheSameSizesReachedTwiceStayTwoPermutations) {
    grid->permutate(spotsOf({WeightSize::Medium, WeightSize::Medium}), 0);
    // Either medium spot may go small first: [M, S] and [S, S] are reached along both roads.
    EXPECT_EQ(recorded(), (std::vector<Sizes>{{WeightSize::Medium, WeightSize::Medium},
                                              {WeightSize::Medium, WeightSize::Small},
                                              {WeightSize::Small, WeightSize::Small},
                                              {WeightSize::Medium, WeightSize::Small},
                                              {WeightSize::Small, WeightSize::Small}}));
    const auto& p = grid->permutations;
    // Comparison goes by which list is held, not by its contents, so it cannot be used to find
    // repeated size combinations.
    EXPECT_FALSE(p[1] == p[3]) << "equal sizes in lists of their own";
    const WeightPackingGrid::Permutation copy = p[1];
    EXPECT_TRUE(copy == p[1]) << "one list shared";
}

TEST(WeightPackingLineTest, TheLineRunsItsLengthAlongTheRightAxisCentredOnTheObject) {
    // This test has no fixture, so it makes its own engine before any object is created.
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    auto* line = engine::GameObject::create("Line")->addComponent<BalanceScale::WeightPackingLine>();
    line->length = 2;
    line->transform().setPosition({1, 2, 3});
    line->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    // With length 2 each end is 1 from the centre: from is (1, 2, 4) and to is (1, 2, 2). The
    // length and midpoint checks would also pass with the ends swapped; the last check fixes their
    // order.
    const auto [from, to] = line->getLine();
    EXPECT_NEAR((to - from).magnitude(), 2, 1e-5f);
    EXPECT_NEAR(((from + to) * 0.5f - engine::Vector3{1, 2, 3}).magnitude(), 0, 1e-5f);
    // A quarter turn about y swings the right axis onto -z.
    EXPECT_NEAR((to - engine::Vector3{1, 2, 2}).magnitude(), 0, 1e-5f);
}

}  // namespace
