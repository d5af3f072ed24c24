/*
 * Runs the road layout generator from fixed seeds and checks its results in two ways. The first
 * fixture generates whole boards and passes them, with the generator's settings and recorded ends,
 * to the shared layout checker, or compares them with a second run. The second fixture writes
 * small grids by hand and calls the searches directly, checking the route and the grid they leave.
 * Both replace the shared random source and switch logging off, so both restore these in TearDown.
 */
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/RandomUtils.h"
#include "tests/game/roadsort/levels/NumberlinkLayoutChecker.h"

namespace {

using RoadSort::BoardLayoutDefinition;
using RoadSort::NumberlinkLevelGenerator;

// Holds one generator per test, left at its default settings until the test changes them.
class NumberlinkLevelGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Logging is a process-wide switch, so a test that counts messages has to turn it on again
        // itself, and TearDown turns it on for whatever runs next.
        engine::Log::setEnabled(false);
        generator = engine::GameObject::create("Generator")->addComponent<NumberlinkLevelGenerator>();
    }
    void TearDown() override {
        engine::Log::setEnabled(true);
        // The random source is shared as well; assigning a new one keeps a test's seed from
        // reaching later tests.
        RandomUtils::rand() = engine::Random();
    }

    // Reseeds before every generation, so a layout depends on the seed and the settings and not on
    // how many runs came before.
    BoardLayoutDefinition run(uint64_t seed) {
        RandomUtils::rand() = engine::Random(seed);
        return generator->generateLevel();
    }

    // Call this after run: placedEnds and placedColors describe the latest generated layout, and
    // the checker compares them with that layout path by path.
    RoadSortTesting::NumberlinkExpectations expectations() const {
        RoadSortTesting::NumberlinkExpectations x;
        x.width = generator->width;
        x.height = generator->height;
        x.numPairs = generator->numPairs;
        x.blockedCells = generator->blockedCells;
        x.requiredStart = generator->requireFirstColorCellStart;
        x.requiredEnd = generator->requireFirstColorCellEnd;
        x.startInCorner = generator->generateFirstColorCellStartAtEdge;
        x.endInCorner = generator->generateFirstColorCellEndAtEdge;
        x.placedEnds = generator->placedEnds;
        x.placedColors = generator->placedColors;
        return x;
    }

    engine::Engine engine;
    NumberlinkLevelGenerator* generator = nullptr;
};

// One board configuration for the seeded runs. An empty start or end leaves that end free, and
// corners applies to both ends of the first road.
struct RunSetup {
    std::string name;
    int width;
    int height;
    bool pedestrians;
    std::optional<IntVec2> start;
    std::optional<IntVec2> end;
    bool corners;
    std::vector<IntVec2> blocked;
};

TEST_F(NumberlinkLevelGeneratorTest, SeededRunsPassTheChecker) {
    const std::vector<RunSetup> setups{
        {"5x5", 5, 5, true, {}, {}, false, {}},
        {"5x5 plain", 5, 5, false, {}, {}, false, {}},
        {"6x8", 6, 8, true, {}, {}, false, {}},
        {"6x8 required", 6, 8, true, IntVec2{0, 0}, IntVec2{5, 7}, false, {}},
        {"8x8", 8, 8, true, {}, {}, false, {}},
        {"8x8 required adjacent", 8, 8, false, IntVec2{3, 3}, IntVec2{3, 4}, false, {}},
        {"8x8 corners", 8, 8, true, {}, {}, true, {}},
        // Edge cells a lengthened road would otherwise run into.
        {"6x8 blocked", 6, 8, true, {}, {}, false, {{0, 3}, {5, 4}, {2, 0}, {3, 7}, {2, 2}, {3, 5}}},
    };
    constexpr int kRunsPerSetup = 250;
    int pedestriansSeen = 0;
    for (const RunSetup& s : setups) {
        generator->width = s.width;
        generator->height = s.height;
        generator->generatePedestrians = s.pedestrians;
        generator->blockedCells = s.blocked;
        // The same generator serves every setup, so the ends and the corner flags are passed even
        // when unset; otherwise those of the previous setup would stay in force.
        generator->setRequiredFirstLineEndpoints(s.start, s.end);
        generator->setGeneratedFirstColorCellAtEdge(s.corners, s.corners);
        // Counts the runs in which colour 1 got a route. More than 225 of the 250 are required, so
        // a generator that often dropped the first road would fail even though the checker accepts
        // such layouts.
        int firstColorPlaced = 0;
        for (int seed = 0; seed < kRunsPerSetup; ++seed) {
            // Spreads the seeds out: run 0 uses 13, run 1 uses 7932. The loop number in the
            // failure text is enough to repeat a run.
            const BoardLayoutDefinition layout = run(uint64_t(seed) * 7919u + 13u);
            const std::string fault = RoadSortTesting::checkNumberlinkLayout(layout, expectations());
            ASSERT_EQ(fault, "") << s.name << " seed " << seed;
            ASSERT_FALSE(layout.paths.empty()) << s.name << " seed " << seed;
            if (!s.pedestrians) {
                ASSERT_TRUE(layout.pedestrians.empty()) << s.name;
            }
            pedestriansSeen += int(layout.pedestrians.size());
            if (!generator->placedColors.empty() && generator->placedColors[0] == 1) ++firstColorPlaced;
        }
        // Colour 1 fails only when its pedestrian detour walls off its end.
        EXPECT_GT(firstColorPlaced, kRunsPerSetup * 9 / 10) << s.name;
    }
    // Summed over all setups because a single layout may have no pedestrian. Without this the
    // checker's pedestrian rules could pass with nothing to look at.
    EXPECT_GT(pedestriansSeen, 0);
}

// A city's first board starts its first road in a corner and ends it at the cell that leads on to the
// next board, which may be a corner too: the road never starts where it must end.
TEST_F(NumberlinkLevelGeneratorTest, FirstRoadStartingInACornerNeverStartsAtItsRequiredEnd) {
    for (const bool pedestrians : {true, false}) {
        for (const IntVec2 corner : {IntVec2{0, 0}, IntVec2{5, 0}, IntVec2{0, 5}, IntVec2{5, 5}}) {
            generator->width = 6;
            generator->height = 6;
            generator->generatePedestrians = pedestrians;
            // Only the end is fixed. The start is left to the corner option set next, which has to
            // avoid the one corner already taken by the end.
            generator->setRequiredFirstLineEndpoints(std::nullopt, corner);
            generator->setGeneratedFirstColorCellAtEdge(true, false);
            int firstColorPlaced = 0;
            constexpr int kSeeds = 200;
            for (int seed = 0; seed < kSeeds; ++seed) {
                const BoardLayoutDefinition layout = run(uint64_t(seed) * 31u + 7u);
                const std::string where =
                    corner.toString() + (pedestrians ? " pedestrians" : "") + " seed " + std::to_string(seed);
                ASSERT_EQ(RoadSortTesting::checkNumberlinkLayout(layout, expectations()), "") << where;
                // When colour 1 finds no route, path 0 belongs to another colour and its ends say
                // nothing about the required cell. Such runs are skipped here and limited by the
                // count below.
                if (generator->placedColors.empty() || generator->placedColors[0] != 1) continue;
                ++firstColorPlaced;
                const std::vector<IntVec2>& first = layout.paths[0].cells;
                ASSERT_NE(first.front(), first.back()) << where;
                EXPECT_EQ(first.back(), corner) << where;
            }
            // More than 180 of the 200 seeds must place colour 1, for each corner with and without
            // pedestrians.
            EXPECT_GT(firstColorPlaced, kSeeds * 9 / 10) << corner.toString();
        }
    }
}

TEST_F(NumberlinkLevelGeneratorTest, RequiredEndsJoinPathZeroUnlengthenedEvenWhenAdjacent) {
    struct Case {
        IntVec2 start;
        IntVec2 end;
    };
    generator->width = 6;
    generator->height = 6;
    // With pedestrians off there is no detour to lengthen the first road or wall off its end, so a
    // route of the shortest length can be demanded for every seed.
    generator->generatePedestrians = false;
    // The first pair is 6 steps apart and must give 7 cells; the other two pairs are adjacent and
    // must give just 2.
    for (const Case& c : {Case{{1, 1}, {4, 4}}, Case{{2, 2}, {2, 3}}, Case{{0, 5}, {1, 5}}}) {
        generator->setRequiredFirstLineEndpoints(c.start, c.end);
        for (int seed = 0; seed < 20; ++seed) {
            const BoardLayoutDefinition layout = run(uint64_t(seed));
            ASSERT_FALSE(layout.paths.empty());
            const std::vector<IntVec2>& first = layout.paths[0].cells;
            EXPECT_EQ(first.front(), c.start);
            EXPECT_EQ(first.back(), c.end);
            // A shortest route: nothing lengthened it.
            const int distance = std::abs(c.start.x - c.end.x) + std::abs(c.start.y - c.end.y);
            EXPECT_EQ(int(first.size()), distance + 1) << c.start.toString() << " seed " << seed;
        }
    }
}

// A path needs two cells, so a single cell gives an empty layout that still reports its board
// size.
TEST_F(NumberlinkLevelGeneratorTest, OneCellBoardGivesNoPaths) {
    generator->width = 1;
    generator->height = 1;
    const BoardLayoutDefinition layout = run(3);
    EXPECT_TRUE(layout.paths.empty());
    EXPECT_TRUE(layout.pedestrians.empty());
    EXPECT_EQ(layout.boardSize, (IntVec2{1, 1}));
}

// Authored numbers out of range are reported once and bounded: a pair count past what a board can hold
// lays out what kMaxPairs lays out (it once looped for every pair asked, and overflowed with short paths),
// and a board larger than a board may be gets no paths and no grid.
TEST_F(NumberlinkLevelGeneratorTest, AuthoredNumbersOutOfRangeAreReportedAndBounded) {
    // SetUp turned logging off, but this test counts the messages.
    engine::Log::setEnabled(true);
    struct Case {
        const char* what;
        int width, height, numPairs;
        bool shortPaths;
        int sameAsPairs;  // the pair count whose layout it must give; -1: no paths
        const char* error;
    };
    // The limit is read from the generator for the layouts, while the first expected message
    // spells out 128, so changing the limit means changing that text too.
    const int max = NumberlinkLevelGenerator::kMaxPairs;
    const Case cases[] = {
        {"pairs 2^31-1", 6, 6, 2147483647, false, max, "numPairs 2147483647 is out of range (0 to 128)"},
        {"pairs 2^31-1, short paths", 6, 6, 2147483647, true, max, "numPairs 2147483647 is out of range"},
        {"pairs -5", 6, 6, -5, false, 0, "numPairs -5 is out of range"},
        {"17 wide", 17, 4, 4, false, -1, "a board of 17x4 cells is larger than 16 a side"},
        {"a billion a side", 1000000000, 1000000000, 4, false, -1, "larger than 16 a side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case covers both the reference run and the run under test.
        engine::LogCapture log;
        generator->width = c.width;
        generator->height = c.height;
        generator->allowShortPaths = c.shortPaths;
        std::vector<BoardLayoutDefinition::Path> expected;
        // The reference layout comes from a pair count inside the range, 0 or kMaxPairs, with the
        // same seed and board. The two oversized boards have no reference, so their expected paths
        // stay empty.
        if (c.sameAsPairs >= 0) {
            generator->numPairs = c.sameAsPairs;
            expected = run(9).paths;
        }
        generator->numPairs = c.numPairs;
        const BoardLayoutDefinition layout = run(9);
        // Exactly one message for the case: the reference run must add none, and the other run
        // must not repeat its own.
        EXPECT_EQ(log.count(c.error), 1u);
        ASSERT_EQ(layout.paths.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(layout.paths[i].cells, expected[i].cells);
        if (c.sameAsPairs < 0) {
            // An empty grid shows that the oversized board was turned down before any cells were
            // allocated for it; a billion a side would be 10^18 cells.
            EXPECT_TRUE(generator->grid.empty());
        }
        // A new generator brings back the default settings, so the size, pair count and short-path
        // option of one case do not leak into the next.
        generator = engine::GameObject::create("Generator")->addComponent<NumberlinkLevelGenerator>();
    }
}

TEST_F(NumberlinkLevelGeneratorTest, NoPedestriansWithoutACount) {
    // Only the count is changed here, so zero must be enough by itself to keep pedestrians off the
    // board.
    generator->pedestrianCount = 0;
    for (int seed = 0; seed < 20; ++seed)
        EXPECT_TRUE(run(uint64_t(seed)).pedestrians.empty());
}

TEST_F(NumberlinkLevelGeneratorTest, RequiredStartOffTheBoardPlacesNoFirstPathAndWritesNothingOutside) {
    // The start is outside the board while the end is inside it, so the pair cannot be joined and
    // other colours may still be laid out.
    generator->setRequiredFirstLineEndpoints(IntVec2{9, 9}, IntVec2{1, 1});
    const BoardLayoutDefinition layout = run(5);
    for (const BoardLayoutDefinition::Path& p : layout.paths)
        EXPECT_NE(p.cells.front(), (IntVec2{9, 9}));
    // 25 cells is the default 5x5 board. Stored row by row, (9, 9) would land at 9 * 5 + 9 = 54,
    // far past the end, so the grid must neither be written there nor grow.
    EXPECT_EQ(generator->grid.size(), 25u);
}

TEST_F(NumberlinkLevelGeneratorTest, SameSeedSameLayout) {
    const BoardLayoutDefinition a = run(42);
    // The second run starts with the grid and recorded ends of the first still in the generator,
    // so equal layouts also show that nothing carries over.
    const BoardLayoutDefinition b = run(42);
    ASSERT_EQ(a.paths.size(), b.paths.size());
    for (size_t i = 0; i < a.paths.size(); ++i)
        EXPECT_EQ(a.paths[i].cells, b.paths[i].cells);
}

// The searches generateLevel does not use, on a grid written row by row from the top ('.' free, a digit
// the colour holding the cell).
class NumberlinkSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEnabled(false);
        generator = engine::GameObject::create("Generator")->addComponent<NumberlinkLevelGenerator>();
    }
    void TearDown() override {
        engine::Log::setEnabled(true);
        RandomUtils::rand() = engine::Random();
    }
    // The first string is the top row, which is the highest y, hence the flipped row index. In a
    // 3x3 grid, "3.." as first string puts colour 3 at (0, 2), stored at index 6. All rows must be
    // as long as the first, and colours are limited to one digit.
    void setGrid(const std::vector<std::string>& rows) {
        generator->height = int(rows.size());
        generator->width = int(rows.front().size());
        generator->grid.assign(size_t(generator->width) * size_t(generator->height), 0);
        for (int y = 0; y < generator->height; ++y)
            for (int x = 0; x < generator->width; ++x) {
                const char c = rows[size_t(generator->height - 1 - y)][size_t(x)];
                generator->grid[size_t(y * generator->width + x)] = c == '.' ? 0 : c - '0';
            }
    }
    // A path of orthogonal single steps from `from` to `to` over cells that were free (or the start), none
    // of them `avoid`, each now holding `color`.
    void expectRoute(const std::vector<IntVec2>& path, IntVec2 from, IntVec2 to, int color,
                     const std::vector<int>& gridBefore, const std::vector<IntVec2>& avoid = {}) {
        // A failure here leaves only this helper, not the test that called it; it keeps front and
        // back from being read on an empty path.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), from);
        EXPECT_EQ(path.back(), to);
        for (size_t i = 0; i < path.size(); ++i) {
            const IntVec2 c = path[i];
            EXPECT_EQ(generator->gridAt(c), color) << c.toString();
            EXPECT_TRUE(std::find(avoid.begin(), avoid.end(), c) == avoid.end()) << c.toString();
            // The start is excused from the free-cell check because it may already hold the
            // colour, and it has no earlier cell to compare with.
            if (i > 0) {
                EXPECT_EQ(gridBefore[size_t(c.y * generator->width + c.x)], 0) << c.toString();
                EXPECT_EQ(std::abs(c.x - path[i - 1].x) + std::abs(c.y - path[i - 1].y), 1) << c.toString();
                // Searching only the part before index i finds an earlier visit to the same cell
                // without matching the cell itself.
                EXPECT_TRUE(std::find(path.begin(), path.begin() + long(i), c) == path.begin() + long(i))
                    << "entered twice: " << c.toString();
            }
        }
    }

    engine::Engine engine;
    NumberlinkLevelGenerator* generator = nullptr;
};

TEST_F(NumberlinkSearchTest, DepthFirstTriesUpDownLeftRightAndColoursOnlyItsPath) {
    setGrid({"...", "...", "..."});
    std::vector<IntVec2> path;
    ASSERT_TRUE(generator->dfs({0, 0}, {2, 0}, 5, path));
    // Up means larger y. From (0, 0) the search climbs to (0, 2), where only right is open, then
    // goes down at once from (1, 2) to (1, 0), since down is tried before right, and at last steps
    // right to the target. It never backs out of a cell, so the right column above the target
    // stays free.
    const std::vector<IntVec2> expected{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}};
    EXPECT_EQ(path, expected);
    EXPECT_EQ(generator->gridAt({2, 1}), 0);
    EXPECT_EQ(generator->gridAt({2, 2}), 0);
    EXPECT_FALSE(generator->hasAdjacentSameColor({2, 2}, 6));
    EXPECT_TRUE(generator->hasAdjacentSameColor({2, 2}, 5)) << "(1, 2) and (1, 1) are beside it";
}

TEST_F(NumberlinkSearchTest, DepthFirstFailsWithoutAWayAndLeavesTheGridAsItWas) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        IntVec2 from;
        IntVec2 to;
        bool found;
        size_t cells;
    };
    // The found case with 7 cells is the route of the test above, with the start already coloured.
    // In the last case both neighbours of the start, (0, 1) and (1, 0), are held, so the search
    // has nowhere to go.
    const Case cases[] = {
        {"a wall between", {".1.", ".1.", ".1."}, {0, 0}, {2, 0}, false, 0},
        {"start held by another colour", {"...", "...", "2.."}, {0, 0}, {2, 0}, false, 0},
        {"start already of the colour", {"...", "...", "5.."}, {0, 0}, {2, 0}, true, 7},
        {"target held", {"...", "...", "..2"}, {0, 0}, {2, 0}, false, 0},
        {"target off the board", {"...", "...", "..."}, {0, 0}, {3, 0}, false, 0},
        {"start is the target", {"...", "...", "..."}, {1, 1}, {1, 1}, true, 1},
        {"walled in on a wide board", {".......", "1......", ".1....."}, {0, 0}, {6, 2}, false, 0},
    };
    for (const Case& c : cases) {
        setGrid(c.rows);
        const std::vector<int> before = generator->grid;
        // The path goes in with a stale cell, so the expected sizes also show that the search
        // clears it, on failure as well as on success.
        std::vector<IntVec2> path{{9, 9}};
        EXPECT_EQ(generator->dfs(c.from, c.to, 5, path), c.found) << c.name;
        EXPECT_EQ(path.size(), c.cells) << c.name;
        if (!c.found) {
            // A failed search must take back all its colouring, the start cell included, or later
            // searches would find cells held by a road that does not exist.
            EXPECT_EQ(generator->grid, before) << c.name;
        }
    }
    // The width and height of the last case remain, so the empty grid no longer matches the board
    // and the search must refuse before indexing it.
    generator->grid.clear();
    std::vector<IntVec2> path;
    EXPECT_FALSE(generator->dfs({0, 0}, {1, 0}, 5, path)) << "no grid of the board's size";
}

TEST_F(NumberlinkSearchTest, TheMinimumLengthSearchGoesRoundAndSkipsDisallowedCells) {
    std::vector<IntVec2> path;
    setGrid({"..", ".."});
    // The 3 is the colour, not the length; the minimum is built into the search. A route of two
    // cells is refused, and adjacent ends can only be joined by an even number of cells, so four
    // is the shortest way round.
    ASSERT_TRUE(generator->dfsWithMinLength({0, 0}, {1, 0}, 3, {}, path));
    const std::vector<IntVec2> around{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(path, around) << "the direct step is too short";

    setGrid({"..", ".."});
    // Disallowing (0, 1) closes the way round and leaves the direct step, which is too short. The
    // path still holds the earlier route when passed in, so the next check shows it being emptied.
    EXPECT_FALSE(generator->dfsWithMinLength({0, 0}, {1, 0}, 3, {{0, 1}}, path));
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(generator->grid, std::vector<int>(4, 0));
    setGrid({".."});
    EXPECT_FALSE(generator->dfsWithMinLength({0, 0}, {1, 0}, 3, {}, path)) << "only the direct step";
    EXPECT_FALSE(generator->dfsWithMinLength({0, 0}, {0, 0}, 3, {}, path)) << "one cell";

    // With (1, 1) held and (2, 1) disallowed, the target can only be entered from (2, 0), and that
    // only from (3, 0). The road has to go up, across and down the right side, at least 10 cells.
    const std::vector<IntVec2> disallowed{{2, 1}, {0, 3}};
    for (uint64_t seed = 0; seed < 12; ++seed) {
        // The route may differ from seed to seed, so its properties are checked and not a fixed
        // list of cells.
        RandomUtils::rand() = engine::Random(seed);
        setGrid({"....", "....", ".1..", "...."});
        const std::vector<int> before = generator->grid;
        ASSERT_TRUE(generator->dfsWithMinLength({0, 0}, {1, 0}, 4, disallowed, path)) << "seed " << seed;
        EXPECT_GT(path.size(), 2u) << "seed " << seed;
        expectRoute(path, {0, 0}, {1, 0}, 4, before, disallowed);
    }
}

TEST_F(NumberlinkSearchTest, AdjacencyCountsTheEightNeighboursOnTheBoardOnly) {
    // Colour 3 sits at (0, 2), the top left cell, and every expected answer below follows from the
    // distance to it.
    setGrid({"3..", "...", "..."});
    const std::pair<IntVec2, bool> cases[] = {
        {{1, 1}, true},   // diagonal
        {{0, 1}, true},   // below
        {{1, 2}, true},   // beside
        {{0, 2}, false},  // its own cell does not count
        {{2, 2}, false},  // two columns away
        {{0, 0}, false},  // two rows away
        {{-1, 3}, true},  // off the board, diagonal to it
    };
    // The off-board cell (-1, 3) has just one neighbour on the board, (0, 2). The others must be
    // skipped without reading outside the grid.
    for (const auto& [cell, adjacent] : cases)
        EXPECT_EQ(generator->hasAdjacentSameColor(cell, 3), adjacent) << cell.toString();
}

TEST_F(NumberlinkSearchTest, TheGridIsFullWhenNoCellIsFreeAndTryExpandChangesNothing) {
    // The one free cell is (1, 0), at the right of the bottom row.
    setGrid({"12", "3."});
    EXPECT_FALSE(generator->isGridFull());
    setGrid({"12", "34"});
    EXPECT_TRUE(generator->isGridFull());
    EXPECT_TRUE(generator->isInBounds({1, 1}));
    EXPECT_FALSE(generator->isInBounds({2, 0}));

    RandomUtils::rand() = engine::Random(7);
    // setGrid left a 2x2 board behind, so the size is set again before generating.
    generator->width = 5;
    generator->height = 5;
    const BoardLayoutDefinition layout = generator->generateLevel();
    const std::vector<int> grid = generator->grid;
    // tryExpand works on a copy, so the original stays available for comparing the paths, just as
    // the saved grid does for the cells.
    BoardLayoutDefinition copy = layout;
    generator->tryExpand(copy);
    EXPECT_EQ(generator->grid, grid);
    ASSERT_EQ(copy.paths.size(), layout.paths.size());
    for (size_t i = 0; i < layout.paths.size(); ++i)
        EXPECT_EQ(copy.paths[i].cells, layout.paths[i].cells);
}

// The distance is the sum of both offsets and the limit itself is allowed: (0, 0) to (1, 2) gives
// 3 and passes, (0, 0) to (1, 1) gives 2 and fails against 3. The function is static, so no engine
// or generator is set up.
TEST(NumberlinkDistanceTest, PathAllowedFromTheMinimumManhattanDistance) {
    EXPECT_TRUE(NumberlinkLevelGenerator::isPathAllowed({0, 0}, {1, 2}, 3));
    EXPECT_FALSE(NumberlinkLevelGenerator::isPathAllowed({0, 0}, {1, 1}, 3));
    EXPECT_TRUE(NumberlinkLevelGenerator::isPathAllowed({2, 2}, {2, 0}, 2));
}

}  // namespace
