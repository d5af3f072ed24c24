/*
 * Loads the board test level template, steps a copy of it through its first frames and checks what
 * a player would then see. The checks follow the object links: from the level to its board and
 * grid, and from each of three drawers to its road, view, outer strip and finished mesh. The
 * engine lives in an inner block, and the log is examined once that block has ended.
 */
#include "game/roadsort/levels/RoadSortTestLevels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"

namespace {

using RoadSort::RoadSortBoard;

// The level as the game manager makes it: a copy of the template, stepped into its life cycle.
TEST(RoadSortTestLevelsTest, TheBoardLevelShowsItsBoardOverTheGridAndThreeDrawnRoads) {
    // Declared outside the inner block so that it can still be read after the engine is gone. The
    // last two checks therefore cover messages from loading, running and teardown alike.
    engine::LogCapture log;
    {
        engine::Engine engine;
        const engine::GameObject* source =
            engine::Resources::load<engine::GameObject>(RoadSort::kBoardTestLevelPath);
        // Has to stop the test here, because the next line dereferences the template.
        ASSERT_NE(source, nullptr);
        engine::GameObject* level = engine::instantiate(*source);
        // Ten steps of 1/60 s, about 0.17 s in total. Nothing below initialises anything by hand,
        // so the touch controller and the road meshes must come from these steps.
        engine.runFrames(10, 1.0f / 60.0f);
        ASSERT_NE(level->getComponent<RoadSort::RoadSortLevel>(), nullptr);

        RoadSortBoard* board = level->transform().find("Board")->gameObject().getComponent<RoadSortBoard>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->grid);
        // A grid reference still pointing into the template would have the template as its parent,
        // so this also shows that references were redirected during copying.
        EXPECT_EQ(board->grid->transform().parent(), &level->transform()) << "the copy's own grid";
        EXPECT_TRUE(board->touchController) << "initialised at Loaded";
        EXPECT_TRUE(board->isActive());
        EXPECT_EQ(board->transform().localScale(), (engine::Vector3{6, 1, 8}));
        const engine::MeshRenderer* surface =
            board->transform().find("Surface")->gameObject().getComponent<engine::MeshRenderer>();
        ASSERT_NE(surface, nullptr);
        EXPECT_TRUE(surface->gameObject().activeInHierarchy());

        // The drawers are looked up by name, from "Road 1" to "Road 3", so the numbering in the
        // level has to start at 1.
        for (int i = 1; i <= 3; ++i) {
            const engine::Transform* drawerAt = level->transform().find("Road " + std::to_string(i));
            ASSERT_NE(drawerAt, nullptr) << i;
            auto* drawer = drawerAt->gameObject().getComponent<RoadSort::RoadDrawer>();
            ASSERT_NE(drawer, nullptr) << i;
            EXPECT_EQ(drawer->board.get(), board) << i;
            RoadSort::RoadSortRoad* road = drawer->getRoad();
            ASSERT_NE(road, nullptr) << i;
            auto* view = dynamic_cast<RoadSort::SimpleRoadSortRoadView*>(road->visual.get());
            ASSERT_NE(view, nullptr) << i;
            EXPECT_EQ(view->road.get(), road) << i;
            const RoadMeshCreator* outer = view->strip(RoadSort::RoadStripView::kOuterName);
            ASSERT_TRUE(outer && outer->meshHolder) << i;
            const auto* filter = outer->meshHolder->getComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh()) << i;
            EXPECT_GT(filter->sharedMesh()->vertexCount(), 8) << i;
            EXPECT_TRUE(outer->meshHolder->activeInHierarchy()) << i;
            // Compared with the drawer's own colour, so the level's road colours can change
            // without touching this test.
            EXPECT_EQ(outer->roadMaterial->color(), drawer->color) << i;
        }
    }
    // (The level has no HUD template here; that error is the game scene's business.)
    EXPECT_FALSE(log.contains("Road mesh not built"));
    EXPECT_FALSE(log.contains("PATH INVALID"));
}

}  // namespace
