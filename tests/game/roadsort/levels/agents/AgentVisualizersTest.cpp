/*
 * Spawns path agents and checks the visuals shown for them: cars, police cars and pedestrians.
 * Control runs from the spawner, which makes an agent, to its visualizer, which makes and lists a
 * visual, and getVisualizedAgent leads from the agent back to that visual. Tests bind a visualizer
 * first and start the spawner afterwards, so that the first agent is not missed. From there they
 * drive either the agent or the visual and count frames to check timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/agents/SpecialPedestrian.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"
#include "tests/game/support/TempContent.h"

namespace {

using RoadSort::CarPedestrian;
using RoadSort::CarVisualizer;
using RoadSort::PathAgent;
using RoadSort::PathAgentSpawner;

// Holds what the tests share: a path scene, the registered visual templates and the reference
// registry. The scene is a member, so it is ready before the constructor body creates objects in
// it.
class AgentVisualizersTest : public ::testing::Test {
  protected:
    AgentVisualizersTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    // Links spawner and visualizer in both directions and only then initialises the visualizer,
    // which needs to know its spawner. Call it before start(). The type defaults to a plain car
    // visualizer.
    template <class Visualizer = CarVisualizer>
    Visualizer* visualizerFor(PathAgentSpawner* spawner) {
        auto* visualizer =
            engine::GameObject::create("Visualizer", &scene.level->transform())->addComponent<Visualizer>();
        visualizer->spawner = spawner;
        spawner->agentVisualizer = visualizer;
        visualizer->forceInitialize();
        return visualizer;
    }
    // Lays a path along one row and limits the spawner to a single initial agent. The tests depend
    // on that limit when they take getAgents().front() as the agent.
    PathAgentSpawner* spawnerOnRow(int row) {
        PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(row, 1, 8));
        spawner->maxConcurrentAgentsAtInitialization = 1;
        return spawner;
    }
    // Initialises the spawner and runs one frame, after which the first agent and its visual are
    // expected to exist.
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
    // Set after the visualizer was initialised but before anything is spawned, so the colour must
    // be read when the visual is made.
    visualizer->color = Common::ColorType::Red;
    start(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    PathAgent* agent = spawner->getAgents().front();
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(agent));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->visualizer.get(), visualizer);
    EXPECT_EQ(car->color, Common::ColorType::Red);
    EXPECT_EQ(car->getPickupCapacity(), 4) << "the plain car has four seats";
    const engine::Transform* hull = car->transform().find("Body/Tilt/Hull");
    ASSERT_TRUE(hull);
    // Looks at the material itself, since the car's colour field alone would not show that the
    // hull was painted.
    EXPECT_EQ(hull->getComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
              Common::ColorTypeHelper::getColor(Common::ColorType::Red))
        << "the body takes the visualizer's colour";
    EXPECT_EQ(visualizer->getAgentVisuals(), std::vector<RoadSort::PathAgentVisual*>{car});
    // Lets the agent travel before comparing positions. Only x and z are compared, so the visual's
    // height is left open.
    scene.frames(30);
    const engine::Vector3 at = agent->transform().position();
    EXPECT_NEAR(car->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(car->transform().position().z, at.z, 1e-4f);
}

TEST_F(AgentVisualizersTest, AForwardedVisualLeavesTheOldVisualizerAndJoinsTheNewOne) {
    PathAgentSpawner* first = spawnerOnRow(3);
    // This spawner is never started, so its visualizer has no agents of its own and can only list
    // what is forwarded to it.
    PathAgentSpawner* second = spawnerOnRow(7);
    CarVisualizer* from = visualizerFor(first);
    CarVisualizer* to = visualizerFor(second);
    start(first);
    PathAgent* agent = first->getAgents().front();
    RoadSort::PathAgentVisual* visual = from->getVisualizedAgent(agent);
    ASSERT_TRUE(visual);
    std::vector<RoadSort::PathAgentVisualizer*> changes;
    // Connected before the handover, so every notification it causes is recorded.
    static_cast<CarPedestrian*>(visual)->visualizerChangeListeners.connect(
        [&](RoadSort::PathAgentVisualizer* v) { changes.push_back(v); });
    // The handover takes three steps: the new visualizer lists the visual, the visual changes its
    // owner, and the old visualizer drops the agent. Adding before removing means the visual is
    // listed somewhere throughout. The first two steps together must notify listeners once.
    to->forwardAgent(visual);
    visual->setVisualizer(to);
    EXPECT_EQ(changes, std::vector<RoadSort::PathAgentVisualizer*>{to}) << "told once, of the new one";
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
    // A handle turns false once its object is destroyed, which a raw pointer could not show. The
    // test needs this because the visual disappears before the end.
    engine::Handle<RoadSort::PathAgentVisual> visual(visualizer->getVisualizedAgent(agent));
    ASSERT_TRUE(visual);
    scene.frames(40);
    agent->terminate();
    // After 8 frames the visual must still exist but be smaller than full size; 9 frames later, 17
    // after the agent ended, it must be gone.
    scene.frames(8);
    ASSERT_TRUE(visual);
    EXPECT_LT(visual->transform().localScale().x, 1.0f) << "shrinking";
    // The entry is dropped while the object is still shrinking, so the lookup cannot be used to
    // follow a visual on its way out.
    EXPECT_FALSE(visualizer->getVisualizedAgent(agent)) << "no longer listed";
    scene.frames(9);
    EXPECT_FALSE(visual) << "gone 0.25 s after its agent ended";
}

TEST_F(AgentVisualizersTest, RebindingACarVisualizerDropsItsOldSpawner) {
    PathAgentSpawner* first = spawnerOnRow(3);
    PathAgentSpawner* second = spawnerOnRow(7);
    CarVisualizer* visualizer = visualizerFor(first);
    // Bound twice on purpose. If repeating the call added a second subscription, one spawned agent
    // would get two visuals and the count below would be 2.
    visualizer->setPathAgentSpawner(second);
    visualizer->setPathAgentSpawner(second);
    // The old spawner still has this visualizer in its own field, so starting it checks that
    // rebinding really cut the link from the visualizer's side.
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
    // The sound model refers to the clip by the name written just above, so both files must be
    // there before the asset reference is resolved.
    content.write("Sounds/Siren", R"({"type": "SoundModel", "fields": {"clip": {"asset": "Clips/siren"}}})");
    refs->policeSirenSound = engine::AssetRef<SoundModel>("Sounds/Siren");
    ASSERT_TRUE(refs->policeSirenSound);
    // A reference to the model in the registry, not a copy, so the test watches the same source
    // that the car plays through.
    SoundModel& siren = *refs->policeSirenSound;
    PathAgentSpawner* cars = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::PoliceCarVisualizer>(cars);
    start(cars);
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(cars->getAgents().front()));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->bodyType, RoadSort::CarBodyType::Police);
    // Makes a fresh pedestrian for each pickup, so that the passenger count at the end adds up.
    auto pedestrian = [&] {
        return engine::GameObject::create("Pedestrian", &scene.level->transform())
            ->addComponent<RoadSort::Pedestrian>();
    };
    car->pickUpPedestrian(pedestrian());
    ASSERT_TRUE(siren.source);
    EXPECT_TRUE(siren.source->isPlaying());
    // Stopped by hand, so that a playing source later on can only mean that a pickup started it
    // again.
    siren.stop();
    scene.frames(60);
    car->pickUpPedestrian(pedestrian());
    scene.frames(240);
    // Comes 300 frames after the first pickup and must stay silent, like the one at frame 60. The
    // last pickup, at frame 370, must sound although only 70 frames have passed since this one:
    // the wait runs from the last time the siren sounded, and silent pickups do not extend it.
    car->pickUpPedestrian(pedestrian());
    EXPECT_FALSE(siren.source->isPlaying()) << "within 6 s of the first";
    scene.frames(70);
    car->pickUpPedestrian(pedestrian());
    EXPECT_TRUE(siren.source->isPlaying());
    // Keeping the siren quiet does not turn anyone away: all four pedestrians are aboard.
    EXPECT_EQ(car->pickedUpPedestrians.size(), 4u);
}

TEST_F(AgentVisualizersTest, PedestrianVisualsShareTheVisualizersAccessoryList) {
    PathAgentSpawner* walkway = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::SpecialPedestrianVisualizer>(walkway);
    start(walkway);
    auto* pedestrian =
        dynamic_cast<RoadSort::Pedestrian*>(visualizer->getVisualizedAgent(walkway->getAgents().front()));
    ASSERT_TRUE(pedestrian);
    // Compares the list itself and not its contents, so an accessory added through the visualizer
    // later is seen by the pedestrian too.
    EXPECT_EQ(pedestrian->accessories, visualizer->accessories) << "the same list";
    EXPECT_EQ(pedestrian->bodyType, RoadSort::PedestrianBodyType::Stickman);
    EXPECT_EQ(pedestrian->visualizer.get(), visualizer);
}

TEST_F(AgentVisualizersTest, TheSpecialVisualizerMakesTheSpecialTemplateWithItsBodyAndAccessories) {
    // The special template says which special pedestrian it is; the city sets body and accessories.
    const char* const kOfficer = "roadsort/tests/special_officer";
    // The type is set on the template alone, so finding it on the spawned pedestrian shows that it
    // survived the copying.
    engine::Resources::registerTemplateFactory(kOfficer, [](engine::GameObject& root) {
        root.addComponent<RoadSort::SpecialPedestrian>()->specialType =
            RoadSort::SpecialPedestrianType::Police;
    });
    refs->specialPedestrian = engine::AssetRef<engine::GameObject>(std::string(kOfficer));
    const engine::GameObject* special = refs->specialPedestrian.get();
    ASSERT_TRUE(special);
    RoadSort::MovementPedestrianAccessoryDefinition talking;
    // Ties the idle movement to the trigger "Talk", which the check further down uses to tell
    // whether the accessory reached the body.
    talking.movementTriggers = {{RoadSort::PedestrianMovement::Idle, "Talk"}};

    PathAgentSpawner* walkway = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::SpecialPedestrianVisualizer>(walkway);
    // Body type and accessories are set before the spawner starts, because the body is put
    // together when the pedestrian is made.
    visualizer->bodyType = RoadSort::PedestrianBodyType::DressedStickman;
    visualizer->accessories->emplace_back(&talking);
    start(walkway);
    auto* shown = dynamic_cast<RoadSort::SpecialPedestrian*>(
        visualizer->getVisualizedAgent(walkway->getAgents().front()));
    ASSERT_TRUE(shown) << "a copy of the special template";
    // The template must stay untouched; what is shown has to be a separate object.
    EXPECT_NE(&shown->gameObject(), special);
    EXPECT_EQ(shown->specialType, RoadSort::SpecialPedestrianType::Police);
    EXPECT_EQ(shown->bodyType, RoadSort::PedestrianBodyType::DressedStickman);
    ASSERT_TRUE(shown->body);
    EXPECT_EQ(shown->body->bodyType, RoadSort::PedestrianBodyType::DressedStickman);
    EXPECT_EQ(shown->body->getAnimationTrigger(RoadSort::PedestrianMovement::Idle), "Talk")
        << "the city's accessories are worn";

    // Without a special template the pedestrian is still shown, as a plain one.
    refs->specialPedestrian = engine::AssetRef<engine::GameObject>();
    // A second row with its own visualizer is used, so that this pedestrian is spawned after the
    // reference was emptied.
    PathAgentSpawner* second = spawnerOnRow(7);
    auto* plain = visualizerFor<RoadSort::SpecialPedestrianVisualizer>(second);
    start(second);
    auto* fallback =
        dynamic_cast<RoadSort::Pedestrian*>(plain->getVisualizedAgent(second->getAgents().front()));
    ASSERT_TRUE(fallback);
    // The cast above would succeed for a special pedestrian as well, so only this check proves
    // that the plain kind was made.
    EXPECT_FALSE(dynamic_cast<RoadSort::SpecialPedestrian*>(fallback));
}

TEST_F(AgentVisualizersTest, ACelebratingPedestrianEndsItsAgentTwoSecondsLater) {
    PathAgentSpawner* walkway = spawnerOnRow(5);
    auto* visualizer = visualizerFor<RoadSort::PedestrianVisualizer>(walkway);
    start(walkway);
    PathAgent* agent = walkway->getAgents().front();
    auto* pedestrian = dynamic_cast<RoadSort::Pedestrian*>(visualizer->getVisualizedAgent(agent));
    ASSERT_TRUE(pedestrian);
    EXPECT_TRUE(pedestrian->celebrateAndTerminate());
    EXPECT_TRUE(pedestrian->celebrating);
    // The two checks bracket the delay: the agent is still running after 115 frames and has ended
    // after 125.
    scene.frames(115);
    EXPECT_FALSE(agent->isTerminated());
    scene.frames(10);
    EXPECT_TRUE(agent->isTerminated());

    // Created directly and not by a spawner, so it has no agent to end. After 130 frames, past the
    // point where the other agent ended, it is still there and cheering.
    auto* seated =
        engine::GameObject::create("Seated", &scene.level->transform())->addComponent<RoadSort::Pedestrian>();
    EXPECT_TRUE(seated->celebrateAndTerminate()) << "a pedestrian without an agent only cheers";
    scene.frames(130);
    EXPECT_TRUE(seated->celebrating);
}

TEST_F(AgentVisualizersTest, ACarsTunnelDiveFollowsItsBody) {
    PathAgentSpawner* cars = spawnerOnRow(5);
    CarVisualizer* visualizer = visualizerFor(cars);
    start(cars);
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(cars->getAgents().front()));
    ASSERT_TRUE(car && car->body);
    EXPECT_FALSE(car->moveForwardWhenEnteringTunnel());
    EXPECT_FALSE(car->scaleWhenEnteringTunnel());
    // The flag is changed on the body and read through the car, so the car must ask its body each
    // time and not keep a value from creation. The two flags are independent: this one leaves
    // scaling off.
    car->body->moveForwardWhenEnteringTunnel = true;
    EXPECT_TRUE(car->moveForwardWhenEnteringTunnel());
    EXPECT_FALSE(car->scaleWhenEnteringTunnel());
    car->body->scaleWhenEnteringTunnel = true;
    EXPECT_TRUE(car->scaleWhenEnteringTunnel());
}

TEST_F(AgentVisualizersTest, ACarsShadowShowsOnlyWhileTheCarStandsLevel) {
    PathAgentSpawner* cars = spawnerOnRow(5);
    CarVisualizer* visualizer = visualizerFor(cars);
    start(cars);
    PathAgent* agent = cars->getAgents().front();
    auto* car = visualizer->getVisualizedAgent(agent);
    ASSERT_TRUE(car);
    const engine::Transform* shadowObject = car->transform().find("Shadow");
    ASSERT_TRUE(shadowObject);
    auto* shadow = shadowObject->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(shadow);
    // Turn and roll are read once and reused below, so that pitch is the only angle that varies.
    const engine::Vector3 level = agent->transform().localEulerAngles();
    // Nose down into a tunnel, nose up out of one, a slight lean on a turn, then level again.
    const std::pair<float, bool> pitches[] = {
        {90.0f, false}, {-90.0f, false}, {35.0f, false}, {10.0f, true}, {0.0f, true}};
    // A lean of 10 degrees keeps the shadow and 35 degrees hides it, so the limit lies between
    // them. The steep cases come first, which means the shadow also has to come back after being
    // hidden.
    for (const auto& [pitch, shown] : pitches) {
        // Tilts the agent and not the car, so the frame that follows has to carry the pitch over
        // to the visual before the shadow is judged.
        agent->transform().setLocalEulerAngles({pitch, level.y, level.z});
        scene.frames(1);
        EXPECT_EQ(shadow->enabled(), shown) << "pitch " << pitch;
    }
}

TEST_F(AgentVisualizersTest, PassengersLeaveTheCarOneAfterAnotherAndWalkAway) {
    PathAgentSpawner* cars = spawnerOnRow(5);
    CarVisualizer* visualizer = visualizerFor(cars);
    start(cars);
    auto* car = dynamic_cast<CarPedestrian*>(visualizer->getVisualizedAgent(cars->getAgents().front()));
    ASSERT_TRUE(car);
    // Handles again, because both riders are destroyed before the last checks.
    std::vector<engine::Handle<RoadSort::Pedestrian>> riders;
    for (int i = 0; i < 2; ++i) {
        auto* p = engine::GameObject::create("Rider", &scene.level->transform())
                      ->addComponent<RoadSort::Pedestrian>();
        car->pickUpPedestrian(p);
        riders.emplace_back(p);
    }
    std::vector<RoadSort::Pedestrian*> exits;
    // Connected before the removal starts, since the first rider leaves within that very call,
    // before any frame runs.
    car->pedestrianExitListeners.connect([&](RoadSort::Pedestrian* p) { exits.push_back(p); });
    scene.frames(20);
    // Two levels up from a seated rider is the car's body; the transform in between is the place
    // the rider is attached to.
    ASSERT_EQ(riders[0]->transform().parent()->parent(), &car->body->transform()) << "seated";

    // The argument spaces the exits in seconds. The first rider steps out at once, the second is
    // out 16 frames later, and the list is empty after another 16.
    car->removePickedUpPedestrians(0.25f);
    ASSERT_EQ(exits, std::vector<RoadSort::Pedestrian*>{riders[0].get()});
    EXPECT_EQ(riders[0]->transform().parent(), &scene.level->transform()) << "out under the level";
    EXPECT_EQ(riders[0]->movement, RoadSort::Pedestrian::Movement::Forward);
    // Being in this list does not mean still sitting in the car: the first rider is outside
    // already and yet counted.
    EXPECT_EQ(car->pickedUpPedestrians.size(), 2u) << "the list empties once all are out";
    scene.frames(16);
    EXPECT_EQ(exits.size(), 2u);
    scene.frames(16);
    EXPECT_TRUE(car->pickedUpPedestrians.empty());
    EXPECT_TRUE(car->getPickedUpVisuals().empty());
    engine::Vector3 away = riders[0]->transform().position() - car->transform().position();
    // Height is removed so that only the distance along the ground counts.
    away.y = 0.0f;
    EXPECT_GT(away.magnitude(), 0.7f) << "stepped out beside the car";
    scene.frames(170);
    EXPECT_FALSE(riders[0]) << "gone once it walked off";
    EXPECT_FALSE(riders[1]);
}

}  // namespace
