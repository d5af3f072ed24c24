/*
 * Drags along a five-cell road and checks what the path visualizer draws for its connected pieces.
 * The fixture lays the road, adds a visualizer of a given type, runs the frames for its first
 * refresh and clears the haptic log, so a test starts from a road with nothing drawn. Drags then
 * change the pieces, and the visualizer's list of roads shows which have a drawer, in what style
 * and with what curve. Further tests take the road in and out of view, by hand or through a
 * visibility grid. The vehicle tests reuse the same steps with the visualizer type chosen for each
 * car body.
 */
#include "game/roadsort/levels/visuals/PathVisualizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"
#include "game/services/VibrationManager.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/support/test_names.h"

namespace {

using RoadSort::PathVisualizer;

class PathVisualizerTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    void SetUp() override { setUpWith(PathVisualizer::staticType()); }
    // Takes the component type as a parameter so that the vehicle tests can run the same
    // preparation with their own visualizer.
    void setUpWith(const engine::TypeInfo& type) {
        VibrationManager::reset();
        flags->vibration.setEnabled(true);
        road = makeRoad({1, 1}, {1, 5}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
        // addComponent with a runtime type does not return a PathVisualizer, so the cast recovers
        // it and gives null for a type that is not derived from one.
        visualizer = dynamic_cast<PathVisualizer*>(
            engine::GameObject::create("PathVisualizer", &level->transform())->addComponent(type));
        ASSERT_NE(visualizer, nullptr);
        visualizer->paths = road.group;
        visualizer->board = board;
        frames(2);
        // Drops whatever was recorded during preparation, so the later counts cover only what a
        // test does itself.
        engine::Haptics::clearCalls();
    }
    // Other presets and other kinds of haptic call are left out, so unrelated feedback does not
    // disturb the count.
    size_t mediumImpacts() const {
        size_t count = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Preset &&
                call.preset == engine::HapticPreset::MediumImpact)
                ++count;
        return count;
    }
    // An entry in the list does not mean a road: a one-cell piece has an entry but no drawn road.
    // Right after set-up there are two entries and this returns 0.
    size_t drawnRoads() const {
        size_t count = 0;
        for (const auto& wrapper : visualizer->roads)
            if (wrapper.roadDrawer && wrapper.roadDrawer->getRoad()) ++count;
        return count;
    }

    Road road;
    PathVisualizer* visualizer = nullptr;
};

TEST_F(PathVisualizerTest, OneCellPiecesGetNoRoadAndJoiningThePartsPlaysOneHaptic) {
    EXPECT_EQ(visualizer->connectedPathCount, 2) << "each end's two parts meet in one cell";
    EXPECT_EQ(visualizer->roads.size(), 2u);
    EXPECT_EQ(drawnRoads(), 0u);
    EXPECT_EQ(mediumImpacts(), 0u) << "the first refresh is silent";

    drag({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(drawnRoads(), 1u) << "the drawn part is a road, the others stay cells";
    // Growing a part may or may not have played something. The count is saved so that the check
    // after joining looks only at the difference.
    const size_t afterGrowing = mediumImpacts();

    // The drag reaches the other end's cell, so the two pieces become one: the list shrinks from
    // two entries to one, which now covers (1, 1) to (1, 5).
    drag({{1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(visualizer->roads.size(), 1u);
    EXPECT_EQ(drawnRoads(), 1u);
    EXPECT_EQ(mediumImpacts(), afterGrowing + 1) << "the pieces merged once";
    EXPECT_FALSE(visualizer->roads[0].pathStates.empty());
}

TEST_F(PathVisualizerTest, OffCameraTheRoadsGoAndComingBackDrawsThemInTheStyle) {
    auto* style = visualizer->gameObject().addComponent<RoadSort::LineRoadView>();
    // The style is assigned before the drag, while no piece has a road yet, so the first road
    // drawn already uses it.
    visualizer->roadVisual = style;
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(drawnRoads(), 1u);
    EXPECT_EQ(visualizer->roads[0].roadDrawer->getRoad()->visual.get(), style);
    engine::Handle<engine::GameObject> drawerObject = &visualizer->roads[0].roadDrawer->gameObject();

    visualizer->setObserved(false);
    EXPECT_TRUE(visualizer->roads.empty());
    // An explicit refresh must respect the unobserved state too, or a change made out of view
    // would bring the roads back.
    visualizer->refresh();
    EXPECT_TRUE(visualizer->roads.empty()) << "an unseen road is not drawn";
    // The list empties at once, but the drawer's object needs this frame to be destroyed, so its
    // handle is tested only afterwards.
    frames(1);
    EXPECT_FALSE(drawerObject) << "its drawer is destroyed";

    visualizer->setObserved(true);
    ASSERT_EQ(drawnRoads(), 1u);
    EXPECT_NE(style->strip(RoadSort::RoadStripView::kOuterName), nullptr);
    EXPECT_EQ(style->objects.size(), 2u) << "the same strips rebuilt";
}

// The level's visibility grid: `side` cells of 2 a side centred at `centreAt`.
RoadSort::ObservableManager* addVisibilityGrid(engine::Transform& level, int side, engine::Vector3 centreAt) {
    engine::GameObject* object = engine::GameObject::create("ObservableManager", &level);
    object->transform().setPosition(centreAt);
    auto* manager = object->addComponent<RoadSort::ObservableManager>();
    manager->width = side;
    manager->height = side;
    return manager;
}

TEST_F(PathVisualizerTest, OnTheLevelsVisibilityGridARoadIsDrawnWhileTheCameraSeesIt) {
    // The fixture's visualizer was set up before there was a grid. It is replaced so that the new
    // one can find the manager while it initialises.
    engine::destroy(&visualizer->gameObject());
    frames(1);
    // Twenty cells of 2 a side span 40, from -20 to 20 on x and z. The board lies inside, and the
    // camera position (30, 30) used below lies outside.
    RoadSort::ObservableManager* manager = addVisibilityGrid(level->transform(), 20, {0, 0, 0});
    visualizer =
        engine::GameObject::create("PathVisualizer", &level->transform())->addComponent<PathVisualizer>();
    visualizer->paths = road.group;
    visualizer->board = board;
    frames(3);
    ASSERT_TRUE(manager->isReady());
    EXPECT_EQ(visualizer->observableManager.get(), manager);
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    EXPECT_TRUE(visualizer->visible);
    EXPECT_EQ(drawnRoads(), 1u);

    // Looking beyond the grid's edge, far from the board.
    camera->transform().setPosition({30, 20, 30});
    frames(2);
    EXPECT_FALSE(visualizer->visible);
    EXPECT_TRUE(visualizer->roads.empty());

    camera->transform().setPosition({0, 20, 0});
    frames(2);
    EXPECT_TRUE(visualizer->visible);
    EXPECT_EQ(drawnRoads(), 1u) << "seen again, the road is drawn anew";

    engine::destroy(&visualizer->gameObject());
    frames(1);
    // Scanning the whole grid avoids having to know which cells the road was registered in; one
    // stale entry anywhere fails the test.
    for (int y = 0; y < manager->height; ++y)
        for (int x = 0; x < manager->width; ++x)
            EXPECT_TRUE(manager->getCell(x, y)->observables.empty()) << "it left the grid";
}

TEST_F(PathVisualizerTest, ARoadOutsideTheVisibilityGridIsAlwaysDrawn) {
    engine::destroy(&visualizer->gameObject());
    frames(1);
    // Two cells of 2 a side cover just 198 to 202 on x and z, far from the road. With no grid cell
    // to report on it, the road must count as visible.
    addVisibilityGrid(level->transform(), 2, {200, 0, 200});
    visualizer =
        engine::GameObject::create("PathVisualizer", &level->transform())->addComponent<PathVisualizer>();
    visualizer->paths = road.group;
    visualizer->board = board;
    frames(3);
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    EXPECT_TRUE(visualizer->visible);
    EXPECT_EQ(drawnRoads(), 1u);
}

// Under the subway map an open road piece running off the board stretches on only at its end off the board;
// otherwise (or on the plain look) both ends stretch.
TEST_F(PathVisualizerTest, UnderTheSubwayMapAnOpenPieceStretchesOnlyAtItsEndOffTheBoard) {
    struct Case {
        const char* name;
        bool subwayMap;
        int boardHeight;  // rows 0 .. height - 1 lie on the board
        // Applies to the end at (1, 1), which is on the board in every case. The other end is
        // expected to stretch throughout.
        bool stretchOnBoardEnd;
    };
    // The piece drawn is (1, 1) to (1, 3): with three rows on the board its end at (1, 3) is off it.
    for (const Case& c : {Case{"subway map, leaving the board", true, 3, false},
                          Case{"plain look, leaving the board", false, 3, true},
                          Case{"subway map, all on the board", true, 10, true}}) {
        SCOPED_TRACE(c.name);
        flags->subwayMapGraphics.setEnabled(c.subwayMap);
        // The drag happens at the board's normal size; the extent is changed only around the
        // refresh that follows, and is restored before anything else uses the board.
        drag({{1, 1}, {1, 2}, {1, 3}});
        // The board's extent is read as the road is drawn.
        const int width = board->boardWidth, height = board->boardHeight;
        // The full grid width keeps every column on the board, so the row alone decides whether an
        // end is off it.
        board->boardWidth = grid->gridWidth;
        board->boardHeight = c.boardHeight;
        visualizer->refresh();
        board->boardWidth = width;
        board->boardHeight = height;
        std::vector<IntVec2> cells;
        engine::Vector2 pivot;
        // The road's other piece is still the single cell at (1, 5), so the length of three
        // identifies the dragged one.
        for (const RoadSort::PathWithPivot& piece : road.group->getConnectedPathWithPivot())
            if (piece.cells.size() == 3) {
                cells = piece.cells;
                pivot = piece.pivot;
            }
        ASSERT_EQ(cells.size(), 3u);
        const RoadSort::RoadDrawer* drawer = nullptr;
        for (const auto& wrapper : visualizer->roads)
            if (wrapper.roadDrawer) drawer = wrapper.roadDrawer.get();
        ASSERT_NE(drawer, nullptr);
        const engine::BezierPath& drawn = drawer->getRoad()->bezierPath->bezierPath();

        // The piece may list its cells from either end, so the expected flags are swapped to
        // match. In the first case, with (1, 1) in front, the start does not stretch and the end
        // does; listed the other way round, the start does and the end does not.
        const bool onBoardFirst = cells.front() == IntVec2{1, 1};
        const bool stretchStart = onBoardFirst ? c.stretchOnBoardEnd : true;
        const bool stretchEnd = onBoardFirst ? true : c.stretchOnBoardEnd;
        const std::vector<engine::Vector3> expected = RoadSort::PathUtils::getPathPoints(
            *board, cells, true, {0, 0}, pivot, stretchStart, stretchEnd, false);
        // A path with n anchors has n - 1 segments, hence the one added before comparing with the
        // number of points.
        ASSERT_EQ(drawn.numSegments() + 1, int(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_LT((drawn.getAnchor(int(i)) - expected[i]).magnitude(), 1e-4f) << "anchor " << i;
        // Drawing back to the first cell returns the road to its undrawn state for the next case.
        drag({{1, 3}, {1, 2}, {1, 1}});
    }
}

TEST_F(PathVisualizerTest, TheObservedPointsAreTheSolutionsCellCentres) {
    // Nothing has been drawn yet, so the five points must come from the road's solution and not
    // from its current pieces.
    const std::vector<engine::Vector3> points = visualizer->getObservedPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), centre({1, 1}));
    EXPECT_EQ(points.back(), centre({1, 5}));
}

struct VehicleCase {
    const char* name;
    RoadSort::CarBodyType body;
    bool subwayMap;
    // A function pointer rather than the type itself, so staticType is called when the test runs
    // and not while the table is being initialised.
    const engine::TypeInfo& (*visualizer)();
    bool styled;  // the drawers carry a view of their own
    bool moreCurved;
};

// Locomotive is listed twice: without the subway map it gets the train visualizer, with it the
// subway map one, so the flag takes precedence over that body. The last row also shows that a
// styled visualizer need not use the more curved path.
const VehicleCase kVehicles[] = {
    {"Van", RoadSort::CarBodyType::Van, false, RoadSort::CarPathVisualizer::staticType, false, false},
    {"BulletTrain", RoadSort::CarBodyType::BulletTrain, false,
     RoadSort::BulletTrainPathVisualizer::staticType, true, false},
    {"Tram", RoadSort::CarBodyType::Tram, false, RoadSort::TrainPathVisualizer::staticType, true, true},
    {"Locomotive", RoadSort::CarBodyType::Locomotive, false, RoadSort::TrainPathVisualizer::staticType, true,
     true},
    {"Camel", RoadSort::CarBodyType::Camel, false, RoadSort::WideLinePathVisualizer::staticType, true, true},
    {"SubwayMap", RoadSort::CarBodyType::Locomotive, true, RoadSort::SubwayMapPathVisualizer::staticType,
     true, false},
};

class CarPathVisualizerTest : public PathVisualizerTest, public ::testing::WithParamInterface<VehicleCase> {
  protected:
    // Left empty because the visualizer's type depends on the parameter; the test calls setUpWith
    // itself once it has looked the type up.
    void SetUp() override {}
};

TEST_P(CarPathVisualizerTest, EachVehicleDrawsItsRoadsInItsStyle) {
    const VehicleCase& c = GetParam();
    const engine::TypeInfo& type = RoadSort::CarPathVisualizer::typeFor(c.body, c.subwayMap);
    // Compares addresses, so the very same type object is required; a related type would not do.
    ASSERT_EQ(&type, &c.visualizer());
    setUpWith(type);
    EXPECT_EQ(visualizer->isMoreCurvedPath(), c.moreCurved);
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(drawnRoads(), 1u);
    RoadSort::RoadDrawer* drawer = visualizer->roads[0].roadDrawer.get();
    RoadSort::RoadSortRoadView* view = drawer->getRoad()->visual.get();
    ASSERT_NE(view, nullptr);
    // A styled vehicle has its view on the drawer's own object, where it goes away together with
    // the drawer. Without a style, the road falls back to a simple view.
    if (c.styled) {
        EXPECT_EQ(&view->gameObject(), &drawer->gameObject()) << "the drawer carries the style";
        EXPECT_EQ(drawer->roadVisual.get(), view);
    } else {
        EXPECT_NE(dynamic_cast<RoadSort::SimpleRoadSortRoadView*>(view), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, CarPathVisualizerTest, ::testing::ValuesIn(kVehicles),
                         [](const auto& info) { return testsupport::testNameOf(info.param.name); });

}  // namespace
