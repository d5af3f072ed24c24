#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"
#include "tests/game/support/TempContent.h"

namespace {

using RoadSort::CarPedestrian;
using RoadSort::CarVisualizer;
using RoadSort::PathAgent;
using RoadSort::PathAgentSpawner;

class AgentVisualizersTest : public ::testing::Test {
  protected:
    AgentVisualizersTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    template <class Visualizer = CarVisualizer>
    Visualizer* visualizerFor(PathAgentSpawner* spawner) {
        auto* visualizer =
            engine::GameObject::create("Visualizer", &scene.level->transform())->addComponent<Visualizer>();
        visualizer->spawner = spawner;
        spawner->agentVisualizer = visualizer;
        visualizer->forceInitialize();
        return visualizer;
    }
    PathAgentSpawner* spawnerOnRow(int row) {
        PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(row, 1, 8));
        spawner->maxConcurrentAgentsAtInitialization = 1;
        return spawner;
    }
    void start(PathAgentSpawner* spawner) {
        spawner->forceInitialize();
        scene.frames(1);
    }

    PathAgentTestScene scene;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

TEST_F(AgentVisualizersTest, EverySpawnedCarGetsACarVisualThatFollowsIt) {
    PathAgentSpawner* spawner = spawnerOnRow(5);
    CarVisualizer* visualizer = visualizerFor(spawner);
    visualizer->color = Common::ColorType::Red;
    start(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    PathAgent* agent = spawner->getAgents().front();
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(agent));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->visualizer.get(), visualizer);
    EXPECT_EQ(car->color, Common::ColorType::Red);
    EXPECT_EQ(car->getPickupCapacity(), 4) << "the plain car has four seats";
    const engine::Transform* hull = car->transform().find("Body/Hull");
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->getComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
              Common::ColorTypeHelper::getColor(Common::ColorType::Red))
        << "the body takes the visualizer's colour";
    EXPECT_EQ(visualizer->getAgentVisuals(), std::vector<RoadSort::PathAgentVisual*>{car});
    scene.frames(30);
    const engine::Vector3 at = agent->transform().position();
    EXPECT_NEAR(car->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(car->transform().position().z, at.z, 1e-4f);
}

TEST_F(AgentVisualizersTest, AForwardedVisualLeavesTheOldVisualizerAndJoinsTheNewOne) {
    PathAgentSpawner* first = spawnerOnRow(3);
    PathAgentSpawner* second = spawnerOnRow(7);
    CarVisualizer* from = visualizerFor(first);
    CarVisualizer* to = visualizerFor(second);
    start(first);
    PathAgent* agent = first->getAgents().front();
    RoadSort::PathAgentVisual* visual = from->getVisualizedAgent(agent);
    ASSERT_TRUE(visual);
    to->forwardAgent(visual);
    from->removeAgent(agent);
    EXPECT_FALSE(from->getVisualizedAgent(agent));
    EXPECT_EQ(to->getVisualizedAgent(agent), visual);
    EXPECT_EQ(visual->visualizer.get(), to);
}

TEST_F(AgentVisualizersTest, ATerminatedAgentsVisualShrinksAndIsGoneWithinAQuarterSecond) {
    PathAgentSpawner* spawner = spawnerOnRow(5);
    CarVisualizer* visualizer = visualizerFor(spawner);
    start(spawner);
    PathAgent* agent = spawner->getAgents().front();
    engine::Handle<RoadSort::PathAgentVisual> visual(visualizer->getVisualizedAgent(agent));
    ASSERT_TRUE(visual);
    scene.frames(40);
    agent->terminate();
    scene.frames(8);
    ASSERT_TRUE(visual);
    EXPECT_LT(visual->transform().localScale().x, 1.0f) << "shrinking";
    EXPECT_FALSE(visualizer->getVisualizedAgent(agent)) << "no longer listed";
    scene.frames(9);
    EXPECT_FALSE(visual) << "gone 0.25 s after its agent ended";
}

TEST_F(AgentVisualizersTest, RebindingACarVisualizerDropsItsOldSpawner) {
    PathAgentSpawner* first = spawnerOnRow(3);
    PathAgentSpawner* second = spawnerOnRow(7);
    CarVisualizer* visualizer = visualizerFor(first);
    visualizer->setPathAgentSpawner(second);
    visualizer->setPathAgentSpawner(second);
    start(first);
    start(second);
    EXPECT_FALSE(visualizer->getVisualizedAgent(first->getAgents().front()))
        << "the old spawner is not heard";
    EXPECT_EQ(visualizer->getAgentVisuals().size(), 1u) << "the new one is heard once";
    EXPECT_TRUE(visualizer->getVisualizedAgent(second->getAgents().front()));
}

TEST_F(AgentVisualizersTest, ThePoliceSirenSoundsAtMostOnceInSixSeconds) {
    gametest::TempContent content;
    content.writeClip("Clips/siren", 30);
    content.write("Sounds/Siren", R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/siren"}}})");
    refs->policeSirenSound = engine::AssetRef<SoundModel>("Sounds/Siren");
    ASSERT_TRUE(refs->policeSirenSound);
    SoundModel& siren = *refs->policeSirenSound;
    PathAgentSpawner* cars = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::PoliceCarVisualizer>(cars);
    start(cars);
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(cars->getAgents().front()));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->bodyType, RoadSort::CarBodyType::Police);
    auto pedestrian = [&] {
        return engine::GameObject::create("Pedestrian", &scene.level->transform())
            ->addComponent<RoadSort::Pedestrian>();
    };
    car->pickUpPedestrian(pedestrian());
    ASSERT_TRUE(siren.source);
    EXPECT_TRUE(siren.source->isPlaying());
    siren.stop();
    scene.frames(60);
    car->pickUpPedestrian(pedestrian());
    scene.frames(240);
    car->pickUpPedestrian(pedestrian());
    EXPECT_FALSE(siren.source->isPlaying()) << "within 6 s of the first";
    scene.frames(70);
    car->pickUpPedestrian(pedestrian());
    EXPECT_TRUE(siren.source->isPlaying());
    EXPECT_EQ(car->pickedUpPedestrians.size(), 4u);
}

TEST_F(AgentVisualizersTest, PedestrianVisualsShareTheVisualizersAccessoryList) {
    PathAgentSpawner* walkway = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::SpecialPedestrianVisualizer>(walkway);
    start(walkway);
    auto* pedestrian =
        dynamic_cast<RoadSort::Pedestrian*>(visualizer->getVisualizedAgent(walkway->getAgents().front()));
    ASSERT_TRUE(pedestrian);
    EXPECT_EQ(pedestrian->accessories, visualizer->accessories) << "the same list";
    EXPECT_EQ(pedestrian->bodyType, RoadSort::PedestrianBodyType::Stickman);
    EXPECT_EQ(pedestrian->visualizer.get(), visualizer);
}

}  // namespace
