// The road-sorting test boards: the shipped records, the layout a template lays out when its copy enters
// its life cycle (what the generation record lists, the goals, the views), and the records it refuses.
#include "game/roadsort/levels/RoadSortTestBoards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/LevelDefinition.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "tests/game/roadsort/levels/NumberlinkLayoutChecker.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::BoardLayoutDefinition;
using Cells = std::vector<IntVec2>;

// One frame at 60 frames per second, so 60 * 3 frames of this step make 3 s of game time.
constexpr float kStep = 1.0f / 60.0f;
// Records are numbered from 1 up to and including this value. A further record is not checked
// until the number is raised.
constexpr int kShippedBoards = 8;

TEST(RoadSortTestBoardsTest, TheShippedRecordsAreSolvableBoardsOfTheAskedSizes) {
    engine::LogCapture log;
    engine::Engine engine;
    bool anyPickUp = false;
    for (int n = 1; n <= kShippedBoards; ++n) {
        const std::string path = RoadSort::testBoardRecordPath(n);
        auto* record = engine::Resources::load<RoadSort::RoadLevelDefinition>(path);
        ASSERT_NE(record, nullptr) << path;
        const BoardLayoutDefinition& layout = record->layout;
        // The size and the road ends are taken from the record itself, so the checker judges
        // whether the layout agrees with itself as a solved puzzle. Whether the size is one that
        // was asked for is checked separately below.
        RoadSortTesting::NumberlinkExpectations x;
        x.width = layout.boardSize.x;
        x.height = layout.boardSize.y;
        // front() and back() are undefined on an empty vector, so a road without cells adds no
        // ends here and is left for the checker to judge.
        for (const auto& p : layout.paths)
            if (!p.cells.empty()) x.placedEnds.push_back({p.cells.front(), p.cells.back()});
        EXPECT_EQ(RoadSortTesting::checkNumberlinkLayout(layout, x), "") << path;
        EXPECT_GE(layout.boardSize.x, 4) << path;
        EXPECT_LE(layout.boardSize.x, 8) << path;
        EXPECT_EQ(layout.boardSize.x, layout.boardSize.y) << path;
        EXPECT_GE(layout.paths.size(), 2u) << path;
        EXPECT_LE(layout.paths.size(), 6u) << path;
        // Gathered over all boards and checked after the loop, because a single board with
        // pedestrians is enough.
        anyPickUp = anyPickUp || !layout.pedestrians.empty();
    }
    EXPECT_TRUE(anyPickUp) << "one board has a pedestrian pick-up road";
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

// Board 3: 5 x 5, road 1 along the bottom row picks up the pedestrians of the walkway (2,2)-(2,1).
class TestBoardLevelTest : public ::testing::Test {
  protected:
    // Loads the level of board 3, instantiates it and runs the first frames. ASSERT macros cannot
    // be used in a constructor, so a missing template is reported with EXPECT and the constructor
    // returns early. The pointers then stay null, which is why each test asserts on board before
    // using it.
    TestBoardLevelTest() {
        testsupport::resetServiceStandIns();
        const engine::GameObject* source =
            engine::Resources::load<engine::GameObject>(RoadSort::testBoardLevelPath(3));
        EXPECT_NE(source, nullptr);
        if (!source) return;
        object = engine::instantiate(*source);
        level = object->getComponent<RoadSort::RoadSortLevel>();
        // The board is laid out and entered during these frames, so level->board is read after
        // them and not directly after instantiation.
        engine.runFrames(8, kStep);
        board = level ? level->board.get() : nullptr;
    }
    // The record keeps its parts as plain behaviours. The cast gives null both for an empty entry
    // and for one of another type, so one null check in the test covers the two cases.
    template <class T>
    T* at(const engine::Handle<engine::Behaviour>& entry) const {
        return dynamic_cast<T*>(entry.get());
    }

    engine::Engine engine;
    engine::LogCapture log;
    engine::GameObject* object = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
};

TEST_F(TestBoardLevelTest, EveryRoadIsLaidOutAsTheGeneratorsDoAndListedIndexAligned) {
    ASSERT_NE(board, nullptr) << "the level entered the laid-out board";
    EXPECT_TRUE(board->active);
    EXPECT_EQ(board->boardWidth, 5);
    ASSERT_TRUE(board->levelMeta);
    const RoadSort::BoardGenerationRecord& meta = *board->levelMeta;
    ASSERT_EQ(meta.solutionPaths.size(), 2u);
    // Entry i of each list belongs to road i. The equal sizes are asserted first because the loop
    // below indexes all the lists with the same i.
    for (const auto* list : {&meta.pathGroups, &meta.pathGoals, &meta.pathVisualizers, &meta.agentSpawners,
                             &meta.agentSwallowers})
        ASSERT_EQ(list->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* group = at<RoadSort::DrawablePathGroup>(meta.pathGroups[i]);
        ASSERT_NE(group, nullptr) << i;
        EXPECT_EQ(group->solutionPath, meta.solutionPaths[i]) << i;
        const std::vector<std::string> names{"DrawablePath-Start", "DrawablePath-MidStart",
                                             "DrawablePath-MidEnd", "DrawablePath-End"};
        ASSERT_EQ(group->drawablePaths.size(), 4u) << i;
        for (size_t p = 0; p < 4; ++p) {
            const RoadSort::DrawablePath* part = group->drawablePaths[p].get();
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->gameObject().name(), names[p]) << i;
            // The four parts are siblings of the group, not its children, so code that walks the
            // group's own children would not find them.
            EXPECT_EQ(part->transform().parent(), group->transform().parent()) << "one Path container";
        }
        // Before the player draws, the two middle parts hold one end cell each. For a solution A,
        // B, C, D, part 1 holds just A and part 2 just D, which leaves B and C to be filled in.
        EXPECT_EQ(group->drawablePaths[1]->cells(), (Cells{meta.solutionPaths[i].front()})) << i;
        EXPECT_EQ(group->drawablePaths[2]->cells(), (Cells{meta.solutionPaths[i].back()})) << i;
        auto* spawner = at<RoadSort::CarSpawner>(meta.agentSpawners[i]);
        ASSERT_NE(spawner, nullptr) << i;
        // The spawner must point to the group, goal and swallower stored under its own index. A
        // shift by one between the lists would send cars along one road and count them for
        // another.
        EXPECT_EQ(spawner->group.get(), group) << "the spawner follows its road";
        EXPECT_EQ(spawner->pathGoal.get(), at<RoadSort::PathAgentGoal>(meta.pathGoals[i])) << i;
        EXPECT_EQ(spawner->swallower.get(), at<RoadSort::CarSwallower>(meta.agentSwallowers[i])) << i;
        auto* view = at<RoadSort::PathVisualizer>(meta.pathVisualizers[i]);
        ASSERT_NE(view, nullptr) << i;
        EXPECT_EQ(view->paths.get(), group) << i;
    }
    // The goal type depends on the road: the one with a walkway waits for its pedestrians, the
    // other just has to be connected.
    EXPECT_NE(at<RoadSort::PickingUpPedestriansGoal>(meta.pathGoals[0]), nullptr)
        << "road 1 serves the walkway";
    EXPECT_NE(at<RoadSort::ConnectGroupGoal>(meta.pathGoals[1]), nullptr);
    ASSERT_EQ(meta.pedestrians.size(), 1u);
    // Indices count from 0, so road 1 of the board is index 0 here.
    EXPECT_EQ(meta.pedestrians[0].pickUpPathIndex, 0);
    EXPECT_TRUE(meta.pedestrians[0].spawner && meta.pedestrians[0].swallower);

    RoadSort::PathAgentGoalManager* manager = board->goalManager.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "GoalManager");
    ASSERT_FALSE(manager->goals.empty());
    // The first entry combines one goal per road, hence the 2 goals, and its sole action completes
    // the level. The level therefore ends when both roads are done, not when one of them is.
    auto* all = dynamic_cast<RoadSort::AndGoal*>(manager->goals.front().goal.get());
    ASSERT_NE(all, nullptr) << "the first pair judges the whole board";
    EXPECT_EQ(all->goals.size(), 2u);
    ASSERT_EQ(manager->goals.front().actions.size(), 1u);
    EXPECT_NE(dynamic_cast<RoadSort::CompleteLevelGoalAction*>(manager->goals.front().actions[0].get()),
              nullptr);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "TestBoardLayout"));
}

TEST_F(TestBoardLevelTest, SolvedRoadsAreDrawnAndTheBoardCompletesTheLevelAfterItsDelay) {
    ASSERT_NE(board, nullptr);
    const RoadSort::BoardGenerationRecord& meta = *board->levelMeta;
    // Index 1 is the road without pedestrians, so its view depends on nothing but the joined path.
    auto* view = at<RoadSort::PathVisualizer>(meta.pathVisualizers[1]);
    ASSERT_NE(view, nullptr);
    board->autosolve();
    // Gives the view time to react to the solved paths before its pieces are counted.
    engine.runFrames(2, kStep);
    ASSERT_EQ(view->roads.size(), 1u) << "the joined road is one piece";
    RoadSort::RoadDrawer* drawer = view->roads.front().roadDrawer.get();
    ASSERT_TRUE(drawer && drawer->gameObject().activeInHierarchy()) << "the joined road is drawn";
    ASSERT_NE(drawer->getRoad(), nullptr);
    ASSERT_TRUE(drawer->getRoad()->bezierPath);
    // The road runs from the solution's first cell to its last.
    const engine::VertexPath& drawn = drawer->getRoad()->bezierPath->path();
    const RoadSort::RoadSortBoard& onBoard = *view->board;
    // Drops the height, so the distances below are measured on the ground plane and a road raised
    // above the board does not fail.
    const auto flat = [](engine::Vector3 v) { return engine::Vector2{v.x, v.z}; };
    // The tolerance is one cell including its spacing. Even the shortest road has its ends a full
    // cell apart, so a road drawn from last cell to first would fail both comparisons.
    const float cell = onBoard.grid->totalCellSize();
    EXPECT_LT((flat(drawn.point(0)) -
               flat(onBoard.grid->getWorldCellPosition(meta.solutionPaths[1].front(), true, true)))
                  .magnitude(),
              cell);
    EXPECT_LT((flat(drawn.point(drawn.numPoints() - 1)) -
               flat(onBoard.grid->getWorldCellPosition(meta.solutionPaths[1].back(), true, true)))
                  .magnitude(),
              cell);
    // Checked while the roads are already solved and drawn, to show that completion waits for its
    // delay and does not come at once.
    EXPECT_FALSE(level->isFinished());
    engine.runFrames(60 * 3, kStep);  // the next poll, then the 2 s delay
    EXPECT_TRUE(level->isFinished());
}

// At a display index whose city would introduce a locked vehicle, a level that plays its own board is
// still a regular level: it plays that board and sends its analytics.
TEST(TestBoardLevelIndexTest, ATestBoardIsNeverAVehicleIntroduction) {
    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
    refs->cityDefinitions.emplace_back("roadsort/map_2");  // the Police car's city
    refs->unlockCarBodyTypeLevelDefinitions.emplace_back("roadsort/vehicle_intro");
    auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
    definition->playableGlobalLevelIndex = 2;
    const engine::GameObject* source =
        engine::Resources::load<engine::GameObject>(RoadSort::testBoardLevelPath(1));
    ASSERT_NE(source, nullptr);
    auto* level = engine::instantiate(*source)->getComponent<RoadSort::RoadSortLevel>();
    ASSERT_NE(level, nullptr);
    // Assigned after instantiation but before the first frame, so the level already has index 2
    // when it starts and chooses what to play.
    level->levelDefinition = definition;
    engine.runFrames(8, kStep);
    // Confirms that the level really stands at the index in question. At another index the checks
    // below could pass without touching the case.
    ASSERT_EQ(level->getDisplayLevelIndex(), 2);
    EXPECT_FALSE(level->shouldBeBonusLevel());
    EXPECT_FALSE(level->shouldAvoidSendingAnalytics());
    EXPECT_NE(level->levelType, RoadSort::RoadSortLevel::LevelType::Bonus);
    ASSERT_NE(level->board.get(), nullptr);
    // The width identifies the board: board 1 is 4 cells wide.
    EXPECT_EQ(level->board->boardWidth, 4) << "board 1 is played";
}

TEST(TestBoardLayoutTest, RecordsThatCannotBePlayedLayNothing) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    auto path = [](Cells cells) {
        BoardLayoutDefinition::Path p;
        p.cells = std::move(cells);
        return p;
    };
    struct Case {
        const char* what;
        BoardLayoutDefinition layout;
    };
    // A valid record with two straight roads of two cells each on a 4 x 4 board. Each case below
    // starts from it and spoils one thing, so a refusal can be traced to that change.
    BoardLayoutDefinition sound;
    sound.boardSize = {4, 4};
    sound.paths = {path({{0, 0}, {1, 0}}), path({{0, 2}, {1, 2}})};
    std::vector<Case> cases;
    auto variant = [&](const char* what, auto change) {
        // Each case edits its own clone, which keeps the sound record intact for the next case and
        // for the final check.
        BoardLayoutDefinition layout = sound.clone();
        change(layout);
        cases.push_back({what, layout});
    };
    variant("no size", [&](BoardLayoutDefinition& l) { l.boardSize = {0, 4}; });
    // The width stays valid, so the height of 400 alone has to cause the refusal.
    variant("too large", [&](BoardLayoutDefinition& l) { l.boardSize = {4, 400}; });
    variant("no roads", [&](BoardLayoutDefinition& l) { l.paths.clear(); });
    variant("one cell", [&](BoardLayoutDefinition& l) { l.paths[1] = path({{3, 3}}); });
    // Cells run from 0 to 3 on this board: (3,3) is the last corner and (4,3) lies one past the
    // edge.
    variant("off the board", [&](BoardLayoutDefinition& l) { l.paths[1] = path({{3, 3}, {4, 3}}); });
    // Neighbouring entries must be adjacent cells; going from (0,2) to (2,2) skips (1,2).
    variant("a gap", [&](BoardLayoutDefinition& l) { l.paths[1] = path({{0, 2}, {2, 2}}); });
    // The second road ends on (1,0), which the first road already occupies.
    variant("crossing", [&](BoardLayoutDefinition& l) { l.paths[1] = path({{1, 1}, {1, 0}}); });
    // The walkway names road 5 while the record has just roads 0 and 1. Its cell (3,3) is free, so
    // the index is what is wrong.
    variant("walkway of no road", [&](BoardLayoutDefinition& l) { l.pedestrians = {{path({{3, 3}}), 5}}; });
    // Here the road index 0 is valid, but the cell (0,0) is where that road begins.
    variant("walkway on a road", [&](BoardLayoutDefinition& l) { l.pedestrians = {{path({{0, 0}}), 0}}; });
    for (const Case& c : cases) {
        EXPECT_EQ(RoadSort::TestBoardLayout::layOut(*level, c.layout), nullptr) << c.what;
        // A refusal must also leave no board object behind. The cases share one level, so a
        // leftover from one of them would show up in the following ones too.
        EXPECT_EQ(level->getComponentInChildren<RoadSort::RoadSortBoard>(true), nullptr) << c.what;
    }
    // Has to come last, because it puts a board under the level and the check for no board would
    // fail after it. It also proves that the cases were not refused for something they have in
    // common.
    EXPECT_NE(RoadSort::TestBoardLayout::layOut(*level, sound), nullptr) << "the sound record";
}

}  // namespace

// The first test board asks for the draw-path hint at its start, as the first tutorial does; the others
// do not.
TEST(TestBoardHintTest, OnlyTheFirstTestBoardShowsTheHintAtItsStart) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        gametest::TempSettings settings;
        engine::LogCapture log;
        engine::Engine engine;
        testsupport::resetServiceStandIns();
        const engine::GameObject* source =
            engine::Resources::load<engine::GameObject>(RoadSort::testBoardLevelPath(n));
        ASSERT_NE(source, nullptr);
        auto* level = engine::instantiate(*source)->getComponent<RoadSort::RoadSortLevel>();
        ASSERT_NE(level, nullptr);
        engine.runFrames(8, kStep);
        ASSERT_NE(level->board.get(), nullptr);
        // The level and its board each answer for the hint, and the two must agree: shown on board
        // 1, not shown on board 3.
        EXPECT_EQ(level->isDrawPathHintShown(), n == 1);
        EXPECT_EQ(level->board->isHintCurrentlyShown(), n == 1);
    }
}
