/*
 * Checks that a drawer makes one road child on its first draw and passes later draws to that same
 * road, and that a road keeps a single path object and view when it is rebuilt. The fixture swaps
 * the default view maker for one that adds a counting view, so a test can read how often a road
 * was drawn. A draw goes from the drawer, or straight from createView, to the road's path
 * component and then to the view's draw. Input with fewer than two waypoints or points must stop
 * before that chain and leave what is there untouched.
 */
#include "game/roadsort/board/RoadDrawer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/pathscene/path_creator.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "tests/game/roadsort/board/RoadSortBoardTestScene.h"

namespace {

using engine::Vector3;
using RoadSort::RoadDrawer;
using RoadSort::RoadSortRoad;

// A style that counts its draws.
class CountingView : public RoadSort::RoadSortRoadView {
  public:
    void draw() override { ++draws; }
    int draws = 0;
};

// Looks at direct children only. Each comparison adds 0 or 1 to the count.
int childrenNamed(const engine::Transform& parent, std::string_view name) {
    int n = 0;
    for (const engine::Transform* child : parent.children())
        n += child->gameObject().name() == name;
    return n;
}

class RoadDrawerTest : public ::testing::Test, public RoadSortBoardTestScene {
  protected:
    RoadDrawerTest() {
        drawer = engine::GameObject::create("Drawer", &level->transform())->addComponent<RoadDrawer>();
        drawer->board = board;
        // The call returns the maker it replaces. It has to be kept, because the setting is static
        // and outlives this fixture.
        installedViewMaker = RoadSortRoad::setDefaultViewMaker(
            [](engine::GameObject& object) { return object.addComponent<CountingView>(); });
    }
    // The default style of the registration (the road-sorting levels') comes back for later tests.
    ~RoadDrawerTest() override { RoadSortRoad::setDefaultViewMaker(std::move(installedViewMaker)); }

    RoadDrawer* drawer = nullptr;
    RoadSortRoad::ViewMaker installedViewMaker;
};

TEST_F(RoadDrawerTest, TheFirstDrawMakesOneRoadAndLaterDrawsReuseIt) {
    // No road exists until something is drawn.
    EXPECT_EQ(drawer->getRoad(), nullptr);
    drawer->color = {1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<IntVec2> cells{{1, 1}, {2, 1}, {2, 2}};
    // The start and end extension flags get different values, so mixing them up would fail the
    // checks below.
    drawer->drawRoad(cells, true, engine::Vector2{0.5f, 0.0f}, true, false);
    RoadSortRoad* road = drawer->getRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->gameObject().name(), "Road");
    EXPECT_EQ(road->transform().parent(), &drawer->transform());
    EXPECT_EQ(road->board.get(), board);
    EXPECT_EQ(road->waypoints, cells);
    EXPECT_TRUE(road->useCellPivot);
    EXPECT_TRUE(road->extendStart);
    EXPECT_FALSE(road->extendEnd);
    EXPECT_EQ(road->endPivot, (engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(road->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(road->bezierPath);
    auto* view = dynamic_cast<CountingView*>(road->visual.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->draws, 1);

    // The road holds its own copy of the cells.
    cells.push_back({3, 2});
    EXPECT_EQ(road->waypoints.size(), 3u);

    // The colour changes between the two draws to show that it is handed over on each draw, not
    // just when the road is made.
    drawer->color = {0.0f, 0.0f, 1.0f, 1.0f};
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    drawer->drawRoad(points);
    EXPECT_EQ(drawer->getRoad(), road);
    EXPECT_EQ(childrenNamed(drawer->transform(), "Road"), 1);
    EXPECT_EQ(road->color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    // Three points give three anchors, so the reused path holds the new shape and not the cells of
    // the first draw.
    EXPECT_EQ(road->bezierPath->bezierPath().numAnchors(), 3);
    EXPECT_EQ(view->draws, 2);
}

TEST_F(RoadDrawerTest, AOneWaypointDrawMakesTheRoadButNoSurface) {
    const std::vector<IntVec2> one{{4, 4}};
    drawer->drawRoad(one, false, engine::Vector2{}, false, false);
    RoadSortRoad* road = drawer->getRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(road->bezierPath);
    EXPECT_FALSE(road->visual);
    // No child at all means that the path object was not made either, not merely left unset on the
    // road.
    EXPECT_EQ(road->transform().childCount(), 0);
}

TEST_F(RoadDrawerTest, ThePointFormGivesANewRoadTheDrawersStyle) {
    auto* style = engine::GameObject::create("Style")->addComponent<CountingView>();
    // The style sits on an object of its own outside the road, so finding it in the road's visual
    // shows that the default maker was not used.
    drawer->roadVisual = style;
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}};
    drawer->drawRoad(points);
    EXPECT_EQ(drawer->getRoad()->visual.get(), style);
    EXPECT_EQ(style->draws, 1);
    EXPECT_EQ(style->road.get(), drawer->getRoad());
}

TEST_F(RoadDrawerTest, CreateViewTwiceReusesThePathComponentObjectAndView) {
    RoadSortRoad* road =
        engine::GameObject::create("Road", &level->transform())->addComponent<RoadSortRoad>();
    road->board = board;
    road->waypoints = {{1, 1}, {2, 1}};
    road->createView();
    ASSERT_TRUE(road->bezierPath);
    engine::PathCreator* path = road->bezierPath.get();
    EXPECT_EQ(path->gameObject().name(), "RoadPath");
    EXPECT_EQ(path->transform().parent(), &road->transform());
    RoadSort::RoadSortRoadView* view = road->visual.get();
    ASSERT_NE(view, nullptr);
    // The path component and the view share one object, so replacing either by making a new object
    // would split the pair.
    EXPECT_EQ(&view->gameObject(), &path->gameObject());
    EXPECT_EQ(view->road.get(), road);

    road->waypoints = {{1, 1}, {2, 1}, {3, 1}, {3, 2}};
    road->generate();
    EXPECT_EQ(road->bezierPath.get(), path);
    EXPECT_EQ(road->visual.get(), view);
    EXPECT_EQ(childrenNamed(road->transform(), "RoadPath"), 1);
    EXPECT_EQ(path->gameObject().getComponents<RoadSort::RoadSortRoadView>().size(), 1u);
    // One draw comes from createView and one from generate.
    EXPECT_EQ(static_cast<CountingView*>(view)->draws, 2);
    // Four waypoints with a corner need more than the two anchors of the first shape, which shows
    // the kept path was filled anew.
    EXPECT_GT(path->bezierPath().numAnchors(), 2);
}

TEST_F(RoadDrawerTest, TooFewWaypointsOrPointsKeepThePreviousRoad) {
    RoadSortRoad* road =
        engine::GameObject::create("Road", &level->transform())->addComponent<RoadSortRoad>();
    road->board = board;
    road->waypoints = {{1, 1}, {2, 1}};
    road->createView();
    ASSERT_TRUE(road->bezierPath);
    // Taken by value, so that a change made to the path in place would still show in the
    // comparison.
    const std::vector<Vector3> before = road->bezierPath->bezierPath().points();
    auto* view = static_cast<CountingView*>(road->visual.get());

    // Three short inputs follow: one waypoint, one point and an empty span. None may clear the
    // path or reach the view, so the draw count stays at 1.
    road->waypoints = {{5, 5}};
    road->createView();
    const std::vector<Vector3> onePoint{{9, 0, 9}};
    road->createView(onePoint);
    road->createView(std::span<const Vector3>{});
    EXPECT_EQ(road->bezierPath->bezierPath().points(), before);
    EXPECT_EQ(view->draws, 1);
}

}  // namespace
