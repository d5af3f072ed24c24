/*
 * Checks how a road's cell list grows, cuts itself back, is saved and restored, and reports its
 * tip. Tests build a path by adding cells one at a time, then connect a listener whose calls land
 * in a shared list of tips. The log is captured as well, because a path with a gap announces
 * itself there. Tests that depend on the level run a frame first, since they read the retrace
 * limit after it.
 */
#include "game/roadsort/board/RoadSortPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardLevel.h"

namespace {

using Cells = std::vector<IntVec2>;
using RoadSort::RoadSortPath;

// Stands in for a bonus level, on which a path's retrace limit becomes 3 instead of 100.
class BonusLevel : public RoadSort::BoardLevel {
  public:
    bool isBonusLevel() const override { return true; }
};

class RoadSortPathTest : public ::testing::Test {
  protected:
    // The start cells go through addCell and so follow the same fill and cut rules as a touch;
    // lists with single steps and no repeats stay as written. The listener is connected
    // afterwards, so tips holds nothing from the setup.
    RoadSortPath* makePath(const Cells& cells, engine::Transform* parent = nullptr) {
        auto* path = engine::GameObject::create("Road", parent)->addComponent<RoadSortPath>();
        for (IntVec2 c : cells)
            path->addCell(c);
        path->listener.connect([this](IntVec2 tip) { tips.push_back(tip); });
        return path;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Shared by all paths a test makes, so the last entry belongs to whichever path changed last.
    Cells tips;
};

TEST_F(RoadSortPathTest, AddCellFillsRetracesOrKeeps) {
    struct Case {
        const char* name;
        Cells start;
        IntVec2 touched;
        Cells expected;
    };
    // In the first case the tip is (1,0) and the touch is (3,2): x is walked first through (2,0)
    // and (3,0), then y through (3,1) to (3,2).
    const Case cases[] = {
        {"diagonal jump filled x first",
         {{0, 0}, {1, 0}},
         {3, 2},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}},
        {"touch behind the tip cuts back", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 0}, {{0, 0}, {1, 0}}},
        {"touch at the origin cuts back to it", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 0}, {{0, 0}}},
        {"loop closes on the origin by cutting",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}},
         {0, 0},
         {{0, 0}}},
        {"neighbour appended", {{0, 0}}, {0, 1}, {{0, 0}, {0, 1}}},
        {"tip keeps the path", {{0, 0}, {1, 0}}, {1, 0}, {{0, 0}, {1, 0}}},
        {"first cell of an empty path", {}, {4, 4}, {{4, 4}}},
        {"jump back along y", {{2, 2}}, {2, -1}, {{2, 2}, {2, 1}, {2, 0}, {2, -1}}},
    };
    for (const Case& c : cases) {
        RoadSortPath* path = makePath(c.start);
        path->addCell(c.touched);
        EXPECT_EQ(path->path, c.expected) << c.name;
        ASSERT_FALSE(tips.empty()) << c.name;
        // The list is not cleared between cases. For the touch on the tip this matters: the case
        // before ended at (0,1), so finding (1,0) here shows that an unchanged path still reports
        // its tip.
        EXPECT_EQ(tips.back(), c.expected.back()) << c.name;
    }
    EXPECT_FALSE(log.contains("PATH INVALID"));
    EXPECT_FALSE(log.contains("ASSERTION ERROR!"));
}

// The fill stops after a hundred steps at (100,0), and the touched cell is added regardless. That
// makes 1 + 100 + 1 = 102 cells with a hole between (100,0) and (150,0), logged once as invalid.
// The listener still hears a single tip.
TEST_F(RoadSortPathTest, AFarTouchFillsAHundredStepsThenAddsTheCellWithAGap) {
    RoadSortPath* path = makePath({{0, 0}});
    path->addCell({150, 0});
    ASSERT_EQ(path->path.size(), 102u);
    EXPECT_EQ(path->path[100], IntVec2(100, 0));
    EXPECT_EQ(path->path.back(), IntVec2(150, 0));
    EXPECT_EQ(log.count("PATH INVALID"), 1u);
    EXPECT_FALSE(path->isPathValid());
    EXPECT_EQ(tips, Cells{IntVec2(150, 0)});
}

TEST_F(RoadSortPathTest, OnABonusLevelOnlyTheLastThreeCellsRetrace) {
    const Cells loop{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    auto* level = engine::GameObject::create("Level")->addComponent<BonusLevel>();
    RoadSortPath* bonus = makePath(loop, &level->transform());
    // The limit is compared after a frame has run, when the path has picked it up from its level.
    engine.runFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(bonus->maxCellRetrace, 3);
    // The origin is the first of six cells, and the last three are (2,1), (1,1) and (0,1). It lies
    // outside them, so the touch is appended and the loop closes instead of being cut.
    bonus->addCell({0, 0});
    Cells closed = loop;
    closed.push_back({0, 0});
    EXPECT_EQ(bonus->path, closed);
    // Within the last three it still cuts back.
    bonus->addCell({1, 1});
    EXPECT_EQ(bonus->path, (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}}));
    // A far touch back along a straight road still retraces cell by cell.
    RoadSortPath* straight = makePath({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, &level->transform());
    engine.runFrames(1, 1.0f / 60.0f);
    ASSERT_EQ(straight->maxCellRetrace, 3);
    // The fill walks from (5,0) through (4,0), (3,0) and so on, and each of those steps is the
    // cell just behind the tip. The limit of three therefore does not stop the path from shrinking
    // to its origin.
    straight->addCell({0, 0});
    EXPECT_EQ(straight->path, Cells{IntVec2(0, 0)});

    auto* regularLevel = engine::GameObject::create("Regular")->addComponent<RoadSort::BoardLevel>();
    RoadSortPath* regular = makePath(loop, &regularLevel->transform());
    engine.runFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(regular->maxCellRetrace, 100);
    // A limit of 100 covers the whole six-cell loop, so the same touch cuts back to the origin.
    regular->addCell({0, 0});
    EXPECT_EQ(regular->path, Cells{IntVec2(0, 0)});
}

TEST_F(RoadSortPathTest, RevertRestoresTheSavedCopyOnce) {
    RoadSortPath* path = makePath({{0, 0}, {1, 0}});
    path->endPivot = {0.25f, -0.5f};
    path->saveState();
    path->addCell({3, 0});
    path->addCell({3, 1});
    path->endPivot = {0.0f, 0.0f};
    path->startPivot = {0.1f, 0.1f};
    // Drops the tips of the two added cells, so the check below counts just the call made by the
    // revert.
    tips.clear();
    path->revertSavedState();
    EXPECT_EQ(path->path, (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(path->endPivot, (engine::Vector2{0.25f, -0.5f}));
    // The start pivot was still zero when the state was saved, so the later change to 0.1 is
    // undone along with the cells.
    EXPECT_EQ(path->startPivot, (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(tips, Cells{IntVec2(1, 0)});
    EXPECT_FALSE(path->lastState.has_value());

    // The restored list is the path's own: growing it leaves nothing saved behind.
    path->saveState();
    // The saved state must be a copy: the path grows to three cells while the saved one keeps two.
    path->addCell({2, 0});
    EXPECT_EQ(path->lastState->size(), 2u);
    path->revertSavedState();
    path->addCell({1, 1});
    tips.clear();
    // The revert above used up the saved state, so this one changes nothing and tells no listener.
    // The cell (1,1) added in between stays.
    path->revertSavedState();
    EXPECT_EQ(path->path, (Cells{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(tips.empty());
}

// The normal is the next cell minus this one: (0,1) - (0,0) = (0,1), then (1,1) - (0,1) = (1,0).
// The last cell has no step out and a cell off the path has none either, so both give zero and a
// caller cannot tell them apart.
TEST_F(RoadSortPathTest, ForwardNormalIsTheStepOutOfTheFirstOccurrence) {
    RoadSortPath* path = makePath({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(path->getPathForwardNormalAtCell({0, 0}), IntVec2(0, 1));
    EXPECT_EQ(path->getPathForwardNormalAtCell({0, 1}), IntVec2(1, 0));
    EXPECT_EQ(path->getPathForwardNormalAtCell({1, 1}), IntVec2(0, 0));
    EXPECT_EQ(path->getPathForwardNormalAtCell({5, 5}), IntVec2(0, 0));
}

}  // namespace
