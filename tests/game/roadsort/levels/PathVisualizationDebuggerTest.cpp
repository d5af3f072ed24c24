// The developer walkway along row 3 of a 10 x 10 board, built when the debugger initialises.
#include "game/roadsort/levels/PathVisualizationDebugger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"

namespace {

using RoadSort::PathBarrier;

// Every built object is looked up by its name, either directly under the level or under the Path
// object, so these names and their parents are part of what the test pins. The debugger gets its
// references by hand and is then initialised explicitly; nothing here waits for it to start by
// itself.
TEST(PathVisualizationDebuggerTest, BuildsTheCellsThePathItsFencesAndAPedestrianSpawner) {
    gametest::TempSettings settings;
    DrawableRoadTestScene scene;
    // The fence template holds nothing but the view component on its root, which is enough for a
    // barrier to build copies from. The template is scoped, so it has to outlive the debugger's
    // use of its path.
    gametest::ScopedTemplate fence{"tests/roadsort/debug_fence", [](engine::GameObject& root) {
                                       root.addComponent<RoadSort::PathBarrierView>();
                                   }};
    engine::GameObject* holder = engine::GameObject::create("Debugger", &scene.level->transform());
    auto* waypoints = holder->addComponent<RoadSort::GridPathWaypoints>();
    waypoints->grid = scene.grid;
    // Five neighbouring cells from x = 0 to x = 4. The finished part is later compared with this
    // same list, so both the cells and their order must survive the build.
    waypoints->waypoints = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    auto* debugger = holder->addComponent<RoadSort::PathVisualizationDebugger>();
    debugger->board = scene.board;
    debugger->waypoints = waypoints;
    debugger->barrierViewPrefab = engine::AssetRef<engine::GameObject>(fence.path());
    // The board, the waypoints and the fence template are set before this call because the build
    // starts from them.
    debugger->forceInitialize();
    // Two frames pass before anything is inspected, so what the new components do in their first
    // updates is included.
    scene.frames(2);

    engine::Transform& level = scene.level->transform();
    engine::Transform* cells = level.find("Cells");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->getComponent<RoadSort::BoardCellVisualizer>()->board.get(), scene.board);

    engine::Transform* path = level.find("Path");
    ASSERT_NE(path, nullptr);
    auto* part = path->getComponent<RoadSort::DrawablePath>();
    auto* group = path->getComponent<RoadSort::DrawablePathGroup>();
    ASSERT_TRUE(part && group);
    EXPECT_FALSE(part->registerTouch);
    ASSERT_EQ(group->drawablePaths.size(), 1u);
    EXPECT_EQ(group->drawablePaths[0].get(), part);
    EXPECT_EQ(part->cells(), waypoints->waypoints);

    auto* visualizer = path->find("PathVisualizer")->getComponent<RoadSort::PathVisualizer>();
    ASSERT_NE(visualizer, nullptr);
    EXPECT_EQ(visualizer->colorType, Common::ColorType::Yellow);
    EXPECT_EQ(visualizer->paths.get(), group);
    // The visual is held through a more general pointer, so the cast checks which concrete kind
    // was chosen.
    EXPECT_NE(dynamic_cast<RoadSort::InnerRoadVisual*>(visualizer->roadVisual.get()), nullptr);

    auto* provider = path->getComponent<RoadSort::GridPathProvider>();
    ASSERT_NE(provider, nullptr);
    // What differs between the two fences. The single flag `ends` stands for both drawBack and
    // drawFront, which are expected to be equal on each side.
    struct Side {
        const char* name;
        float offset;
        bool ends;
    };
    // The offsets mirror each other, 0.3 and -0.3 around the same path, but only the left fence
    // draws its ends.
    for (const Side& side : {Side{"LeftBarrier", 0.3f, true}, Side{"RightBarrier", -0.3f, false}}) {
        SCOPED_TRACE(side.name);
        engine::Transform* object = level.find(side.name);
        ASSERT_NE(object, nullptr);
        auto* barrier = object->getComponent<PathBarrier>();
        ASSERT_NE(barrier, nullptr);
        EXPECT_FLOAT_EQ(barrier->sideOffset, side.offset);
        // Both fences must follow the one provider on the Path object; a second provider would let
        // them drift from the walkway.
        EXPECT_EQ(barrier->pathProvider.get(), provider);
        EXPECT_EQ(barrier->color, Common::ColorType::Yellow);
        EXPECT_FLOAT_EQ(barrier->limitScale.minimum, 0.25f);
        EXPECT_FLOAT_EQ(barrier->limitScale.maximum, 1.0f);
        EXPECT_EQ(barrier->drawBack, side.ends);
        EXPECT_EQ(barrier->drawFront, side.ends);
        EXPECT_GT(object->childCount(), 0) << "the fence is built";
    }

    auto* spawner = path->find("PathAgentSpawner")->getComponent<RoadSort::PathAgentSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->maxConcurrentAgents, 100);
    EXPECT_FLOAT_EQ(spawner->agentRadius, 0.25f);
    EXPECT_FLOAT_EQ(spawner->pathPadding, 0.1f);
    auto* walkers = path->find("PedestrianVisualizer")->getComponent<RoadSort::PedestrianVisualizer>();
    ASSERT_NE(walkers, nullptr);
    // The link runs both ways: the spawner knows its visualizer and the visualizer knows its
    // spawner, so both directions are checked.
    EXPECT_EQ(spawner->agentVisualizer.get(), walkers);
    EXPECT_EQ(walkers->spawner.get(), spawner);
}

}  // namespace
