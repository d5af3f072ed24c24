/*
 * Checks the tree that finds the polyline edge nearest to a point. The reference is a plain visit
 * of every edge, and both must agree exactly, including which edge wins a tie. The tree is queried
 * with the same points it was built from, passed in again each time, and the closed flag decides
 * whether an edge joins the last point to the first.
 */
#include "engine/bezier/segment_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Fixed-seed generator so every run checks the same points.
struct Lcg {
    std::uint32_t state;
    float next01() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so the sequence is the same on
        // every platform.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly. The largest result is (2^24 - 1) /
        // 2^24, so 1 is never returned.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next01(); }
};

// Draws from the caller's generator, so adding or reordering calls changes the points of
// everything generated after it.
std::vector<Vector3> randomWalk(Lcg& rng, int n) {
    std::vector<Vector3> points{{0, 0, 0}};
    for (int i = 1; i < n; ++i) {
        // Braces evaluate their elements from left to right, which fixes which draw becomes x, y
        // and z. Function call parentheses would not promise that order.
        points.push_back(points.back() + Vector3{rng.range(-1, 1), rng.range(-0.3f, 0.3f), rng.range(-1, 1)});
    }
    return points;
}

// Back and forth over the same strip: every leaf box overlaps many others, the hard case for pruning.
std::vector<Vector3> boustrophedon(int rows) {
    std::vector<Vector3> points;
    for (int r = 0; r < rows; ++r) {
        const float z = 0.1f * static_cast<float>(r);
        for (int i = 0; i <= 10; ++i) {
            // Odd rows run from 10 back to 0, so consecutive rows are joined by an edge of only
            // 0.1 in z.
            const float x = static_cast<float>(r % 2 == 0 ? i : 10 - i);
            points.push_back({x, 0, z});
        }
    }
    return points;
}

TEST(SegmentTree, FindsTheSameNearestEdgeAsVisitingEveryEdge) {
    Lcg rng{12345u};
    struct Case {
        const char* name;
        std::vector<Vector3> points;
    };
    std::vector<Case> cases;
    cases.push_back({"two points", {{0, 0, 0}, {1, 0, 0}}});
    cases.push_back({"one leaf", randomWalk(rng, 6)});
    cases.push_back({"walk of 1000", randomWalk(rng, 1000)});
    cases.push_back({"overlapping rows", boustrophedon(40)});
    cases.push_back({"repeated points", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}}});
    for (const Case& c : cases) {
        for (bool closed : {false, true}) {
            const SegmentTree tree(c.points, closed);
            // Repeated points still count as edges, of length zero, so edge numbers keep matching
            // point indices.
            ASSERT_EQ(tree.edgeCount(), static_cast<int>(closed ? c.points.size() : c.points.size() - 1));
            for (int q = 0; q < 300; ++q) {
                const Vector3 p{rng.range(-20, 20), rng.range(-3, 3), rng.range(-20, 20)};
                const PolylineHit fast = tree.closest(c.points, p);
                const PolylineHit slow = SegmentTree::closestBruteForce(c.points, closed, p);
                // No tolerance: the pruned search must do the same arithmetic per edge and break
                // ties in the same way as the full visit. The repeated points exercise this, as
                // zero-length edges tie with their neighbours.
                ASSERT_EQ(fast.edge, slow.edge) << c.name << (closed ? " closed" : " open") << " query " << q;
                ASSERT_EQ(fast.sqrDistance, slow.sqrDistance);
                ASSERT_EQ(fast.fraction, slow.fraction);
            }
        }
    }
}

TEST(SegmentTree, ReportsThePointAndWhereOnTheEdgeItLies) {
    const std::vector<Vector3> square = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    const SegmentTree tree(square, true);
    // The query projects to (1, 0, 0), a quarter of the way along the first side, at a squared
    // distance of 2^2 + 1^2 = 5.
    const PolylineHit onSide = tree.closest(square, {1, 2, -1});
    EXPECT_EQ(onSide.edge, 0);
    EXPECT_FLOAT_EQ(onSide.fraction, 0.25f);
    EXPECT_EQ(onSide.point, (Vector3{1, 0, 0}));
    EXPECT_FLOAT_EQ(onSide.sqrDistance, 5.0f);
    // Only the closing edge (3 -> 0) runs along x = 0.
    const PolylineHit onClosingEdge = tree.closest(square, {-1, 0, 3});
    EXPECT_EQ(onClosingEdge.edge, 3);
    // The closing edge runs from z = 4 down to z = 0, so z = 3 is a quarter along it, not three
    // quarters.
    EXPECT_FLOAT_EQ(onClosingEdge.fraction, 0.25f);
    // Open, the same square has no closing edge: the nearest point is the corner (0, 0, 4).
    const SegmentTree open(square, false);
    EXPECT_EQ(open.closest(square, {-1, 0, 3}).point, (Vector3{0, 0, 4}));
}

TEST(SegmentTree, EquallyNearEdgesResolveToTheLowest) {
    // The query sits exactly between two parallel edges.
    const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    const SegmentTree tree(points, false);
    // Edge 1, along x = 2, is also at distance 1, so all three edges tie and the lowest index has
    // to win whatever order the tree visits them in.
    EXPECT_EQ(tree.closest(points, {1, 0, 1}).edge, 0);
}

TEST(SegmentTree, AQueryWithoutEdgesIsALogicError) {
    const std::vector<Vector3> one = {{1, 2, 3}};
    // Building a tree without edges is allowed; only the query is refused, as there is no edge to
    // report.
    const SegmentTree tree(one, false);
    EXPECT_EQ(tree.edgeCount(), 0);
    EXPECT_THROW(tree.closest(one, {}), std::logic_error);
}

}  // namespace
}  // namespace engine
