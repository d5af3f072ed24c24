// The shipped hand-made sort levels: each matches its own layout and can be solved by the player's moves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/scene/engine.h"
#include "game/balancescale/SortScaleConfig.h"
#include "game/balancescale/solvers/SortColorSearch.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"
#include "tests/game/balancescale/solvers/SortStateChecker.h"

namespace {

using BalanceScale::SortScaleConfig;
using BalanceScale::SortScaleConfigSet;

constexpr const char* kSetPath = "balancescale/levels/sort_levels";

// The asset as the sort puzzle's values: colour numbers are palette indexes.
BalanceScale::SortScalePosition positionOf(const SortScaleConfig& config) {
    BalanceScale::SortScalePosition position;
    // One counter runs over all plates, so the flat stack list is used up left plate first, then
    // right, scale by scale: with a single 2 and 2 layout, entries 0 and 1 go left, 2 and 3 go
    // right.
    size_t next = 0;
    for (const SortScaleConfig::ScaleLayoutConfig& layout : config.scales) {
        BalanceScale::SortScaleValues scale;
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < (side == 0 ? layout.left : layout.right); ++i) {
                BalanceScale::SortStackValues stack;
                // A layout with more stacks than entries gets empty stacks instead of a read past
                // the end. This can happen, because the test's check of the two counts does not
                // stop it.
                if (next < config.stacks.size())
                    for (const SortScaleConfig::WeightConfig& w : config.stacks[next].weights)
                        stack.push_back({config.colorIndexOffset + w.colorIndex, w.weight});
                ++next;
                (side == 0 ? scale.left : scale.right).push_back(stack);
            }
        position.scales.push_back(scale);
    }
    return position;
}

int stackCount(const SortScaleConfig& config) {
    int count = 0;
    for (const SortScaleConfig::ScaleLayoutConfig& layout : config.scales)
        count += layout.left + layout.right;
    return count;
}

std::set<int> colorsOf(const SortScaleConfig& config) {
    std::set<int> out;
    for (const SortScaleConfig::WeightStackConfig& stack : config.stacks)
        for (const SortScaleConfig::WeightConfig& w : stack.weights)
            out.insert(w.colorIndex);
    return out;
}

bool colorOnBothPlates(const BalanceScale::SortScalePosition& position) {
    for (const BalanceScale::SortScaleValues& scale : position.scales) {
        // The set is new for each scale, so a colour on the left of one scale and the right of
        // another does not count.
        std::set<int> left;
        for (const auto& stack : scale.left)
            for (const auto& w : stack)
                left.insert(w.color);
        for (const auto& stack : scale.right)
            for (const auto& w : stack)
                if (left.count(w.color)) return true;
    }
    return false;
}

// Follows the sort autosolver's next move, as the hint button does, until solved or 60 moves; the moves
// made, or none when it got stuck.
std::optional<int> followTheHints(BalanceScale::SortScalePosition p) {
    // Solved is tested before a move is made, so a solved start gives 0 and a position solved by
    // the 60th move still counts.
    for (int moves = 0; moves <= 60; ++moves) {
        if (balance_test::SortChecker::isSolved(p)) return moves;
        const BalanceScale::SortColorSearch::Result r =
            BalanceScale::SortColorSearch::run(p, BalanceScale::SortPreference::none());
        BalanceScale::SortMove m = r.move;
        // The permutation search is the fallback, built only when the colour search found no move
        // at all.
        if (!r.foundAny()) {
            BalanceScale::SortPermutationSearch search(p, BalanceScale::SortPreference::none());
            // The search works in slices and is called again until it reports that it is done;
            // this loop sets no limit of its own.
            while (!search.run(1001)) {
            }
            m = search.result();
        }
        // Either search can end without a usable move. That ends the walk here, since playing an
        // invalid or illegal move would make the count meaningless.
        if (!m.valid() || !balance_test::SortChecker::isLegal(p, m)) return std::nullopt;
        p = balance_test::SortChecker::play(p, m);
    }
    return std::nullopt;
}

class SortHandMadeLevelsTest : public ::testing::Test {
  protected:
    // The order matters: members are built top down and destroyed bottom up, so the engine exists
    // before the asset reference and outlives it.
    engine::Engine engine;
    engine::AssetRef<SortScaleConfigSet> set{kSetPath};
};

TEST_F(SortHandMadeLevelsTest, EveryLevelMatchesItsLayoutAndIsSolvable) {
    ASSERT_NE(set.get(), nullptr) << kSetPath;
    ASSERT_GE(set->configs.size(), 5u);
    for (size_t i = 0; i < set->configs.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const SortScaleConfig* config = set->configs[i].get();
        ASSERT_NE(config, nullptr);
        EXPECT_NE(config->colors.get(), nullptr) << "a palette";
        ASSERT_FALSE(config->scales.empty());
        EXPECT_LE(config->scales.size(), 2u);
        // Not fatal, so the solvability checks still run and report on the same level.
        EXPECT_EQ(size_t(stackCount(*config)), config->stacks.size()) << "one entry per stack of the layout";
        for (const SortScaleConfig::ScaleLayoutConfig& layout : config->scales) {
            EXPECT_GE(layout.left, 1);
            EXPECT_GE(layout.right, 1);
        }
        for (const SortScaleConfig::WeightStackConfig& stack : config->stacks)
            for (const SortScaleConfig::WeightConfig& w : stack.weights) {
                EXPECT_GE(w.weight, 2);
                EXPECT_LE(w.weight, 4);
                EXPECT_GE(w.colorIndex, 0);
                // Without a palette the bound becomes 0, so each weight fails here instead of the
                // test reading through null.
                EXPECT_LT(w.colorIndex, int(config->colors.get() ? config->colors->colors.size() : 0));
            }
        const BalanceScale::SortScalePosition start = positionOf(*config);
        EXPECT_FALSE(balance_test::SortChecker::isSolved(start)) << "the level starts unsolved";
        // Two separate claims: fewestMoves shows that some solution exists, followTheHints that
        // the hint moves reach one within 60. A level can pass the first and fail the second.
        const std::optional<int> fewest = balance_test::SortChecker::fewestMoves(start, 2000000);
        ASSERT_TRUE(fewest.has_value()) << "no way to a solved position";
        EXPECT_GE(*fewest, 1);
        const std::optional<int> followed = followTheHints(start);
        EXPECT_TRUE(followed.has_value()) << "the hint button cannot finish it";
    }
}

TEST_F(SortHandMadeLevelsTest, TheFirstTwoLevelsTeachTheRules) {
    ASSERT_NE(set.get(), nullptr);
    ASSERT_GE(set->configs.size(), 2u);
    const SortScaleConfig& first = *set->configs[0].get();
    ASSERT_EQ(first.scales.size(), 1u);
    EXPECT_EQ(first.scales[0].left, 2);
    EXPECT_EQ(first.scales[0].right, 2);
    // Level 1 is kept minimal: one scale, two stacks on each plate, two colours.
    EXPECT_EQ(colorsOf(first).size(), 2u);
    EXPECT_TRUE(colorOnBothPlates(positionOf(*set->configs[1].get())))
        << "level 2 asks to sort a colour off one plate";
}

}  // namespace
