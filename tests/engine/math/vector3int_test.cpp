/*
 * Compares integer vector results as whole values: arithmetic, clamped conversion from floats, and
 * use as a key in a hash set. The cases are independent and share no state.
 */
#include "engine/math/vector3int.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <unordered_set>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

TEST(Vector3Int, ArithmeticAndIndexing) {
    const Vector3Int v{1, -2, 3};
    EXPECT_EQ(v + Vector3Int::one(), (Vector3Int{2, -1, 4}));
    EXPECT_EQ(v - Vector3Int::forward(), (Vector3Int{1, -2, 2}));
    EXPECT_EQ(3 * v, (Vector3Int{3, -6, 9}));
    // The minimum is taken per component, so the result may mix both inputs: x and z come from
    // zero, y from v.
    EXPECT_EQ(Vector3Int::min(v, Vector3Int::zero()), (Vector3Int{0, -2, 0}));
    EXPECT_EQ(v[0] + v[1] + v[2], 2);
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_EQ(v.xy(), (Vector2Int{1, -2}));
    EXPECT_EQ(v.toVector3(), Vector3(1, -2, 3));
}

TEST(Vector3Int, FromFloatsSaturates) {
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -0.5 gives 0.
    EXPECT_EQ(Vector3Int::roundToInt({0.5f, 1.5f, -0.5f}), (Vector3Int{0, 2, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN becomes 0 and values outside the int range stop at its ends. A plain cast of such floats
    // would be undefined behaviour.
    EXPECT_EQ(Vector3Int::floorToInt({nan, 1e30f, -1e30f}), (Vector3Int{0, INT_MAX, INT_MIN}));
}

TEST(Vector3Int, HashesDistinctCellsApart) {
    std::unordered_set<Vector3Int> cells;
    for (int x = -5; x < 5; ++x)
        for (int y = -5; y < 5; ++y)
            for (int z = -5; z < 5; ++z)
                cells.insert({x, y, z});
    EXPECT_EQ(cells.size(), 1000u);
    EXPECT_EQ(cells.count({4, -5, 0}), 1u);
}

}  // namespace
}  // namespace engine
