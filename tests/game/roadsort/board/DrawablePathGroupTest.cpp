/*
 * Checks how a road's group joins its four parts (start, mid-start, mid-end and end) into chains
 * of cells, reports changes and cleans up after itself. The parts' paths are mostly set directly,
 * and the group is then asked whether they connect and what chains they form. Reports come through
 * a listener that receives the old and new states. A new group needs a frame before its
 * connections exist and its first report is out, so most tests run two frames before they change
 * anything.
 */
#include "game/roadsort/board/DrawablePathGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/type_info.h"
#include "game/roadsort/board/InterBoardPathConnection.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;
using RoadSort::PathState;

class DrawablePathGroupTest : public ::testing::Test {
  protected:
    struct Report {
        std::vector<PathState> oldState;
        std::vector<PathState> newState;
    };
    DrawableRoadTestScene::Road road(IntVec2 from, IntVec2 to) {
        DrawableRoadTestScene::Road r = scene.makeRoad(from, to);
        // Connected before any frame has run, so that the group's very first report is recorded as
        // well.
        r.group->pathStateListeners.connect(
            [this](const std::vector<PathState>& o, const std::vector<PathState>& n) {
                reports.push_back({o, n});
            });
        return r;
    }

    DrawableRoadTestScene scene;
    std::vector<Report> reports;
};

TEST_F(DrawablePathGroupTest, ANewGroupReportsOnceOneFrameAfterItStartsWithAnEmptyOldState) {
    auto r = road({0, 0}, {3, 0});
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(scene.board->pathConnections.empty());
    scene.frames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].oldState.empty());
    // One state for each of the four parts, and three connections for the three joints between
    // neighbours in the chain.
    EXPECT_EQ(reports[0].newState.size(), 4u);
    EXPECT_EQ(scene.board->pathConnections.size(), 3u);
    EXPECT_EQ(r.midStart()->group.get(), r.group);
    scene.frames(3);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DrawablePathGroupTest, ATouchThatLeavesEveryPartsEndsAndPivotAloneReportsNothing) {
    auto r = road({0, 0}, {3, 0});
    scene.frames(2);
    // Drops the first report, so that whatever is found later comes from the touches.
    reports.clear();
    // Both touches land on cells the parts already end on, so the compared states come out the
    // same. The forced update below skips that comparison.
    scene.touchDown({0, 0});
    scene.lift();
    scene.drag({{3, 0}});
    EXPECT_TRUE(reports.empty());
    r.group->updateListeners(true);
    EXPECT_EQ(reports.size(), 1u) << "a forced report always comes";
}

TEST_F(DrawablePathGroupTest, TipsOneStepApartAreAlmostConnectedAndTheCompletionAidJoinsThem) {
    auto r = road({0, 2}, {6, 2});
    scene.frames(2);
    // The tips are {3, 2} and {4, 2}, next to each other but without a common cell. Being
    // connected takes a shared cell, which is why this counts only as almost connected.
    r.midStart()->setPath({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    r.midEnd()->setPath({{6, 2}, {5, 2}, {4, 2}});
    EXPECT_FALSE(r.group->areAllConnected());
    EXPECT_TRUE(r.group->areAllAlmostConnected());
    const auto apart = r.group->getConnectedPathWithPivot();
    // A broken road gives two chains, each read from its own endpoint towards the gap.
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0].cells, (Cells{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(apart[1].cells, (Cells{{6, 2}, {5, 2}, {4, 2}})) << "from the end endpoint to the mid-end tip";
    EXPECT_EQ(apart[1].pathStates.front().path.get(), r.end());

    // The mid-start part grows by one cell onto the other tip; the mid-end part does not move.
    EXPECT_TRUE(r.group->autocompletedAlmostConnectedPaths());
    EXPECT_EQ(r.midStart()->tip(), (IntVec2{4, 2}));
    EXPECT_TRUE(r.group->areAllConnected());
    const auto joined = r.group->getConnectedPathWithPivot();
    ASSERT_EQ(joined.size(), 1u);
    // The shared cell {4, 2} is listed once: five cells from the mid-start part and three from the
    // mid-end part give seven.
    EXPECT_EQ(joined[0].cells, (Cells{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
}

TEST_F(DrawablePathGroupTest, TipsTwoStepsApartAreNotCompleted) {
    auto r = road({0, 2}, {6, 2});
    scene.frames(2);
    // The tips are {2, 2} and {4, 2} with {3, 2} free between them, one cell more than the
    // completion aid bridges. It returns false and leaves the part as it was.
    r.midStart()->setPath({{0, 2}, {1, 2}, {2, 2}});
    r.midEnd()->setPath({{6, 2}, {5, 2}, {4, 2}});
    EXPECT_FALSE(r.group->areAllAlmostConnected());
    EXPECT_FALSE(r.group->autocompletedAlmostConnectedPaths());
    EXPECT_EQ(r.midStart()->tip(), (IntVec2{2, 2}));
}

TEST_F(DrawablePathGroupTest, AMidStartPartDrawnOntoTheEndEndpointEntersTheMidEndPartForwards) {
    auto r = road({0, 0}, {2, 0});
    scene.frames(2);
    // The mid-start tip lands on the mid-end part's origin, as that part has not been drawn. When
    // two drawn tips meet, the mid-end part is walked from tip to origin instead, which is the
    // reversed case.
    r.midStart()->setPath({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(r.group->areAllConnected());
    const auto link = RoadSort::DrawablePathGroup::arePathsConnected(r.midStart(), r.midEnd(), false);
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->toReversed);
    const auto chains = r.group->getConnectedPathWithPivot();
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].cells, (Cells{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(DrawablePathGroupTest, PairedBacktrackingTouchesOnlyTheOtherTouchablePart) {
    auto r = road({0, 0}, {6, 0});
    scene.frames(2);
    r.midStart()->setPath({{0, 0}, {1, 0}});
    r.midEnd()->setPath({{6, 0}, {5, 0}});
    // The start and end parts are fixed endpoints, so passing one of them pairs with nothing and
    // both drawn parts keep their two cells.
    r.group->backtrackPairedTouchablePath(r.start());
    r.group->backtrackPairedTouchablePath(r.end());
    EXPECT_EQ(r.midStart()->cells().size(), 2u);
    EXPECT_EQ(r.midEnd()->cells().size(), 2u);
    r.group->backtrackPairedTouchablePath(r.midStart());
    EXPECT_EQ(r.midEnd()->cells(), (Cells{{6, 0}}));
    EXPECT_EQ(r.midStart()->cells().size(), 2u);
    // The mid-end part is already back at its origin, so the effect shows on the mid-start part.
    r.group->backtrackToOrigin();
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}}));
}

TEST_F(DrawablePathGroupTest, AutosolveLaysTheRoadAlongItsSolutionAndRefusesASolutionMissingAnOrigin) {
    auto r = road({0, 0}, {2, 1});
    scene.frames(2);
    // Gives the mid-end part a stray cell, to show that solving also takes that part back to its
    // origin. The whole solution goes to the mid-start part.
    r.midEnd()->setPath({{2, 1}, {3, 1}});
    const Cells solution{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    r.group->autosolve(solution);
    EXPECT_EQ(r.midStart()->cells(), solution);
    EXPECT_EQ(r.midEnd()->cells(), (Cells{{2, 1}}));
    EXPECT_TRUE(r.group->areAllConnected());

    // Opened after the successful solve, so the one message counted belongs to the refusal.
    engine::LogCapture log;
    r.midStart()->setPath({{0, 0}});
    // This solution reaches the end at {2, 1} but lacks the start's origin {0, 0}, so it is turned
    // down before either part is touched.
    r.group->autosolve(Cells{{1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(r.midStart()->cells(), (Cells{{0, 0}})) << "nothing changes";
    EXPECT_EQ(log.count("Autosolve"), 1u);
}

TEST_F(DrawablePathGroupTest, AOnePartGroupHandsOutACopyOfItsCells) {
    auto* walkway = scene.makePart("DrawablePath-Pedestrians", {{1, 1}, {1, 2}}, false);
    auto* group = engine::GameObject::create("Pedestrians", &scene.level->transform())
                      ->addComponent<RoadSort::DrawablePathGroup>();
    // Wired by hand instead of by makeRoad, so board and parts must be set before the group is
    // initialized.
    group->board = scene.board;
    group->drawablePaths.emplace_back(walkway);
    group->forceInitialize();
    scene.frames(2);
    auto chains = group->getConnectedPathWithPivot();
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].cells, walkway->cells());
    EXPECT_EQ(chains[0].pivot, engine::Vector2{});
    // Changing the returned chain must not reach the part, whose cells also have to agree with
    // what the grid has registered.
    chains[0].cells.push_back({5, 5});
    EXPECT_EQ(walkway->cells().size(), 2u);
    EXPECT_TRUE(group->areAllConnected());
}

TEST_F(DrawablePathGroupTest, DestroyingTheGroupTakesItsPartsAndConnections) {
    auto r = road({0, 0}, {3, 0});
    scene.frames(2);
    ASSERT_EQ(scene.board->pathConnections.size(), 3u);
    // Destruction takes effect with the next frame, hence the frame before the checks.
    engine::destroy(r.group->gameObject());
    scene.frames(1);
    EXPECT_TRUE(scene.board->pathConnections.empty());
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::DrawablePath>({0, 0}), nullptr);
    EXPECT_TRUE(scene.board->touchController->registeredTouchListeners().empty());
}

TEST_F(DrawablePathGroupTest, DestroyingTheGroupUnregistersItsConnectableCellsOnly) {
    auto r = road({0, 0}, {3, 0});
    scene.frames(2);
    // Owned jointly by this test and the group, while the grid gets a bare pointer. The group
    // therefore has to take it off the grid before letting go of it.
    auto held = std::make_shared<RoadSort::ConnectablePathCellComponent>();
    held->cell = {5, 5};
    held->connections.push_back({r.midStart(), r.midEnd()});
    // Shares the cell but is never handed to the group, so it has to survive the group's
    // destruction. It lives on the stack and is unregistered by hand at the end, before the grid
    // could be left with a dangling pointer.
    RoadSort::ConnectablePathCellComponent other;
    other.cell = {5, 5};
    scene.grid->registerCellComponent(5, 5, held.get());
    scene.grid->registerCellComponent(5, 5, &other);
    r.group->registeredConnectables.push_back(held);
    EXPECT_TRUE(held->canPlace(nullptr, {5, 5})) << "every placement is accepted";
    held->handlePlaced(nullptr, {5, 5});

    engine::destroy(r.group->gameObject());
    scene.frames(1);
    Jam::Cell* cell = scene.grid->getCell(5, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->contains(held.get()));
    EXPECT_TRUE(cell->contains(&other)) << "not the road's";
    EXPECT_EQ(held.use_count(), 1) << "the group let go of it";
    scene.grid->unregisterCellComponent(5, 5, &other);
}

TEST(InterBoardPathConnectionTest, IsFoundByNameAsALevelStartAwareBehaviour) {
    // The type is looked up by its full dotted name, so a renamed type would fail here even though
    // everything still compiled.
    const engine::TypeInfo* type = engine::TypeRegistry::instance().find("RoadSort.InterBoardPathConnection");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->isA(engine::typeOf<LevelStartAwareBehavior>()));
}

}  // namespace
