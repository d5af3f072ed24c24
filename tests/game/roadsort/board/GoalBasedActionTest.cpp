/*
 * Checks what a goal action does to an agent queue: once the goal is met, the spawner takes over
 * the cells and pivot of the road's first connected chain. The tests set the middle part's path
 * directly and call the handler by hand, so neither touches nor a goal manager take part.
 */
#include "game/roadsort/board/GoalBasedAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using Cells = std::vector<IntVec2>;

// A pedestrian road from (0, 6) to (4, 6) whose spawner still walks its first cell.
class MovePedestriansGoalActionTest : public ::testing::Test {
  protected:
    MovePedestriansGoalActionTest() {
        road = scene.makeRoad({0, 6}, {4, 6});
        // The road is wired a frame after it is built, so this frame must pass before a test sets
        // a path.
        scene.frames(1);
        spawner = scene.spawnerOn({{0, 6}}, 0.25f);
        spawner->maxConcurrentAgentsAtInitialization = 0;
        spawner->maxAgents = 0;
        action = engine::GameObject::create("Goal", &scene.level->transform())
                     ->addComponent<RoadSort::MovePedestriansGoalAction>();
        action->group = road.group;
        action->agentSpawner = spawner;
    }

    PathAgentTestScene scene;
    DrawableRoadTestScene::Road road;
    RoadSort::PathAgentSpawner* spawner = nullptr;
    RoadSort::MovePedestriansGoalAction* action = nullptr;
};

TEST_F(MovePedestriansGoalActionTest, AMetGoalPutsTheQueueOnTheRoadsFirstConnectedChain) {
    road.midStart()->setPath({{0, 6}, {1, 6}, {2, 6}, {3, 6}});
    const std::vector<RoadSort::PathWithPivot> chains = road.group->getConnectedPathWithPivot();
    ASSERT_FALSE(chains.empty());
    // Four cells or more make the chain differ from the spawner's single cell, so the change below
    // is visible.
    ASSERT_GE(chains.front().cells.size(), 4u);

    action->handleGoalCompleted(false);
    EXPECT_EQ(spawner->cells, (Cells{{0, 6}})) << "losing the goal changes nothing";
    action->handleGoalCompleted(true);
    EXPECT_EQ(spawner->cells, chains.front().cells);
    EXPECT_EQ(spawner->pivot, chains.front().pivot);
    EXPECT_TRUE(spawner->path.has_value());
}

TEST_F(MovePedestriansGoalActionTest, WithoutARoadOrASpawnerNothingHappens) {
    road.midStart()->setPath({{0, 6}, {1, 6}, {2, 6}});
    // Group and spawner are taken away one at a time, so each missing reference is tested alone.
    action->group = {};
    action->handleGoalCompleted(true);
    EXPECT_EQ(spawner->cells, (Cells{{0, 6}}));
    action->group = road.group;
    action->agentSpawner = {};
    action->handleGoalCompleted(true);
    EXPECT_EQ(spawner->cells, (Cells{{0, 6}}));
}

}  // namespace
