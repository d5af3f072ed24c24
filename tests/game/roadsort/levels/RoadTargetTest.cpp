/*
 * Checks how a road target turns its waypoint list into grid registrations and something visible.
 * The fixture builds level, grid and board, and target() wires an object to them and initialises
 * it, after which the tests inspect both the target and the shared grid. A single waypoint gives a
 * view and no road, while two waypoints give a gap-filled path and a drawer that draws it.
 */
#include "game/roadsort/board/RoadTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/RoadTargetView.h"
#include "game/util/TransformUtils.h"

namespace {

using RoadSort::RoadTarget;

// A road-sorting level with a 10 x 10 grid, a board over it and the family registry whose road-target
// view template is an object holding a RoadTargetView.
class RoadTargetTest : public ::testing::Test {
  protected:
    // Goes from the outside in: the registry with its view template, then the level, then the grid
    // and board below it, so that a target made later finds all of them in place.
    void SetUp() override {
        auto* refs =
            engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        // The factory and the asset reference below meet only through this name, so both strings
        // must stay equal.
        engine::Resources::registerTemplateFactory("tests/road_target_view", [](engine::GameObject& root) {
            root.addComponent<RoadSort::RoadTargetView>();
        });
        refs->roadTargetView = engine::AssetRef<engine::GameObject>("tests/road_target_view");

        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        // Runs before any target exists, because the tests read back the cell entries that targets
        // make when they initialise.
        grid->resetCellRegistration();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
    }
    // Builds an initialised target from the given cells. Grid, waypoints, board and colour are all
    // assigned before forceInitialize, since initialisation works from them. The returned pointer
    // belongs to the scene object and is not for the caller to delete.
    RoadTarget* target(std::vector<IntVec2> cells) {
        engine::GameObject* object = engine::GameObject::create("Target", &level->transform());
        auto* waypoints = object->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->grid = grid;
        waypoints->waypoints = std::move(cells);
        auto* t = object->addComponent<RoadTarget>();
        t->board = board;
        t->colorType = Common::ColorType::Red;
        t->forceInitialize();
        return t;
    }
    // Counts the views found from the target downwards, which tells one view that was kept from a
    // second one added next to it.
    int views(RoadTarget* t) {
        std::vector<RoadSort::RoadTargetView*> found;
        TransformUtils::findAll<RoadSort::RoadTargetView>(&t->transform(), found, true);
        return int(found.size());
    }

    // Members are destroyed in reverse order, so the engine goes before the log capture. The raw
    // pointers below refer to components on scene objects and own nothing.
    engine::LogCapture log;
    engine::Engine engine;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSortGrid* grid = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
};

TEST_F(RoadTargetTest, ASingleWaypointDrawsNoRoadButOccupiesItsCellAndShowsItsViewOnce) {
    RoadTarget* t = target({{3, 4}});
    EXPECT_FALSE(t->roadDrawer);
    EXPECT_FALSE(t->path);
    EXPECT_EQ(grid->getCellComponent<RoadTarget>({3, 4}), t);
    ASSERT_TRUE(t->view);
    EXPECT_EQ(t->view->parent(), &t->transform());
    EXPECT_EQ(t->view->localPosition(), engine::Vector3::zero());
    // target() gives the object no position, so standing at the cell centre is the work of
    // initialisation.
    const engine::Vector3 centre = grid->getWorldCellPosition({3, 4}, true, true);
    EXPECT_NEAR((t->transform().position() - centre).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(views(t), 1);
    const engine::Transform* first = t->view.get();
    // Asks for a view a second time. The same pointer and a count still at one show that the call
    // neither replaced nor duplicated it.
    t->createView();
    EXPECT_EQ(t->view.get(), first) << "the first view stays while playing";
    EXPECT_EQ(views(t), 1);
    EXPECT_EQ(t->getExitCell(), (IntVec2{3, 4}));
}

TEST_F(RoadTargetTest, SeveralWaypointsDrawARoadInTheTargetsColourThroughEveryCell) {
    RoadTarget* t = target({{1, 1}, {3, 1}});
    ASSERT_TRUE(t->roadDrawer);
    ASSERT_TRUE(t->path);
    // The waypoints {1, 1} and {3, 1} are two cells apart, so {2, 1} is inserted to make every
    // step one cell long.
    EXPECT_EQ(t->path->path, (std::vector<IntVec2>{{1, 1}, {2, 1}, {3, 1}})) << "gaps filled";
    // The drawer sits beside the target under the level, not below the target itself.
    EXPECT_EQ(t->roadDrawer->transform().parent(), &level->transform());
    EXPECT_EQ(t->roadDrawer->color, Common::ColorTypeHelper::getColor(Common::ColorType::Red));
    ASSERT_NE(t->roadDrawer->getRoad(), nullptr);
    EXPECT_EQ(t->roadDrawer->getRoad()->waypoints, t->path->path);
    EXPECT_EQ(grid->getCellComponent<RoadTarget>({1, 1}), t);
    // {2, 1} is on the drawn path but was not given as a waypoint, so looking the target up there
    // finds nothing.
    EXPECT_EQ(grid->getCellComponent<RoadTarget>({2, 1}), nullptr) << "only the waypoint cells";
    EXPECT_EQ(grid->getCellComponent<RoadTarget>({3, 1}), t);
    EXPECT_TRUE(grid->getCell({1, 1})->canPlace(nullptr, {1, 1})) << "blocks no placeable";
}

}  // namespace
