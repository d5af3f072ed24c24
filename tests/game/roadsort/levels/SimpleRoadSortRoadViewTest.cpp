/*
 * Draws a road that has no style and checks the two strips its view makes, a wide coloured one and
 * a narrower one lying higher. The drawer reaches the grid through its board, so both links are
 * set before the first drawRoad call. A second call with another colour then has to update the
 * same view and strips.
 */
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/levels/RoadSortLevel.h"

namespace {

TEST(SimpleRoadSortRoadViewTest, ARoadWithoutAStyleSweepsTheDefaultBandInItsColour) {
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
    auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
    auto* board =
        engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
    board->grid = grid;
    auto* drawer =
        engine::GameObject::create("Drawer", &level->transform())->addComponent<RoadSort::RoadDrawer>();
    drawer->board = board;
    drawer->color = {0.0f, 1.0f, 0.0f, 1.0f};
    // Runs along x and then turns at {3, 1} towards {3, 2}, so the sweep has to pass a corner as
    // well as a straight.
    const std::vector<IntVec2> cells{{1, 1}, {2, 1}, {3, 1}, {3, 2}};
    drawer->drawRoad(cells, false, engine::Vector2{}, true, true);

    RoadSort::RoadSortRoad* road = drawer->getRoad();
    ASSERT_NE(road, nullptr);
    auto* view = dynamic_cast<RoadSort::SimpleRoadSortRoadView*>(road->visual.get());
    ASSERT_NE(view, nullptr);
    RoadMeshCreator* outer = view->strip(RoadSort::RoadStripView::kOuterName);
    RoadMeshCreator* inner = view->strip(RoadSort::RoadStripView::kInnerName);
    ASSERT_TRUE(outer && inner);
    ASSERT_TRUE(outer->mesh && inner->mesh);
    EXPECT_GT(outer->mesh->vertexCount(), 8);
    EXPECT_EQ(outer->roadMaterial->color(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_GT(outer->roadWidth, inner->roadWidth) << "the coloured bed shows on both sides of the asphalt";
    // The higher offset keeps the inner strip on top where the two overlap; otherwise the wider
    // one would cover it.
    EXPECT_GT(inner->positionOffset.y, outer->positionOffset.y);

    // Redrawing reuses the view and its strips.
    drawer->color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The pointers from the first draw are kept for comparison. A count still at two shows that no
    // second pair of strips was added.
    drawer->drawRoad(cells, false, engine::Vector2{}, true, true);
    EXPECT_EQ(road->visual.get(), view);
    EXPECT_EQ(view->objects.size(), 2u);
    EXPECT_EQ(view->strip(RoadSort::RoadStripView::kOuterName), outer);
    EXPECT_EQ(outer->roadMaterial->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
