// Building one board from a layout: the objects of roads and bus stops, the lengthening of ends that touch
// the board's border, gradual generation, and a level without a board.
#include "game/roadsort/levels/RoadLevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::BoardLayoutDefinition;
using RoadSort::DrawablePath;
using RoadSort::DrawablePathGroup;
using RoadSort::RoadLevelGenerator;

// Fills in the cells alone, so the other fields of the path keep their defaults. Cells are in
// board coordinates, where (0, 0) is the board's corner and not the grid's.
BoardLayoutDefinition::Path road(std::vector<IntVec2> cells) {
    BoardLayoutDefinition::Path p;
    p.cells = std::move(cells);
    return p;
}

// Holds a level object with the generator on a child object. The tests that need a board call
// makeBoard(), and the one that checks for a missing board leaves it out.
class RoadLevelGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        engine::GameObject* root = engine::GameObject::create("Level");
        level = root->addComponent<RoadSort::RoadSortLevel>();
        generator = engine::GameObject::create("LevelGenerator", &root->transform())
                        ->addComponent<RoadLevelGenerator>();
    }

    // A 5 x 5 board `padding` cells from every border of its segment.
    RoadSort::RoadSortBoard* makeBoard(int padding) {
        auto* boards = engine::GameObject::create("Boards", &level->transform())
                           ->addComponent<RoadSort::RoadBoardGenerator>();
        // With padding 2 the grid is 9 x 9 and the board takes grid cells 2 to 6 both ways. Board
        // cell (0, 1) is then grid cell (2, 3), which is the shift behind the grid coordinates
        // expected in the tests below.
        boards->gridSize = {5 + 2 * padding, 5 + 2 * padding};
        boards->boardSize = {5, 5};
        boards->boardOffset = {padding, padding};
        RoadSort::RoadSortBoard* board = boards->generateBoard(boards->generateGrid());
        // The segment spans the whole grid, so a road end on the board's border has exactly
        // `padding` cells to grow into. With padding 3, column 0 can grow to -3 and column 4 to 7.
        board->segmentOnGrid = {0, 0, 5 + 2 * padding, 5 + 2 * padding};
        board->forceInitialize();
        // Hands the board over directly. The developer generation test empties this field again to
        // make the generator come by the board through the level.
        generator->board = board;
        return board;
    }

    // Names come in child order, so comparing the result with a list checks the order in which the
    // children stand as well as their presence.
    static std::vector<std::string> childNames(const engine::GameObject& object) {
        std::vector<std::string> names;
        for (const engine::Transform* c : object.transform().children())
            names.push_back(c->gameObject().name());
        return names;
    }

    // Declared before the engine, so capturing starts before the engine is built and ends after it
    // is torn down.
    engine::LogCapture log;
    engine::Engine engine;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadLevelGenerator* generator = nullptr;
};

TEST_F(RoadLevelGeneratorTest, LengtheningReachesTheSegmentBorderOrStopsAtTheLimit) {
    // Padding 3 sets the border that the cases without a limit must stop at.
    makeBoard(3);
    struct Case {
        const char* name;
        std::vector<IntVec2> cells;
        bool horizontal;
        bool vertical;
        int maxPadding;
        std::vector<IntVec2> expected;
    };
    // Cells below 0 lie outside the board, in the padding. With no limit, a start at (0, 2) gains
    // -1, -2 and -3. With limit 2 it stops at -2 although the segment has one more cell. The
    // corner (0, 0) could grow either way, and the road's first step decides: a step to (0, 1)
    // sends the growth down, a step to (1, 0) sends it left.
    const std::vector<Case> cases{
        {"column-0 start, horizontal only",
         {{0, 2}, {1, 2}},
         true,
         false,
         RoadLevelGenerator::kNoLimit,
         {{-3, 2}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}}},
        {"both ways stop at the limit", {{0, 2}, {1, 2}}, true, true, 2, {{-2, 2}, {-1, 2}, {0, 2}, {1, 2}}},
        {"a vertical first step grows vertically first",
         {{0, 0}, {0, 1}},
         true,
         true,
         3,
         {{0, -3}, {0, -2}, {0, -1}, {0, 0}, {0, 1}}},
        {"a horizontal first step grows horizontally first",
         {{0, 0}, {1, 0}},
         true,
         true,
         3,
         {{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
        {"an inner start stays", {{2, 2}, {3, 2}}, true, true, 3, {{2, 2}, {3, 2}}},
        // The path already left the board through the cell the growth would take.
        {"a held cell stops horizontal growth",
         {{0, 2}, {-1, 2}, {-1, 3}, {0, 3}},
         true,
         false,
         RoadLevelGenerator::kNoLimit,
         {{0, 2}, {-1, 2}, {-1, 3}, {0, 3}}},
        {"a held cell stops vertical growth",
         {{2, 0}, {2, -1}, {3, -1}, {3, 0}},
         false,
         true,
         RoadLevelGenerator::kNoLimit,
         {{2, 0}, {2, -1}, {3, -1}, {3, 0}}},
    };
    for (const Case& c : cases) {
        BoardLayoutDefinition::Path p = road(c.cells);
        // With both directions allowed, the path function picks the axis itself. With one allowed,
        // the function for that axis is called on the bare cell list. The `true` passed in all
        // three calls selects the start of the road.
        if (c.horizontal && c.vertical)
            generator->tryExtendPath(p, true, c.maxPadding);
        else if (c.horizontal)
            generator->tryExtendHorizontally(p.cells, true, c.maxPadding);
        else
            generator->tryExtendVertically(p.cells, true, c.maxPadding);
        EXPECT_EQ(p.cells, c.expected) << c.name;
        // Inserting a cell that is already in the set reports false, so a road that crosses itself
        // after growing fails with the repeated cell named.
        std::set<std::pair<int, int>> seen;
        for (IntVec2 cell : p.cells)
            EXPECT_TRUE(seen.insert({cell.x, cell.y}).second)
                << c.name << ": " << cell.toString() << " twice";
    }
    // The far side grows by the end padding.
    BoardLayoutDefinition::Path east = road({{3, 4}, {4, 4}});
    // `false` selects the end of the road. It stands in column 4, the last one of the board, so
    // the three padding cells 5, 6 and 7 are added at the back and the call reports that it grew.
    EXPECT_TRUE(generator->tryExtendHorizontally(east.cells, false, RoadLevelGenerator::kNoLimit));
    EXPECT_EQ(east.cells.back(), IntVec2(7, 4));
    // A single cell has no first step to take a direction from, and the expected answer for it is
    // vertical.
    EXPECT_TRUE(RoadLevelGenerator::isMoreNaturalToMoveVerticallyFirst(road({{1, 1}}), true));
}

TEST_F(RoadLevelGeneratorTest, EveryRoadGetsFourPartsASpawnerItsVisualsAGoalAndItsColour) {
    RoadSort::RoadSortBoard* board = makeBoard(2);
    BoardLayoutDefinition layout;
    layout.boardSize = {5, 5};
    // Road 0 touches the border only with its start and road 1 only with its end, so lengthening
    // is seen once at either side while the other end stays inside the board.
    layout.paths = {road({{0, 1}, {1, 1}, {2, 1}, {3, 1}}), road({{2, 3}, {3, 3}, {4, 3}})};
    BoardLayoutDefinition::Pedestrian waiting;
    waiting.path = road({{1, 2}});
    // An index into the layout's roads: the cars of road 0 pick this pedestrian up.
    waiting.pickUpPathIndex = 0;
    layout.pedestrians = {waiting};
    // Colours go to roads by position, so road 0 is expected in blue and road 1 in red.
    generator->colorPalette = {Common::ColorType::Blue, Common::ColorType::Red};
    const auto meta = generator->generate(&layout, false);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(board->goalManager.get(), generator->goalManager.get());
    ASSERT_EQ(meta->pathGroups.size(), 2u);
    EXPECT_EQ(meta->layout.paths[0].cells, layout.paths[0].cells) << "the input is kept as it was";

    // Road 0 starts in column 0: its start part holds the lengthened cells up to the layout's start.
    auto* group = dynamic_cast<DrawablePathGroup*>(meta->pathGroups[0].get());
    // The four parts are start, middle start, middle end and end, in that order.
    ASSERT_EQ(group->drawablePaths.size(), 4u);
    // The layout's start (0, 1) is grid cell (2, 3), and growing by the padding of 2 adds (1, 3)
    // and (0, 3) before it. The start part runs from the border inwards and includes the layout's
    // own start cell.
    EXPECT_EQ(group->drawablePaths[0]->cells(), (std::vector<IntVec2>{{0, 3}, {1, 3}, {2, 3}}));
    // The middle start part begins on the start part's last cell, so the two share (2, 3). It
    // takes touches, while the end part checked below does not.
    EXPECT_EQ(group->drawablePaths[1]->cells(), (std::vector<IntVec2>{{2, 3}}));
    EXPECT_TRUE(group->drawablePaths[1]->registerTouch);
    // The layout's end (3, 1) is grid cell (5, 3). It is inside the board and does not grow, so
    // the middle end and end parts both hold just this cell.
    EXPECT_EQ(group->drawablePaths[2]->cells(), (std::vector<IntVec2>{{5, 3}}));
    EXPECT_EQ(group->drawablePaths[3]->cells(), (std::vector<IntVec2>{{5, 3}}));
    EXPECT_FALSE(group->drawablePaths[3]->registerTouch);
    EXPECT_EQ(group->solutionPath, meta->solutionPaths[0]);
    // The group's parent is the container of the whole road, so its children are the parts
    // followed by the objects built around them.
    EXPECT_EQ(childNames(group->gameObject().transform().parent()->gameObject()),
              (std::vector<std::string>{"DrawablePath-Start", "DrawablePath-MidStart", "DrawablePath-MidEnd",
                                        "DrawablePath-End", "Group", "PathVisualizer", "PathAgentSpawner"}));
    // Road 1 ends in the last column and grows to the segment's right border.
    EXPECT_EQ(meta->solutionPaths[1].back(), IntVec2(8, 5));

    // The lists in the record run in parallel: entry i of the spawners, swallowers, visualizers
    // and goals belongs to road i. The casts give null when an entry has a different type, which
    // the checks right after them catch.
    for (size_t i = 0; i < 2; ++i) {
        auto* spawner = dynamic_cast<RoadSort::CarSpawner*>(meta->agentSpawners[i].get());
        ASSERT_NE(spawner, nullptr);
        EXPECT_NE(dynamic_cast<RoadSort::CarSwallower*>(spawner->swallower.get()), nullptr);
        EXPECT_EQ(spawner->swallower.get(), meta->agentSwallowers[i].get());
        auto* cars = dynamic_cast<RoadSort::CarVisualizer*>(meta->agentVisualizers[i].get());
        ASSERT_NE(cars, nullptr);
        EXPECT_EQ(cars->color, generator->colorPalette[i]);
        EXPECT_EQ(cars->spawner.get(), spawner);
        auto* roadView = dynamic_cast<RoadSort::PathVisualizer*>(meta->pathVisualizers[i].get());
        ASSERT_NE(roadView, nullptr);
        EXPECT_EQ(roadView->colorType, generator->colorPalette[i]);
        EXPECT_EQ(spawner->pathGoal.get(), meta->pathGoals[i].get());
    }
    // Road 0 picks the pedestrian up: its goal is the pick-up goal.
    EXPECT_NE(dynamic_cast<RoadSort::PickingUpPedestriansGoal*>(meta->pathGoals[0].get()), nullptr);
    // Road 1 has no pedestrian, so connecting its group is the whole goal.
    EXPECT_NE(dynamic_cast<RoadSort::ConnectGroupGoal*>(meta->pathGoals[1].get()), nullptr);
    ASSERT_EQ(meta->pedestrians.size(), 1u);
    const auto& stop = meta->pedestrians[0];
    EXPECT_EQ(stop.barriers.size(), 1u) << "a one-cell line has a single barrier";
    auto* pickUp = dynamic_cast<RoadSort::PedestrianCarPickupSwallower*>(stop.swallower.get());
    ASSERT_NE(pickUp, nullptr);
    // The pick-up must be tied to the spawner of the road named by the pedestrian's index, here
    // road 0.
    EXPECT_EQ(pickUp->carSpawner.get(), meta->agentSpawners[0].get());
    EXPECT_EQ(pickUp->pickUpCells.size(), 4u);
    EXPECT_NE(meta->roadPedestrianPickUpHint.get(), nullptr);
    EXPECT_NE(meta->collectibleSpawner.get(), nullptr);
}

// A pedestrian whose road has no spawner is left out of the record, yet the container made for its
// path stays, holding one object without a drawable path on it.
TEST_F(RoadLevelGeneratorTest, APedestrianOfARoadWithoutCarsLeavesAnEmptyPath) {
    makeBoard(2);
    BoardLayoutDefinition layout;
    layout.boardSize = {5, 5};
    layout.paths = {road({{0, 1}, {1, 1}})};
    BoardLayoutDefinition::Pedestrian waiting;
    waiting.path = road({{3, 3}});
    // The layout has one road, so index 4 matches none of the spawners.
    waiting.pickUpPathIndex = 4;
    layout.pedestrians = {waiting};
    const auto meta = generator->generate(&layout, false);
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->pedestrians.empty());
    const engine::GameObject* last = meta->containers.back().get();
    // Containers are searched in the order they were recorded, so the first \"Path\" is the road's
    // and the second the pedestrian's.
    std::vector<const engine::GameObject*> paths;
    for (const auto& container : meta->containers)
        if (container && container->name() == "Path") paths.push_back(container.get());
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(childNames(*paths[1]), std::vector<std::string>{"DrawablePath-Pedestrians"});
    EXPECT_EQ(paths[1]->transform().children()[0]->gameObject().getComponent<DrawablePath>(), nullptr);
    (void)last;
}

TEST_F(RoadLevelGeneratorTest, DeveloperGenerationFillsTheLevelsBoardWithALayoutOfItsSize) {
    RoadSort::RoadSortBoard* board = makeBoard(2);
    // With the field emptied, the generator has to find the board on its own, and the checks at
    // the end confirm that it built on this same one.
    generator->board = {};
    auto* numberlink = generator->gameObject().addComponent<RoadSort::NumberlinkLevelGenerator>();
    generator->numberlink = numberlink;
    // Set beforehand so that the check further down shows generation clearing it, and does not
    // merely see a default value.
    board->completed = true;
    const auto meta = generator->generateOnExistingBoard(false);
    ASSERT_NE(meta, nullptr);
    // The Numberlink generator takes its size from the board, so the layout it makes fits the 5 x
    // 5 cells that are there.
    EXPECT_EQ(IntVec2(numberlink->width, numberlink->height), IntVec2(5, 5));
    EXPECT_EQ(meta->layout.boardSize, IntVec2(5, 5));
    EXPECT_FALSE(meta->pathGroups.empty());
    EXPECT_FALSE(board->completed);
    EXPECT_EQ(board->levelMeta, meta);
    EXPECT_EQ(level->board.get(), board);
}

// Besides the null result, the level must be left as it was: no road parts, no record on the
// generator and no \"Goals\" container among the level's children.
TEST_F(RoadLevelGeneratorTest, WithoutABoardNothingIsBuilt) {
    BoardLayoutDefinition layout;
    layout.boardSize = {5, 5};
    layout.paths = {road({{0, 1}, {1, 1}})};
    EXPECT_EQ(generator->generate(&layout, false), nullptr);
    EXPECT_TRUE(log.contains("Skipping level generation. Cannot find board on scene."));
    EXPECT_EQ(level->getComponentInChildren<DrawablePath>(true), nullptr);
    EXPECT_EQ(generator->levelMeta, nullptr);
    for (const engine::Transform* c : level->transform().children())
        EXPECT_NE(c->gameObject().name(), "Goals");
}

TEST_F(RoadLevelGeneratorTest, GradualModeBuildsRoadZeroAndTheIteratorAddsTheRestClearingDrawnRoads) {
    RoadSort::RoadSortBoard* board = makeBoard(2);
    BoardLayoutDefinition layout;
    layout.boardSize = {5, 5};
    // Road 1 starts at (3, 1), which is grid cell (5, 3). Road 0 is later drawn through that cell,
    // so adding road 1 has something to clear.
    layout.paths = {road({{1, 1}, {1, 2}, {1, 3}}), road({{3, 1}, {3, 2}, {3, 3}}), road({{4, 1}, {4, 2}})};
    BoardLayoutDefinition::Pedestrian waiting;
    waiting.path = road({{2, 4}});
    waiting.pickUpPathIndex = 0;
    layout.pedestrians = {waiting};
    const auto meta = generator->generate(&layout, true);
    ASSERT_NE(meta, nullptr);
    // Only road 0 exists so far, and the pedestrian waits too although its road is already built.
    EXPECT_EQ(meta->pathGroups.size(), 1u);
    EXPECT_TRUE(meta->pedestrians.empty());
    auto* iterator = dynamic_cast<RoadSort::LevelGenerationIterator*>(board->generationIterator.get());
    ASSERT_NE(iterator, nullptr);
    // The index names the next road to add, so with three roads in the layout two remain.
    EXPECT_EQ(iterator->roadIndex, 1);
    EXPECT_EQ(iterator->getRemainingRoadCount(), 2);
    EXPECT_EQ(iterator->getRemainingPedestrianCount(), 1);

    // The player drew road 0 across the cells road 1 will take (its parts are joined once the group has
    // wired them, a frame after it starts).
    auto* group = dynamic_cast<DrawablePathGroup*>(meta->pathGroups[0].get());
    group->forceInitialize();
    engine.runFrames(2, 1.0f / 60.0f);
    // Part 1 is the touchable middle start part, which begins at grid cell (3, 3). Adding the next
    // two cells gives (3, 3), (4, 3), (5, 3).
    DrawablePath* drawn = group->drawablePaths[1].get();
    for (IntVec2 cell : {IntVec2{4, 3}, IntVec2{5, 3}})
        drawn->addCell(cell);
    // Connected after the first road was built, so the count covers only what adding roads causes.
    int redraws = 0;
    dynamic_cast<RoadSort::CellVisualizer*>(meta->boardCellVisualizer.get())
        ->redrawRequested.connect([&redraws] { ++redraws; });
    iterator->handleAddRoad();
    EXPECT_EQ(meta->pathGroups.size(), 2u);
    // Road 1 claims (5, 3), so the drawn line loses that cell and keeps the two before it.
    EXPECT_EQ(drawn->cells(), (std::vector<IntVec2>{{3, 3}, {4, 3}}))
        << "cut back before road 1's first cell";
    EXPECT_EQ(redraws, 1);
    iterator->handleAddRoad();
    iterator->handleAddRoad();  // none left: nothing happens
    EXPECT_EQ(meta->pathGroups.size(), 3u);
    EXPECT_EQ(iterator->getRemainingRoadCount(), 0);
    // Pedestrians are counted apart from roads, so this one can still be added after the roads
    // have run out.
    iterator->handleAddPedestrian();
    EXPECT_EQ(meta->pedestrians.size(), 1u);
    EXPECT_EQ(iterator->getRemainingPedestrianCount(), 0);
}

}  // namespace
