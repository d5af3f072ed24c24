/*
 * Builds cell tiles in a small test level and checks which cells get one, where it stands and how
 * long it lives. The shared fixture registers a tile template under a path, and the visualizers
 * load their tiles through asset references to that path. A test sets the fields, calls
 * visualizeBoard and runs frames, because the first tiles appear only after a delay; after that,
 * observation and forced redraws drive the tile list. Two tests at the end use an engine of their
 * own instead of the level, one for a marker's open and closed objects and one for fitting wall
 * pieces round an area.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/BoardVisualShells.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/roadsort/levels/visuals/WallsVisualizer.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/test_names.h"

namespace {

using engine::Vector3;
using RoadSort::CellVisualizer;

class CellVisualizersTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    static constexpr const char* kTilePath = "tests/cell_visualizers/tile";
    CellVisualizersTest() {
        // The factory must be registered before the load below, and before any visualizer resolves
        // its asset reference to the same path.
        engine::Resources::registerTemplateFactory(
            kTilePath, [](engine::GameObject& root) { root.addComponent<RoadSort::CellVisual>(); });
        tile = engine::Resources::load<engine::GameObject>(kTilePath);
        EXPECT_NE(tile, nullptr);
    }
    ~CellVisualizersTest() override {
        // Teardown runs in the reverse order of the constructor: the loaded template goes first,
        // then the factory that built it.
        engine::Resources::unload(kTilePath);
        engine::Resources::unregisterTemplateFactory(kTilePath);
    }
    CellVisualizer* makeRect(IntRect rect) {
        auto* cells =
            engine::GameObject::create("Cells", &level->transform())->addComponent<CellVisualizer>();
        cells->grid = grid;
        cells->rect = rect;
        cells->cellVisualPrefab = engine::AssetRef<engine::GameObject>(std::string(kTilePath));
        return cells;
    }
    // Counts the entries whose object still exists, whereas visuals.size() would also count
    // entries left behind by destroyed tiles.
    static size_t liveTiles(const CellVisualizer& cells) {
        size_t count = 0;
        for (const auto& visual : cells.visuals)
            if (visual && !visual->isDestroyed()) ++count;
        return count;
    }

    engine::GameObject* tile = nullptr;
};

struct RectCase {
    const char* name;
    IntRect rect;
    // Equals width times height, so a rectangle with either side zero expects no tiles.
    size_t tiles;
};

class CellVisualizerRectTest : public CellVisualizersTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(CellVisualizerRectTest, OneTilePerCellOfTheRectangleAtItsCentre) {
    const RectCase& c = GetParam();
    CellVisualizer* cells = makeRect(c.rect);
    cells->visualizeBoard();
    // Registration takes two frames, so three are enough for the tiles to be there.
    frames(3);
    ASSERT_TRUE(cells->initialized && cells->observed);
    ASSERT_EQ(cells->visuals.size(), c.tiles);
    // front() and back() are undefined on an empty vector, so the rectangles without cells stop at
    // the size check. For {2, 3, 3, 2} the first tile belongs at cell (2, 3) and the last at (2 +
    // 3 - 1, 3 + 2 - 1) = (4, 4); the minus one is there because the far edge is exclusive.
    if (c.tiles > 0) {
        EXPECT_EQ(cells->visuals.front()->transform().position(), centre({c.rect.x, c.rect.y}));
        EXPECT_EQ(cells->visuals.back()->transform().position(),
                  centre({c.rect.x + c.rect.width - 1, c.rect.y + c.rect.height - 1}));
        EXPECT_EQ(cells->visuals.front()->transform().parent(), &cells->transform());
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, CellVisualizerRectTest,
                         ::testing::Values(RectCase{"ThreeByTwo", {2, 3, 3, 2}, 6},
                                           RectCase{"OneCell", {4, 4, 1, 1}, 1},
                                           RectCase{"NoWidth", {2, 3, 0, 2}, 0},
                                           RectCase{"NoHeight", {2, 3, 3, 0}, 0}),
                         [](const auto& info) { return testsupport::testNameOf(info.param.name); });

TEST_F(CellVisualizersTest, TilesExistOnlyWhileTheAreaIsObservedAndAForcedRedrawOffCameraDoesNothing) {
    CellVisualizer* cells = makeRect({1, 1, 2, 2});
    cells->visualizeBoard();
    frames(1);
    EXPECT_TRUE(cells->visuals.empty()) << "registration waits two frames";
    frames(2);
    ASSERT_EQ(liveTiles(*cells), 4u);
    // A handle is kept rather than a raw pointer because it can still be tested once its object is
    // destroyed, which the check further down relies on.
    const engine::Handle<engine::GameObject> first = cells->visuals.front();

    cells->setObserved(false);
    EXPECT_TRUE(cells->visuals.empty());
    cells->forceRedraw();
    // Three frames outlast the two-frame wait of a redraw, so a rebuild that had been scheduled
    // would show up by now.
    frames(3);
    EXPECT_TRUE(cells->visuals.empty()) << "nothing to rebuild off camera";
    EXPECT_FALSE(first) << "the tiles were destroyed";

    // No frame runs between this call and the count: coming back into view rebuilds the tiles at
    // once, unlike the first registration or a forced redraw.
    cells->setObserved(true);
    EXPECT_EQ(liveTiles(*cells), 4u);
    // Repeating the same state must change nothing; a second build on top of the first would leave
    // eight entries.
    cells->setObserved(true);
    EXPECT_EQ(cells->visuals.size(), 4u) << "built once per observation";
}

TEST_F(CellVisualizersTest, OnTheLevelsVisibilityGridTilesFollowTheCamera) {
    engine::GameObject* object = engine::GameObject::create("ObservableManager", &level->transform());
    auto* manager = object->addComponent<RoadSort::ObservableManager>();
    // The grid's size is set before any frame runs, and the manager is expected to be ready only
    // after the four frames below.
    manager->width = 20;
    manager->height = 20;
    CellVisualizer* cells = makeRect({1, 1, 2, 2});
    cells->visualizeBoard();
    frames(4);
    ASSERT_TRUE(manager->isReady());
    EXPECT_EQ(cells->observableManager.get(), manager);
    EXPECT_EQ(liveTiles(*cells), 4u);

    // Only the camera moves here. The test never calls setObserved itself, so the change of state
    // has to come through the manager.
    camera->transform().setPosition({30, 20, 30});
    frames(2);
    EXPECT_FALSE(cells->observed);
    EXPECT_TRUE(cells->visuals.empty());

    camera->transform().setPosition({0, 20, 0});
    frames(2);
    EXPECT_EQ(liveTiles(*cells), 4u);
}

TEST_F(CellVisualizersTest, ABoardCellHoldingAMarkerGetsItsTileOnceTheMarkerIsGoneAndTheBoardIsRedrawn) {
    // The object stays inactive until its tile reference is filled in, so the reference is already
    // there when activation happens.
    auto* refs = engine::GameObject::createInactive("Refs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->cellVisual = engine::AssetRef<engine::GameObject>(std::string(kTilePath));
    refs->gameObject().setActive(true);
    board->boardWidth = 3;
    board->boardHeight = 2;
    // With this offset the 3 by 2 board covers grid cells (2, 2) to (4, 3). The marker's cell (3,
    // 3) is therefore board cell (1, 1), which leaves 6 - 1 = 5 cells to tile.
    board->boardToGridOffset = {2, 2};

    auto* marker = engine::GameObject::create("Marker", &level->transform())
                       ->addComponent<RoadSort::PathSingleCellVisual>();
    marker->board = board;
    marker->cell = {3, 3};
    // The marker is set up before the board cells are drawn, so its cell is already taken when the
    // tiles are chosen.
    marker->forceInitialize();

    auto* cells = engine::GameObject::create("BoardCells", &level->transform())
                      ->addComponent<RoadSort::BoardCellVisualizer>();
    cells->grid = grid;
    cells->board = board;
    cells->visualizeBoard();
    frames(3);
    ASSERT_EQ(liveTiles(*cells), 5u) << "six board cells, one under the marker";
    for (const auto& visual : cells->visuals)
        EXPECT_NE(visual->transform().position(), centre({3, 3}));

    engine::destroy(&marker->gameObject());
    // One frame lets the destruction finish before the redraw is requested. The marker's going
    // adds no tile by itself: the count is still five a frame after the request and reaches six
    // only when the redraw has run.
    frames(1);
    cells->forceRedraw();
    frames(1);
    EXPECT_EQ(liveTiles(*cells), 5u) << "the redraw waits two frames";
    frames(2);
    EXPECT_EQ(liveTiles(*cells), 6u);
}

TEST(PathSingleCellVisualTest, OpeningShowsTheOpenSetAndHidesTheClosedOne) {
    engine::Engine engine;
    auto* marker = engine::GameObject::create("Marker")->addComponent<RoadSort::PathSingleCellVisual>();
    engine::GameObject* open = engine::GameObject::create("Open", &marker->transform());
    engine::GameObject* closed = engine::GameObject::create("Closed", &marker->transform());
    marker->openObjects.emplace_back(open);
    marker->closedObjects.emplace_back(closed);
    // The sequence closes, opens and closes again, so both changes of state are covered as well as
    // the first call on fresh objects.
    for (const bool isOpen : {false, true, false}) {
        marker->setOpen(isOpen);
        EXPECT_EQ(open->activeSelf(), isOpen);
        EXPECT_EQ(closed->activeSelf(), !isOpen);
    }
    EXPECT_TRUE(marker->canDrawDefaultCellVisual(nullptr)) << "a marker on no board keeps no tile off";
}

TEST(WallsVisualizerTest, SidesOnXStretchToTheDepthAndSidesOnZToTheWidth) {
    engine::Engine engine;
    // The walls stay inactive while the pieces, centre and size are filled in; activation and one
    // frame then do the fitting.
    auto* walls = engine::GameObject::createInactive("Walls")->addComponent<RoadSort::WallsVisualizer>();
    walls->transform().setPosition({10, 0, 0});
    // Positions are local to the walls. The starting position only tells which side a piece
    // belongs to: its larger offset picks the axis and the sign picks the direction, while the
    // distance is replaced. The piece at z = -5 thus ends at 2 - 3 = -1. Height is kept, and the
    // expected length is the piece's local x scale.
    struct Side {
        Vector3 position;
        Vector3 expectedPosition;
        float expectedLength;
    };
    // The area: 4 wide (x), 6 deep (z), centred at (11, 0, 2), i.e. (1, 0, 2) in the walls' space.
    const Side sides[] = {
        {{1, 0.3f, 0}, {1 + 2, 0.3f, 2}, 6},   // right: half the width out, as long as the depth
        {{-1, 0.3f, 0}, {1 - 2, 0.3f, 2}, 6},  // left
        {{0, 0.2f, 1}, {1, 0.2f, 2 + 3}, 4},   // back: half the depth out, as long as the width
        {{0, 0.2f, -5}, {1, 0.2f, 2 - 3}, 4},  // front
    };
    std::vector<engine::Transform*> made;
    for (const Side& side : sides) {
        engine::GameObject* piece = engine::GameObject::create("Side", &walls->transform());
        piece->transform().setLocalPosition(side.position);
        // The y and z scales differ from 1 and from each other, so the final comparison shows that
        // only x is stretched.
        piece->transform().setLocalScale({1, 0.5f, 0.25f});
        walls->sideVisuals.emplace_back(&piece->transform());
        made.push_back(&piece->transform());
    }
    walls->center = {11, 0, 2};
    walls->size = {4, 0, 6};
    walls->gameObject().setActive(true);
    engine.runFrames(1, 1.0f / 60.0f);
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = made[i]->localPosition();
        EXPECT_NEAR(p.x, sides[i].expectedPosition.x, 1e-5f);
        EXPECT_NEAR(p.y, sides[i].expectedPosition.y, 1e-5f);
        EXPECT_NEAR(p.z, sides[i].expectedPosition.z, 1e-5f);
        EXPECT_EQ(made[i]->localScale(), (Vector3{sides[i].expectedLength, 0.5f, 0.25f}));
    }
}

}  // namespace
