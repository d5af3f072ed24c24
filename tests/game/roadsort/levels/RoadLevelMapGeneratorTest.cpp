// Building city maps and single boards: grid and board placement, the links between boards, the shared
// checks of a built city over many seeded builds, and the saved map left as it was.
#include "game/roadsort/levels/RoadLevelMapGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/ForwardingPathAgentSwallower.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/CityIntroSequence.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "game/util/RandomUtils.h"
#include "tests/game/roadsort/levels/RoadCityMapChecker.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::BoardLayoutDefinition;
using RoadSort::RoadLevelMapGenerator;

// Lays two roads across the full width in rows 1 and 3, so both ends of both roads touch the
// board's side borders. The height must be at least 4 for row 3 to exist.
BoardLayoutDefinition straightRoads(IntVec2 size) {
    BoardLayoutDefinition layout;
    layout.boardSize = size;
    for (int y : {1, 3}) {
        BoardLayoutDefinition::Path road;
        for (int x = 0; x < size.x; ++x)
            road.cells.push_back({x, y});
        layout.paths.push_back(road);
    }
    return layout;
}

// Puts the map generator, the board generator and the Numberlink generator on one object under the
// level. A test sets the map generator's fields, starts a build and inspects the boards, the
// returned record and the objects under the level.
class RoadLevelMapGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetServiceStandIns();
        engine::GameObject* root = engine::GameObject::create("Level");
        level = root->addComponent<RoadSort::RoadSortLevel>();
        engine::GameObject* object = engine::GameObject::create("Maps", &root->transform());
        maps = object->addComponent<RoadLevelMapGenerator>();
        object->addComponent<RoadSort::RoadBoardGenerator>();
        numberlink = object->addComponent<RoadSort::NumberlinkLevelGenerator>();
        numberlink->numPairs = 4;
    }
    // The random generator is shared by the whole program and the tests seed it, so it is replaced
    // here to keep one test's sequence from leaking into the next.
    void TearDown() override { RandomUtils::rand() = engine::Random(); }

    // Those of the last build: the objects of the build before go at the end of the frame.
    template <class T>
    size_t countUnderLevel() const {
        // Builds mark old objects for destruction, but these can still be found until the frame
        // ends. A find counts only when neither its own object nor one above it is marked, so a
        // component under a marked parent is left out too.
        size_t n = 0;
        for (T* found : level->gameObject().getComponentsInChildren<T>(true)) {
            bool alive = true;
            // Climbs to the root and stops early at the first marked object.
            for (const engine::Transform* t = &found->transform(); t && alive; t = t->parent())
                alive = !t->gameObject().isDestroyRequested();
            if (alive) ++n;
        }
        return n;
    }
    RoadSortGrid* grid() const { return level->getComponentInChildren<RoadSortGrid>(true); }
    // Gathers the captured log for failure messages, leaving out lines that mention the two names
    // below.
    std::string lastLines() const {
        std::string text;
        for (const engine::LogLine& line : log.lines())
            if (line.text.find("TouchPlane") == std::string::npos &&
                line.text.find("ColorTypeHelper") == std::string::npos)
                text += "\n" + line.text;
        return text;
    }
    // Objects destroyed by a build go at the end of the frame.
    void frame() { engine.runFrames(1, 1.0f / 60.0f); }

    // Built before the engine and destroyed after it, so messages from the engine's own start and
    // end are captured as well.
    engine::LogCapture log;
    engine::Engine engine;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadLevelMapGenerator* maps = nullptr;
    RoadSort::NumberlinkLevelGenerator* numberlink = nullptr;
};

TEST_F(RoadLevelMapGeneratorTest, SingleBoardSitsInTheMiddleOfAGridPaddedByHalfItsSizeOrThePaddingLimit) {
    struct Case {
        IntVec2 size;
        int maxPathPadding;
        IntVec2 grid;
        IntVec2 position;
    };
    // The padding is the larger of the limit and half the board's longer side, and it is the same
    // on all four sides. A 6 x 6 board with limit 3 gets 3, so the grid is 6 + 2 * 3 = 12. A 5 x 5
    // board with limit 8 gets 8 and a grid of 21. An 8 x 4 board with limit 3 gets 4 from its
    // width, giving 16 x 12 with the board at (4, 4).
    for (const Case& c : {Case{{6, 6}, 3, {12, 12}, {3, 3}}, Case{{5, 5}, 3, {11, 11}, {3, 3}},
                          Case{{5, 5}, 8, {21, 21}, {8, 8}}, Case{{8, 4}, 3, {16, 12}, {4, 4}}}) {
        maps->maxPathPadding = c.maxPathPadding;
        const auto meta = maps->generateMapForSingleBoard(straightRoads(c.size));
        ASSERT_NE(meta, nullptr) << c.size.toString();
        ASSERT_EQ(maps->boards.size(), 1u);
        const RoadSort::RoadSortBoard* board = maps->boards[0].get();
        RoadSortGrid* made = maps->boards[0]->grid.get();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(IntVec2(made->gridWidth, made->gridHeight), c.grid) << c.size.toString();
        EXPECT_EQ(board->boardToGridOffset, c.position) << c.size.toString();
        EXPECT_EQ(IntVec2(board->boardWidth, board->boardHeight), c.size);
        // A single board has one segment, which covers the grid from corner to corner.
        EXPECT_EQ(board->segmentOnGrid, IntRect(0, 0, c.grid.x, c.grid.y));
        EXPECT_EQ(level->board.get(), board);
        ASSERT_EQ(meta->levelMeta.size(), 1u);
        EXPECT_EQ(board->levelMeta, meta->levelMeta[0]);
        // Ends the frame so that this case's replaced objects are gone before the next build.
        frame();
    }
}

TEST_F(RoadLevelMapGeneratorTest, BoardsComeFromTheRegistrysTemplateCentredOnTheirCells) {
    // Must exist before the build, since the board's template is looked up through it.
    engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    ASSERT_NE(maps->generateMapForSingleBoard(straightRoads({6, 4})), nullptr);
    RoadSort::RoadSortBoard* board = maps->boards[0].get();
    bool hasSurface = false;
    // The template is recognised by a child named \"Surface\".
    for (const engine::Transform* c : board->transform().children())
        hasSurface = hasSurface || c->gameObject().name() == "Surface";
    EXPECT_TRUE(hasSurface) << "the built-in board template";
    // The board's width goes to x and its height to z, while y stays 1, so a 6 x 4 board lies flat
    // on the ground plane.
    EXPECT_EQ(board->transform().localScale(), engine::Vector3(6.0f, 1.0f, 4.0f));
    const engine::Vector3 centre = board->getCenterWorldPosition();
    // The object's position must match the centre of the board's cells, with a small tolerance for
    // rounding.
    EXPECT_NEAR((board->transform().position() - centre).magnitude(), 0.0f, 1e-4f);
}

TEST_F(RoadLevelMapGeneratorTest, SingleBoardHasNoLinksNoCityIntroAndNoSpecialPedestrianEvenForACity) {
    // A saved one-segment map whose city asks for a special pedestrian.
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    RoadSort::RoadLevelMap single;
    // One 11 x 11 segment with a 5 x 5 board at (3, 3) is the same placement a single 5 x 5 board
    // gets with a padding limit of 3.
    single.gridSize = single.segmentSize = {11, 11};
    single.segmentGrid = {1, 1};
    RoadSort::RoadLevelMap::SegmentOnMap segment;
    segment.board.position = {3, 3};
    segment.board.size = {5, 5};
    segment.board.layout = straightRoads({5, 5});
    single.segments.push_back(segment);
    // The loaded definition is edited through its pointer and other tests load the same one, so
    // its map is kept here and put back at the end.
    const RoadSort::RoadLevelMap kept = saved->map;
    saved->map = single;
    // The city asks for a special pedestrian, so its absence below shows that a lone board ignores
    // the request.
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Stickman;
    maps->savedMapReference = saved;

    // The same board is built once as a saved one-segment map and once directly from its layout,
    // and both must give the same kind of level.
    for (bool viaSavedMap : {true, false}) {
        const auto meta = viaSavedMap ? maps->triggerBoardGeneration()
                                      : maps->generateMapForSingleBoard(straightRoads({5, 5}));
        ASSERT_NE(meta, nullptr);
        ASSERT_EQ(maps->boards.size(), 1u);
        const auto* record =
            dynamic_cast<RoadSort::RoadLevelGenerator::Meta*>(maps->boards[0]->levelMeta.get());
        ASSERT_NE(record, nullptr);
        auto* spawner = dynamic_cast<RoadSort::PathAgentSpawner*>(record->agentSpawners[0].get());
        EXPECT_EQ(spawner->maxConcurrentAgents, 1) << "as the level generator left it";
        // With no board before or after it, the spawner has nowhere to send cars back to, and no
        // forwarding swallower is made.
        EXPECT_FALSE(spawner->backwardSwallower);
        EXPECT_EQ(countUnderLevel<RoadSort::ForwardingPathAgentSwallower>(), 0u);
        EXPECT_EQ(countUnderLevel<RoadSort::CityIntroSequence>(), 0u);
        EXPECT_EQ(countUnderLevel<RoadSort::SpecialPedestrianVisualizer>(), 0u);
        // The ordinary completion sequence is still needed, exactly one for the one board.
        EXPECT_EQ(countUnderLevel<RoadSort::RoadBoardCompletionSequence>(), 1u) << viaSavedMap;
        EXPECT_NE(record->completionGoal.get(), nullptr);
        frame();
    }
    saved->map = kept;
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Unknown;
}

TEST_F(RoadLevelMapGeneratorTest, SeededCitiesOfGeneratedBoardsAreSoundOnEveryBuild) {
    maps->segmentGrid = {2, 3};
    // The largest board fits its segment exactly: 7 cells plus a padding of 1 on both sides is 9.
    maps->segmentSize = {9, 9};
    maps->boardPadding = {1, 1};
    maps->boardSizeRange = {5, 7};
    for (int seed = 0; seed < 200; ++seed) {
        // Gives every round its own repeatable sequence: round 0 uses seed 1, round 1 uses 7920. A
        // failure can be repeated from the seed in its message.
        RandomUtils::rand() = engine::Random(uint64_t(seed) * 7919u + 1u);
        // Looks at what the previous round logged, including its end of frame, before the log is
        // cleared for this one. The check after the loop covers the last round.
        ASSERT_FALSE(log.contains("ASSERTION FAILED")) << lastLines();
        log.clear();
        // Two steps in a fixed order: the first lays out the segments and boards, the second
        // builds the objects from that map.
        maps->triggerMapGeneration();
        const auto meta = maps->triggerBoardGeneration();
        ASSERT_NE(meta, nullptr) << "seed " << seed << lastLines();
        ASSERT_EQ(maps->boards.size(), 6u) << "seed " << seed;
        EXPECT_EQ(RoadSortTesting::checkBuiltCity(*maps), "") << "seed " << seed;
        // The links: one car at a time on the first board, the others fed from the board before.
        for (size_t i = 0; i < 6; ++i) {
            // Road 0 of each board is the one that links the city, so only the first spawner of a
            // record is looked at.
            const auto& record = *meta->levelMeta[i];
            auto* spawner = dynamic_cast<RoadSort::PathAgentSpawner*>(record.agentSpawners[0].get());
            EXPECT_EQ(spawner->maxConcurrentAgents, i == 0 ? 1 : 0);
            auto* forward = dynamic_cast<RoadSort::ForwardingPathAgentSwallower*>(spawner->swallower.get());
            // Six boards make five links. Board i's swallower passes cars on to the spawner of
            // board i + 1, and the last board has no next one to pass them to.
            if (i < 5) {
                ASSERT_NE(forward, nullptr) << i;
                EXPECT_FALSE(forward->allowAdvancing) << "cars wait until every road is connected";
                EXPECT_EQ(forward->nextSpawner.get(), meta->levelMeta[i + 1]->agentSpawners[0].get());
            } else {
                EXPECT_EQ(forward, nullptr);
            }
            // The way back exists on boards 1 to 5, since board 0 has none before it.
            auto* backward =
                dynamic_cast<RoadSort::ForwardingPathAgentSwallower*>(spawner->backwardSwallower.get());
            EXPECT_EQ(backward != nullptr, i > 0) << i;
        }
        // Stops at the first failing seed, so the log still belongs to that build and the same
        // failure is not repeated for the seeds after it.
        if (::testing::Test::HasFailure()) break;
        frame();
    }
    EXPECT_FALSE(log.contains("ASSERTION FAILED")) << lastLines();
}

TEST_F(RoadLevelMapGeneratorTest, SavedLayoutBoardIsTheSameOnEveryBuildAndTheAssetStaysAsItWas) {
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    // A copy and not a reference, because the checks compare the definition with what it held
    // before the builds.
    const RoadSort::RoadLevelMap before = saved->map;
    ASSERT_FALSE(before.segments[0].board.layout.paths.empty()) << "the first board is hand-made";
    ASSERT_TRUE(before.segments[1].board.layout.paths.empty()) << "the second board is generated";
    maps->savedMapReference = saved;
    maps->colorPalette = {Common::ColorType::Blue, Common::ColorType::Red, Common::ColorType::Green};
    std::vector<std::vector<IntVec2>> firstBoard;
    std::vector<std::vector<IntVec2>> secondBoards;
    for (int seed = 0; seed < 20; ++seed) {
        // The seed changes every round, so an unchanged first board must come from its saved
        // layout and not from a repeated random sequence.
        RandomUtils::rand() = engine::Random(uint64_t(seed) + 5u);
        const auto meta = maps->triggerBoardGeneration();
        ASSERT_NE(meta, nullptr) << seed << lastLines();
        EXPECT_EQ(RoadSortTesting::checkBuiltCity(*maps), "") << seed;
        // The first build sets the reference, and the following ones must match it.
        if (firstBoard.empty()) firstBoard = meta->levelMeta[0]->solutionPaths;
        EXPECT_EQ(meta->levelMeta[0]->solutionPaths, firstBoard) << seed;
        secondBoards.push_back(meta->levelMeta[1]->solutionPaths[0]);
        // An empty layout is what marks a board for generation. If a generated one were written
        // back into the definition, later builds would take the board as hand-made.
        EXPECT_TRUE(saved->map.segments[1].board.layout.paths.empty())
            << "generated layouts stay in the build";
        EXPECT_EQ(saved->map.segments[0].board.layout.paths.size(),
                  before.segments[0].board.layout.paths.size());
        EXPECT_EQ(saved->map.segments[0].board.layout.paths[0].cells,
                  before.segments[0].board.layout.paths[0].cells);
        // The builder may reorder colours for its boards, but the palette set on it must keep its
        // order from build to build.
        EXPECT_EQ(maps->colorPalette,
                  (std::vector<Common::ColorType>{Common::ColorType::Blue, Common::ColorType::Red,
                                                  Common::ColorType::Green}));
        frame();
    }
    // One road that differs from the first build's is enough, as two seeds may well give the same
    // road.
    bool differs = false;
    for (const auto& road : secondBoards)
        differs = differs || road != secondBoards.front();
    EXPECT_TRUE(differs) << "the generated board is made anew on every build";
}

// The city's special passenger waits on the last three cells of the last board's first road.
TEST_F(RoadLevelMapGeneratorTest, SpecialPedestrianNeedsThreeCellsOfTheLastRoadElseTheBoardCompletesAsUsual) {
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::DressedStickman;
    // A local object that the city's list points to, so the list is cleared before the test ends
    // and the object goes away.
    RoadSort::MovementPedestrianAccessoryDefinition worn;
    saved->city->specialPedestrianAccessories = {
        engine::Handle<RoadSort::PedestrianAccessoryDefinition>(&worn)};
    maps->savedMapReference = saved;
    // Reaches the last board's completion sequence through the object of its goal manager. It
    // gives null when the record, the manager or the sequence is absent, which is why the result
    // is asserted before use.
    auto lastSequence = [this]() -> RoadSort::RoadBoardCompletionSequence* {
        const auto* record =
            dynamic_cast<RoadSort::RoadLevelGenerator::Meta*>(maps->boards.back()->levelMeta.get());
        return record && record->goalManager
                   ? record->goalManager->gameObject().getComponent<RoadSort::RoadBoardCompletionSequence>()
                   : nullptr;
    };

    // Without lengthening the last road's end part is its single end cell.
    maps->maxPathPadding = 0;
    RandomUtils::rand() = engine::Random(3);
    ASSERT_NE(maps->triggerBoardGeneration(), nullptr) << lastLines();
    EXPECT_EQ(countUnderLevel<RoadSort::SpecialPedestrianVisualizer>(), 0u);
    EXPECT_TRUE(log.contains("fewer than the special pedestrian's line needs"));
    ASSERT_NE(lastSequence(), nullptr);
    EXPECT_TRUE(lastSequence()->getAllowCompletion());
    // The intro belongs to the city and does not depend on the special pedestrian being placed.
    EXPECT_EQ(countUnderLevel<RoadSort::CityIntroSequence>(), 1u);
    frame();

    // A road end on the border can now gain up to three cells, so an end part of three or more
    // becomes possible.
    maps->maxPathPadding = 3;
    bool built = false;
    // Tries seeds until one build has the pedestrian. Every build on the way must agree with the
    // rule that it appears exactly when the end part has at least three cells.
    for (int seed = 0; seed < 40 && !built; ++seed) {
        RandomUtils::rand() = engine::Random(uint64_t(seed));
        const auto meta = maps->triggerBoardGeneration();
        ASSERT_NE(meta, nullptr) << lastLines();
        const auto* group =
            dynamic_cast<RoadSort::DrawablePathGroup*>(meta->levelMeta.back()->pathGroups[0].get());
        // The last part of the group is the road's end, where the line would wait.
        const size_t endCells = group->drawablePaths.back()->cells().size();
        built = countUnderLevel<RoadSort::SpecialPedestrianVisualizer>() == 1;
        EXPECT_EQ(built, endCells >= 3) << seed;
        if (built) {
            const auto* special =
                level->gameObject().getComponentInChildren<RoadSort::SpecialPedestrianVisualizer>(true);
            EXPECT_EQ(special->bodyType, RoadSort::PedestrianBodyType::DressedStickman) << "the city's body";
            ASSERT_EQ(special->accessories->size(), 1u) << "the city's accessories";
            // Compares addresses, so the visualizer must hold the city's own accessory object and
            // not an equal one.
            EXPECT_EQ(special->accessories->front().get(), &worn);
        }
        ASSERT_NE(lastSequence(), nullptr);
        // With the pedestrian present the board may not complete yet, and without it completion is
        // allowed from the start.
        EXPECT_EQ(lastSequence()->getAllowCompletion(), !built) << "the passenger holds the last board";
        frame();
    }
    // Without this, a run in which no seed produced the pedestrian would pass with the body and
    // accessory checks skipped.
    EXPECT_TRUE(built);
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Unknown;
    saved->city->specialPedestrianAccessories.clear();
}

// A generated last board is drawn again until its first road's end holds the waiting line, so the city's
// special pedestrian shows on every build where the grid leaves room for it.
TEST_F(RoadLevelMapGeneratorTest, TheGeneratedLastBoardOfASpecialPedestriansCityLeavesRoomForItsLine) {
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(saved->map.segments[1].board.layout.paths.empty()) << "the last board is generated";
    // Kept so that the definition, which other tests load too, gets its own value back.
    const RoadSort::PedestrianBodyType shipped = saved->city->specialPedestrianBodyType;
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Stickman;
    maps->savedMapReference = saved;
    // Leaves enough grid beyond the board for a road end to reach the three cells the line needs.
    maps->maxPathPadding = 3;
    for (int seed = 0; seed < 16; ++seed) {
        RandomUtils::rand() = engine::Random(uint64_t(seed));
        ASSERT_NE(maps->triggerBoardGeneration(), nullptr) << lastLines();
        // Unlike the test above, no seed may miss: exactly one pedestrian is expected in all 16
        // builds.
        EXPECT_EQ(countUnderLevel<RoadSort::SpecialPedestrianVisualizer>(), 1u) << seed;
        frame();
    }
    // The log is not cleared between rounds, so this covers the messages of all the builds at
    // once.
    EXPECT_FALSE(log.contains("fewer than the special pedestrian's line needs")) << lastLines();
    saved->city->specialPedestrianBodyType = shipped;
}

// With a special pedestrian the intro leaves the camera to it: the intro's completion adds its look, and
// the look's completion the first car's passenger, with no camera move.
TEST_F(RoadLevelMapGeneratorTest, TheCityIntroHandsOnToTheSpecialPedestrianThenTheFirstCarsPassenger) {
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Stickman;
    maps->savedMapReference = saved;
    RoadSort::SpecialPedestrianVisualizer* special = nullptr;
    // Stops at the first build that has the special pedestrian. The frame runs at the start of a
    // round, so it removes the previous city, while the build that ends the loop is left as it was
    // made.
    for (int seed = 0; seed < 40 && !special; ++seed) {
        frame();
        RandomUtils::rand() = engine::Random(uint64_t(seed));
        ASSERT_NE(maps->triggerBoardGeneration(), nullptr) << lastLines();
        // Skips finds whose own object or parent is already marked for destruction, so the pointer
        // kept is from the current build.
        for (auto* v :
             level->gameObject().getComponentsInChildren<RoadSort::SpecialPedestrianVisualizer>(true))
            if (!v->gameObject().isDestroyRequested() &&
                !v->transform().parent()->gameObject().isDestroyRequested())
                special = v;
    }
    // Put back before the assertions, which leave the test early when they fail.
    saved->city->specialPedestrianBodyType = RoadSort::PedestrianBodyType::Unknown;
    ASSERT_NE(special, nullptr);
    RoadSort::CityIntroSequence* intro = nullptr;
    for (auto* found : level->gameObject().getComponentsInChildren<RoadSort::CityIntroSequence>(true))
        if (!found->gameObject().isDestroyRequested()) intro = found;
    ASSERT_NE(intro, nullptr);
    // The camera stays where the intro left it, because the look at the special pedestrian takes
    // over from there.
    EXPECT_FALSE(intro->restoreCameraOnCompletion);

    // Calls the listeners by hand in place of playing the sequence, so the hand-over is tested
    // without running frames.
    intro->completionListeners.invoke();
    auto* focus = intro->gameObject().getComponent<RoadSort::SpecialAgentFocusSequence>();
    ASSERT_NE(focus, nullptr);
    // The look follows the special pedestrian's own spawner, though the board it is given is the
    // city's first one.
    EXPECT_EQ(focus->spawner.get(), special->spawner.get());
    EXPECT_EQ(focus->board.get(), maps->boards.front().get());
    // The passenger's sequence must not exist yet, since it is added only when the look completes.
    EXPECT_EQ(countUnderLevel<RoadSort::CarAngryPedestrianWaveFocusSequence>(), 0u);

    // Invoked twice on purpose: the second completion must not add another sequence for the
    // passenger.
    focus->completionListeners.invoke();
    focus->completionListeners.invoke();
    ASSERT_EQ(countUnderLevel<RoadSort::CarAngryPedestrianWaveFocusSequence>(), 1u) << "the first look only";
    auto* angry = level->getComponentInChildren<RoadSort::CarAngryPedestrianWaveFocusSequence>(true);
    EXPECT_EQ(angry->gameObject().name(), "CarAngryPedestrianWaveFocusSequence");
    EXPECT_EQ(angry->transform().parent(), &level->transform());
    // It starts at once and does not zoom, so the camera is left alone.
    EXPECT_FLOAT_EQ(angry->delay, 0.0f);
    EXPECT_FALSE(angry->zoomCamera);
    const auto* first =
        dynamic_cast<RoadSort::RoadLevelGenerator::Meta*>(maps->boards.front()->levelMeta.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(angry->spawner.get(), first->agentSpawners.front().get());
    // The new object is also the last entry in the first board's containers, so it is recorded
    // with that board although its parent is the level.
    EXPECT_EQ(first->containers.back().get(), &angry->gameObject());
}

// A city's special vehicle leads the first road in the colour its body requires, with the body's padding.
TEST_F(RoadLevelMapGeneratorTest, SpecialVehicleTakesRoadZeroInItsRequiredColour) {
    // The name links the factory below to the reference put in the registry; both must use the
    // same one.
    static const char* const kPoliceBody = "tests/roadsort/police_body_for_city";
    engine::Resources::registerTemplateFactory(kPoliceBody, [](engine::GameObject& root) {
        auto* body = root.addComponent<RoadSort::CarBody>();
        body->bodyType = RoadSort::CarBodyType::Police;
        // The required colour is third in the palette set below and the padding is given a value
        // of its own, so both can be recognised after the build.
        body->requiredRoadColor = Common::ColorType::Blue;
        body->pathPadding = 0.7f;
    });
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    // Ahead of the built-in bodies, so its Police body is the one found.
    refs->carBodies.insert(refs->carBodies.begin(), engine::AssetRef<engine::GameObject>(kPoliceBody));
    auto* saved = engine::Resources::load<RoadSort::RoadMapDefinition>("roadsort/map_1");
    ASSERT_NE(saved, nullptr);
    saved->city->specialCarBodyType = RoadSort::CarBodyType::Police;
    maps->savedMapReference = saved;
    // A body chosen for the ordinary roads, to show that the special one is put ahead of it and
    // does not replace it.
    maps->carBodyType = RoadSort::CarBodyType::Van;
    maps->colorPalette = {Common::ColorType::Red, Common::ColorType::Green, Common::ColorType::Blue};
    RandomUtils::rand() = engine::Random(11);
    const auto meta = maps->triggerBoardGeneration();
    // Put back straight after the build, so that a failing assertion below cannot leave the
    // changed city behind.
    saved->city->specialCarBodyType = RoadSort::CarBodyType::Unknown;
    ASSERT_NE(meta, nullptr) << lastLines();
    // The special body comes first and the chosen one second. The required colour moves to the
    // front and the others keep their order, so Red, Green, Blue becomes Blue, Red, Green. Road 0
    // takes entry 0 of both lists and so gets the Police body in blue.
    for (const auto& generator : maps->generators) {
        ASSERT_GE(generator->carBodyTypes.size(), 11u);
        EXPECT_EQ(generator->carBodyTypes[0], RoadSort::CarBodyType::Police);
        EXPECT_EQ(generator->carBodyTypes[1], RoadSort::CarBodyType::Van);
        EXPECT_EQ(generator->colorPalette,
                  (std::vector<Common::ColorType>{Common::ColorType::Blue, Common::ColorType::Red,
                                                  Common::ColorType::Green}));
    }
    const auto* spawner =
        dynamic_cast<RoadSort::PathAgentSpawner*>(meta->levelMeta[0]->agentSpawners[0].get());
    // The padding comes from the body template, which shows that the registry entry placed first
    // was the one used.
    EXPECT_FLOAT_EQ(spawner->pathPadding, 0.7f);
    EXPECT_EQ(maps->colorPalette,
              (std::vector<Common::ColorType>{Common::ColorType::Red, Common::ColorType::Green,
                                              Common::ColorType::Blue}))
        << "the generator's own palette keeps its order";
}

TEST_F(RoadLevelMapGeneratorTest, ConnectionCellsKeepTheirDistanceAndOverlapRangesAreInclusive) {
    // A new connection is compared with the cells already used. The same cell is refused, and so
    // is (7, 6), which is 2 and 1 away from (5, 5). (7, 7), 2 away both ways, is accepted. With no
    // cells in use there is nothing to keep a distance from.
    EXPECT_FALSE(RoadLevelMapGenerator::isPathConnectionAllowable({{5, 5}}, {5, 5}));
    EXPECT_FALSE(RoadLevelMapGenerator::isPathConnectionAllowable({{5, 5}}, {7, 6}));
    EXPECT_TRUE(RoadLevelMapGenerator::isPathConnectionAllowable({{5, 5}}, {7, 7}));
    EXPECT_TRUE(RoadLevelMapGenerator::isPathConnectionAllowable({}, {0, 0}));
    // The overlap runs from the larger minimum to the smaller maximum, both included: 1 to 5 and 4
    // to 9 share the cells 4 and 5.
    const RangedInt overlap = RoadLevelMapGenerator::getOverlappingCellRange({1, 5}, {4, 9});
    EXPECT_EQ(overlap.minValue, 4);
    EXPECT_EQ(overlap.maxValue, 5);
    // Ranges that do not meet come back reversed, here 4 to 3. Callers have to test for a minimum
    // above the maximum before using the result.
    const RangedInt none = RoadLevelMapGenerator::getOverlappingCellRange({1, 3}, {4, 9});
    EXPECT_GT(none.minValue, none.maxValue);
}

// Builds in one frame replace each other: the level keeps the last city's boards and containers only.
TEST_F(RoadLevelMapGeneratorTest, RebuildsWithinOneFrameLeaveOnlyTheLastCity) {
    // Two segments side by side, so the counts below are two for objects made per board and one
    // for those shared by the city.
    maps->segmentGrid = {2, 1};
    maps->segmentSize = {9, 9};
    maps->boardPadding = {1, 1};
    maps->boardSizeRange = {5, 6};
    RandomUtils::rand() = engine::Random(11);
    maps->triggerMapGeneration();
    std::shared_ptr<RoadSort::RoadLevelMap::MapMeta> meta;
    // No frame runs between the builds, so objects of the earlier ones are still waiting to be
    // destroyed when the next build starts.
    for (int build = 0; build < 3; ++build) {
        meta = maps->triggerBoardGeneration();
        ASSERT_NE(meta, nullptr) << build << lastLines();
    }
    // Carries out the pending destruction. The count below visits every object under the level
    // without looking at destroy marks, so it has to come after this.
    frame();
    EXPECT_EQ(RoadSortTesting::checkBuiltCity(*maps), "");
    std::map<std::string, int> named;
    level->gameObject().visit([&named](engine::GameObject& g) { ++named[g.name()]; });
    const std::pair<const char*, int> expected[] = {
        {"Board", 2}, {"Grid", 1},  {"LevelGenerator", 2},
        {"Goals", 2}, {"Cells", 2}, {"ObservableManager", 1},
    };
    // Looking up a name that was not found adds it with a count of 0, so a missing object fails
    // the comparison like a surplus one.
    for (const auto& [name, count] : expected)
        EXPECT_EQ(named[name], count) << name;
    for (const auto& record : meta->levelMeta)
        EXPECT_TRUE(record->goalsContainer) << "the last build's containers stay";
}

// Goes through the ways a build can fail: no map, a layout without a size, boards that cannot be
// linked, and a board that cannot be filled. All of them must return null, and the boards list is
// checked to be empty after the failed map builds.
TEST_F(RoadLevelMapGeneratorTest, FailuresLeaveTheLevelWithoutBoards) {
    EXPECT_EQ(maps->triggerBoardGeneration(), nullptr) << "no map";
    EXPECT_TRUE(maps->boards.empty());
    EXPECT_EQ(maps->generateMapForSingleBoard(BoardLayoutDefinition{}), nullptr) << "no size";
    // Boards that do not overlap across their border cannot be linked.
    RoadSort::RoadLevelMap apart;
    apart.segmentGrid = {1, 2};
    apart.segmentSize = {10, 10};
    apart.gridSize = {10, 20};
    RoadSort::RoadLevelMap::SegmentOnMap low;
    // The lower board covers columns 0 to 3 and the upper one columns 5 to 8. They share no
    // column, so no straight link can cross the border between the two segments.
    low.board.position = {0, 2};
    low.board.size = {4, 4};
    RoadSort::RoadLevelMap::SegmentOnMap high;
    high.coord = {0, 1};
    high.positionOnGrid = {0, 10};
    high.board.position = {5, 12};
    high.board.size = {4, 4};
    apart.segments = {low, high};
    maps->map = apart;
    EXPECT_EQ(maps->triggerBoardGeneration(), nullptr);
    EXPECT_TRUE(maps->boards.empty());
    // An empty board without a Numberlink generator: the boards made before it go too.
    engine::destroy(numberlink);
    frame();
    RoadSort::RoadLevelMap twoBoards = apart;
    // Moving the upper board to columns 2 to 5 gives a shared range of 2 to 3, so linking no
    // longer stops the build. The lower board gets a layout and the upper one stays empty, which
    // makes the absent generator the cause of failure.
    twoBoards.segments[1].board.position = {2, 12};
    twoBoards.segments[0].board.layout = straightRoads({4, 4});
    maps->map = twoBoards;
    EXPECT_EQ(maps->triggerBoardGeneration(), nullptr);
    EXPECT_TRUE(log.contains("an empty layout and no Numberlink generator"));
    EXPECT_TRUE(maps->boards.empty());
    // Also counts the boards themselves: the lower one could be made from its layout, and it must
    // be gone or marked for destruction once the upper one fails.
    EXPECT_EQ(countUnderLevel<RoadSort::RoadSortBoard>(), 0u);
}

}  // namespace
