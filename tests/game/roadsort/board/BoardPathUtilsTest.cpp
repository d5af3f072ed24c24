/*
 * Checks that path points asked of a board equal those asked of its grid, and that path snapshots
 * compare equal exactly when nothing noticeable has changed. A snapshot is taken from a part
 * before and after a change to its road and covers the cell count, the first and last cells, the
 * end pivot and the part itself. The objects are wired by hand and no frames are run.
 */
#include "game/roadsort/board/BoardPathUtils.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

namespace PathUtils = RoadSort::PathUtils;

class BoardPathUtilsTest : public ::testing::Test {
  protected:
    // Also called by the test below to get an untouched road for each case. It only creates
    // objects and repoints the members, so those of earlier calls stay in the engine until the
    // fixture ends.
    void SetUp() override {
        grid = engine::GameObject::create("Grid")->addComponent<RoadSortGrid>();
        board = engine::GameObject::create("Board")->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        drawable = engine::GameObject::create("Part")->addComponent<RoadSort::DrawablePath>();
        road = drawable->gameObject().addComponent<RoadSort::RoadSortPath>();
        drawable->path = road;
        road->path = {{1, 1}, {1, 2}, {2, 2}};
        road->endPivot = {0.25f, 0};
    }
    engine::LogCapture log;
    engine::Engine engine;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    RoadSort::DrawablePath* drawable = nullptr;
    RoadSort::RoadSortPath* road = nullptr;
};

TEST_F(BoardPathUtilsTest, BoardPointsAreThoseOfItsGrid) {
    EXPECT_EQ(PathUtils::getPathPoints(*board, road->path, true, {}, road->endPivot, true, true, false),
              PathUtils::getPathPoints(*grid, road->path, true, {}, road->endPivot, true, true, false));
}

TEST_F(BoardPathUtilsTest, SnapshotsTellChangedPathsApart) {
    const RoadSort::PathState state = PathUtils::getPathState(*drawable);
    EXPECT_EQ(state.pointCount, 3);
    EXPECT_EQ(state.firstCell, IntVec2(1, 1));
    EXPECT_EQ(state.lastCell, IntVec2(2, 2));
    EXPECT_EQ(PathUtils::getPathState(*drawable), state);

    struct Case {
        const char* name;
        std::function<void(RoadSort::RoadSortPath&)> change;
        bool equal;
    };
    // Pivots compare with a tolerance: x going from 0.25 to 0.250001 is no change, while y going
    // from 0 to 0.001 is. The last case keeps three cells and the same last cell, so only the
    // first cell can tell it apart.
    const std::vector<Case> cases = {
        {"pivot moved by 0.000001", [](RoadSort::RoadSortPath& r) { r.endPivot.x += 0.000001f; }, true},
        {"pivot moved by 0.001", [](RoadSort::RoadSortPath& r) { r.endPivot.y += 0.001f; }, false},
        {"cell added",
         [](RoadSort::RoadSortPath& r) {
             r.path.push_back({3, 2});
         },
         false},
        {"first cell changed",
         [](RoadSort::RoadSortPath& r) {
             r.path.front() = {0, 1};
         },
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        const RoadSort::PathState before = PathUtils::getPathState(*drawable);
        c.change(*road);
        const RoadSort::PathState after = PathUtils::getPathState(*drawable);
        EXPECT_EQ(after == before, c.equal) << c.name;
        // Equal states must hash alike to work as keys in unordered containers. Unequal ones may
        // collide, so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(std::hash<RoadSort::PathState>()(after), std::hash<RoadSort::PathState>()(before));
        }
    }
    // Another part with the same cells is another path.
    auto* other = engine::GameObject::create("Other")->addComponent<RoadSort::DrawablePath>();
    // Both parts share one road object, so count, cells and pivot agree and only the part's
    // identity differs.
    other->path = road;
    EXPECT_FALSE(PathUtils::getPathState(*other) == PathUtils::getPathState(*drawable));
}

}  // namespace
