/*
 * Checks the points that turn a list of grid cells into a road line: cell centres, rounding at
 * corners, extensions past the ends and pivots that shift the ends. The tests call getPathPoints
 * through points(), build the expected points from the same grid with w() and t(), and compare
 * them with expectPoints. Offsets are written as fractions of a cell, so the expectations scale
 * with the cell size.
 */
#include "game/grid/paths/PathUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace PathUtils = RoadSort::PathUtils;

class PathUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<Jam::Grid>();
        // Off the world origin on all three axes, so a result in local coordinates could not pass
        // as a world one.
        grid->transform().setPosition({0.5f, 0.25f, -2.0f});
    }
    Vector3 w(int x, int y) const { return grid->getWorldCellPosition(x, y, true, true); }
    float t() const { return grid->totalCellSize(); }
    std::vector<Vector3> points(const std::vector<IntVec2>& cells, bool rounded = true,
                                Vector2 startPivot = {}, Vector2 endPivot = {}, bool extendStart = false,
                                bool extendEnd = false, bool moreCurved = false) const {
        return PathUtils::getPathPoints(*grid, cells, rounded, startPivot, endPivot, extendStart, extendEnd,
                                        moreCurved);
    }
    static Vector3 mid(Vector3 a, Vector3 b) { return a + (b - a) * 0.5f; }

    engine::LogCapture log;
    engine::Engine engine;
    Jam::Grid* grid = nullptr;
};

void expectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected,
                  const char* name) {
    // A fatal failure leaves this helper at once, which keeps the loop from indexing past a
    // shorter expected list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << name << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << name << " point " << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f) << name << " point " << i;
    }
}

TEST_F(PathUtilsTest, StraightPathsGiveTheCentresAndOptionalExtensions) {
    const std::vector<IntVec2> cells{{1, 1}, {2, 1}, {3, 1}};
    const Vector3 x{t(), 0, 0};
    expectPoints(points(cells), {w(1, 1), w(2, 1), w(3, 1)}, "plain");
    expectPoints(points(cells, true, {}, {}, true, true),
                 {w(1, 1) - 0.4f * x, w(1, 1), w(2, 1), w(3, 1), w(3, 1) + 0.4f * x}, "extended");
    EXPECT_TRUE(points({}).empty());
}

TEST_F(PathUtilsTest, CornersAreRoundedBesideTheCornerCell) {
    const std::vector<IntVec2> cells{{1, 1}, {2, 1}, {2, 2}};
    struct Case {
        const char* name;
        bool moreCurved;
        float r;
    };
    for (const Case& c : {Case{"gentle", false, 0.05f}, Case{"more curved", true, 0.21f}}) {
        const Vector3 k = w(2, 1);
        // The corner's centre k is not a point of the result. The line leaves the incoming leg r
        // cells before k, joins the outgoing leg r cells after it, and gets a midpoint on both
        // legs.
        expectPoints(points(cells, true, {}, {}, false, false, c.moreCurved),
                     {w(1, 1), mid(w(1, 1), k), k - Vector3{c.r * t(), 0, 0}, k + Vector3{0, 0, c.r * t()},
                      mid(k, w(2, 2)), w(2, 2)},
                     c.name);
    }
    expectPoints(points(cells, false), {w(1, 1), w(2, 1), w(2, 2)}, "not rounded");
    EXPECT_FLOAT_EQ(PathUtils::kCornerOffsetMoreCurved, 0.5f - 0.29f);
}

TEST_F(PathUtilsTest, PivotsMoveTheEnds) {
    const std::vector<IntVec2> up{{2, 1}, {2, 2}, {2, 3}};
    const Vector3 m = mid(w(2, 2), w(2, 3));
    const Vector3 z{0, 0, t()};
    expectPoints(points(up, true, {}, {0, 1}), {w(2, 1), w(2, 2), m, w(2, 3), w(2, 3) + z}, "forward pivot");
    // A pivot of -1 is measured from the last centre and leads back to (2, 2), which is the same
    // point as m - 0.5z. The last centre itself is dropped and m stands twice.
    expectPoints(points(up, true, {}, {0, -1}), {w(2, 1), w(2, 2), m, m, m - 0.5f * z}, "backward pivot");
    // The pivot is snapped to the last step: a sideways pivot on a +z step is dropped.
    expectPoints(points(up, true, {}, {0.4f, 0}), {w(2, 1), w(2, 2), w(2, 3)}, "sideways pivot");
    // The start pivot is not snapped: 0.5 sideways to the first step is kept and becomes an extra
    // point before the first centre.
    expectPoints(points(up, true, {0.5f, 0}),
                 {w(2, 1) + Vector3{0.5f * t(), 0, 0}, w(2, 1), w(2, 2), w(2, 3)}, "start pivot");
}

TEST_F(PathUtilsTest, RepeatedLastCellTurnsTowardThePivot) {
    // The last step has no length: the pivot keeps its second component and the end turns toward it.
    const Vector3 k = w(2, 2);
    expectPoints(points({{2, 1}, {2, 2}, {2, 2}}, true, {}, {0, 0.5f}),
                 {w(2, 1), k, k, k, k + Vector3{0, 0, 0.05f * t()}, k + Vector3{0, 0, 0.5f * t()}},
                 "end turn");
}

TEST_F(PathUtilsTest, OneCellPaths) {
    const std::vector<IntVec2> one{{3, 3}};
    expectPoints(points(one), {w(3, 3)}, "plain");
    // Extending the end runs along the direction from the world origin to the centre.
    const Vector3 away = w(3, 3) / w(3, 3).magnitude();
    expectPoints(points(one, true, {}, {}, false, true), {w(3, 3), w(3, 3) + 0.4f * t() * away}, "extended");
    // A pivot on a one-cell path leaves only the start pivot's point.
    expectPoints(points(one, true, {}, {0.5f, 0.5f}), {}, "pivot");
    // Only the start pivot shows: its point lies half a cell along z, while the centre and the end
    // pivot add nothing.
    expectPoints(points(one, true, {0, 0.5f}, {0.5f, 0.5f}), {w(3, 3) + Vector3{0, 0, 0.5f * t()}},
                 "both pivots");
}

}  // namespace
