/*
 * Checks that integer vectors compare exactly, convert from floats with a defined result for huge
 * values, and work as keys in hashed containers.
 */
#include "engine/math/vector2int.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Vector2Int, ArithmeticIsExact) {
    Vector2Int v{2, -3};
    v += {1, 1};
    // The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(v, (Vector2Int{3, -2}));
    EXPECT_EQ(v * 2, (Vector2Int{6, -4}));
    EXPECT_EQ(-v, (Vector2Int{-3, 2}));
    EXPECT_EQ(Vector2Int::scale(v, {2, 3}), (Vector2Int{6, -6}));
    EXPECT_EQ(v.sqrMagnitude(), 13);
    EXPECT_FLOAT_EQ(Vector2Int::distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ((Vector2Int{5, -5}).clamped({0, 0}, {3, 3}), (Vector2Int{3, 0}));
    EXPECT_NE(v, (Vector2Int{3, -1}));
}

TEST(Vector2Int, FromFloatsRoundsAndSaturates) {
    EXPECT_EQ(Vector2Int::floorToInt({-0.5f, 1.9f}), (Vector2Int{-1, 1}));
    EXPECT_EQ(Vector2Int::ceilToInt({-0.5f, 1.1f}), (Vector2Int{0, 2}));
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Vector2Int::roundToInt({2.5f, 3.5f}), (Vector2Int{2, 4}));
    // A touch far off the board clamps instead of being undefined.
    EXPECT_EQ(Vector2Int::floorToInt({1e20f, -1e20f}), (Vector2Int{INT_MAX, INT_MIN}));
    EXPECT_EQ((Vector2Int{3, 4}).toVector2(), Vector2(3, 4));
}

TEST(Vector2Int, HashesDistinctCellsApart) {
    std::unordered_set<Vector2Int> cells;
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y)
            cells.insert({x, y});
    // 40 * 40 cells. The set also compares keys, so this count holds even if hashes collide.
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_EQ(cells.count({-20, 19}), 1u);
    EXPECT_EQ(cells.count({20, 0}), 0u);
    // A symmetric mix such as x ^ y would give both cells the same hash.
    EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
}

}  // namespace
}  // namespace engine
