#include "game/roadsort/levels/NumberlinkLevelGenerator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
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

class NumberlinkLevelGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEnabled(false);
        generator = engine::GameObject::create("Generator")->addComponent<NumberlinkLevelGenerator>();
    }
    void TearDown() override {
        engine::Log::setEnabled(true);
        RandomUtils::rand() = engine::Random();
    }

    BoardLayoutDefinition run(uint64_t seed) {
        RandomUtils::rand() = engine::Random(seed);
        return generator->generateLevel();
    }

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
        generator->setRequiredFirstLineEndpoints(s.start, s.end);
        generator->setGeneratedFirstColorCellAtEdge(s.corners, s.corners);
        int firstColorPlaced = 0;
        for (int seed = 0; seed < kRunsPerSetup; ++seed) {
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
    EXPECT_GT(pedestriansSeen, 0);
}

TEST_F(NumberlinkLevelGeneratorTest, RequiredEndsJoinPathZeroUnlengthenedEvenWhenAdjacent) {
    struct Case {
        IntVec2 start;
        IntVec2 end;
    };
    generator->width = 6;
    generator->height = 6;
    generator->generatePedestrians = false;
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

TEST_F(NumberlinkLevelGeneratorTest, OneCellBoardGivesNoPaths) {
    generator->width = 1;
    generator->height = 1;
    const BoardLayoutDefinition layout = run(3);
    EXPECT_TRUE(layout.paths.empty());
    EXPECT_TRUE(layout.pedestrians.empty());
    EXPECT_EQ(layout.boardSize, (IntVec2{1, 1}));
}

TEST_F(NumberlinkLevelGeneratorTest, NoPedestriansWithoutACount) {
    generator->pedestrianCount = 0;
    for (int seed = 0; seed < 20; ++seed)
        EXPECT_TRUE(run(uint64_t(seed)).pedestrians.empty());
}

TEST_F(NumberlinkLevelGeneratorTest, RequiredStartOffTheBoardPlacesNoFirstPathAndWritesNothingOutside) {
    generator->setRequiredFirstLineEndpoints(IntVec2{9, 9}, IntVec2{1, 1});
    const BoardLayoutDefinition layout = run(5);
    for (const BoardLayoutDefinition::Path& p : layout.paths)
        EXPECT_NE(p.cells.front(), (IntVec2{9, 9}));
    EXPECT_EQ(generator->grid.size(), 25u);
}

TEST_F(NumberlinkLevelGeneratorTest, SameSeedSameLayout) {
    const BoardLayoutDefinition a = run(42);
    const BoardLayoutDefinition b = run(42);
    ASSERT_EQ(a.paths.size(), b.paths.size());
    for (size_t i = 0; i < a.paths.size(); ++i)
        EXPECT_EQ(a.paths[i].cells, b.paths[i].cells);
}

TEST(NumberlinkDistanceTest, PathAllowedFromTheMinimumManhattanDistance) {
    EXPECT_TRUE(NumberlinkLevelGenerator::isPathAllowed({0, 0}, {1, 2}, 3));
    EXPECT_FALSE(NumberlinkLevelGenerator::isPathAllowed({0, 0}, {1, 1}, 3));
    EXPECT_TRUE(NumberlinkLevelGenerator::isPathAllowed({2, 2}, {2, 0}, 2));
}

}  // namespace
