#include <gtest/gtest.h>

#include <memory>

#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathAgent;
using RoadSort::PathAgentSpawner;
using State = RoadSort::PathAgent::State;

// A 6 x 6 board in the grid's corner; roads along row 2.
class SwallowersTest : public ::testing::Test {
  protected:
    SwallowersTest() {
        scene.board->boardWidth = 6;
        scene.board->boardHeight = 6;
    }
    // Also keeps the spawner from spawning agents of its own: the tests place theirs.
    TestAgentVisualizer* visualizerFor(PathAgentSpawner* spawner, int seats = 0) {
        spawner->maxConcurrentAgentsAtInitialization = 0;
        spawner->maxAgents = 0;
        auto* v = engine::GameObject::create("Visualizer", &scene.level->transform())
                      ->addComponent<TestAgentVisualizer>();
        v->seats = seats;
        spawner->agentVisualizer = v;
        return v;
    }
    // An agent of the spawner standing `at` units along its row.
    PathAgent* agentOn(PathAgentSpawner* spawner, float at) {
        PathAgent* agent =
            scene.agentAt(scene.straightPath(spawner->cells.front(), spawner->cells.back()), at);
        spawner->addAgent(agent);
        return agent;
    }
    RoadSort::CarSwallower* carSwallowerFor(PathAgentSpawner* spawner) {
        auto* s = engine::GameObject::create("Swallower", &scene.level->transform())
                      ->addComponent<RoadSort::CarSwallower>();
        s->spawner = spawner;
        return s;
    }

    PathAgentTestScene scene;
};

TEST_F(SwallowersTest, ACarRoadEndingOffTheBoardEndsTheCarAtOnce) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 1, 8));
    TestAgentVisualizer* visuals = visualizerFor(cars);
    PathAgent* car = agentOn(cars, 0.0f);
    visuals->addAgent(car);
    carSwallowerFor(cars)->swallow(car);
    EXPECT_EQ(car->state, State::Terminated);
    EXPECT_FALSE(cars->hasAgent(car));
}

TEST_F(SwallowersTest, ACarRoadEndingOnTheBoardDivesAndEndsTheCarAfterThreeQuartersOfASecond) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 4));
    TestAgentVisualizer* visuals = visualizerFor(cars);
    PathAgent* car = agentOn(cars, 0.0f);
    visuals->addAgent(car);
    carSwallowerFor(cars)->swallow(car);
    EXPECT_EQ(car->state, State::Swallowing);
    EXPECT_FALSE(cars->hasAgent(car));
    scene.frames(42);  // 0.7 s
    EXPECT_EQ(car->state, State::Swallowing);
    scene.frames(6);
    EXPECT_EQ(car->state, State::Terminated);
}

TEST_F(SwallowersTest, ACarWithoutAVisualOnARoadEndingOnTheBoardEndsAtOnce) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 4));
    visualizerFor(cars);
    PathAgent* car = agentOn(cars, 0.0f);
    carSwallowerFor(cars)->swallow(car);
    EXPECT_EQ(car->state, State::Terminated) << "nothing would ever clear the road's end";
}

// A car road along row 2 with a pick-up cell at (3, 2), and a queue of pedestrians on row 4.
class PickupSwallowerTest : public SwallowersTest {
  protected:
    PickupSwallowerTest() {
        cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 5));
        carVisuals = visualizerFor(cars, 4);
        pedestrians = scene.spawnerOn(PathAgentTestScene::row(4, 0, 3), 0.25f);
        pedestrianVisuals = visualizerFor(pedestrians);
        swallower = engine::GameObject::create("PickUp", &scene.level->transform())
                        ->addComponent<RoadSort::PedestrianCarPickupSwallower>();
        swallower->spawner = pedestrians;
        swallower->carSpawner = cars;
        swallower->pickUpCells = {{3, 2}};
    }
    PathAgent* car(float at, bool withInteraction = true) {
        PathAgent* c = agentOn(cars, at);
        carVisuals->addAgent(c);
        if (withInteraction) {
            auto interaction = std::make_shared<RoadSort::PathAgentPickupInteraction>();
            interaction->car = carVisuals->getVisualizedAgent(c);
            c->registerInteraction(interaction);
        }
        return c;
    }
    PathAgent* pedestrian() {
        PathAgent* p = agentOn(pedestrians, 0.0f);
        pedestrianVisuals->addAgent(p);
        return p;
    }
    // Distance along the car row of the pick-up cell's centre.
    float pickUpCentre() const { return 3.0f * scene.grid->totalCellSize(); }

    PathAgentSpawner* cars = nullptr;
    PathAgentSpawner* pedestrians = nullptr;
    TestAgentVisualizer* carVisuals = nullptr;
    TestAgentVisualizer* pedestrianVisuals = nullptr;
    RoadSort::PedestrianCarPickupSwallower* swallower = nullptr;
};

TEST_F(PickupSwallowerTest, ACarTakesNobodyBeforeThePickUpCellsCentreAndStandsHalfASecondAfterAPickUp) {
    scene.board->setActive(true);
    PathAgent* taker = car(pickUpCentre() - 0.2f);
    PathAgent* waiting = pedestrian();
    swallower->swallow(waiting);
    swallower->swallow(waiting);
    EXPECT_EQ(swallower->agentsAwaitingPickup.size(), 1u) << "queued once";
    scene.frames(3);
    EXPECT_NE(waiting->state, State::Terminated);

    PathAgentTestScene::place(taker, pickUpCentre() + 0.2f);
    scene.frames(2);
    EXPECT_EQ(waiting->state, State::Terminated);
    EXPECT_TRUE(swallower->agentsAwaitingPickup.empty());
    EXPECT_FALSE(pedestrians->hasAgent(waiting));
    auto* seats = dynamic_cast<SeatedTestVisual*>(carVisuals->getVisualizedAgent(taker));
    ASSERT_NE(seats, nullptr);
    EXPECT_EQ(seats->seated.size(), 1u);
    EXPECT_EQ(taker->state, State::Interacting);
    scene.frames(24);
    EXPECT_EQ(taker->state, State::Interacting);
    scene.frames(10);
    EXPECT_EQ(taker->state, State::Moving);
}

TEST_F(PickupSwallowerTest, ACarWithoutAPickUpInteractionTakesNoPassengers) {
    scene.board->setActive(true);
    car(pickUpCentre() + 0.2f, false);
    PathAgent* waiting = pedestrian();
    swallower->swallow(waiting);
    scene.frames(5);
    EXPECT_NE(waiting->state, State::Terminated);
    EXPECT_EQ(swallower->agentsAwaitingPickup.size(), 1u);
}

TEST_F(PickupSwallowerTest, WaitingPedestriansOfAnInactiveBoardAreDropped) {
    scene.board->setActive(false);
    PathAgent* waiting = pedestrian();
    swallower->swallow(waiting);
    scene.frames(2);
    EXPECT_EQ(waiting->state, State::Terminated);
    EXPECT_TRUE(swallower->agentsAwaitingPickup.empty());
}

}  // namespace

namespace {

// The special passenger waits on row 4 for the first car of row 2.
class SpecialPickupSwallowerTest : public SwallowersTest {
  protected:
    SpecialPickupSwallowerTest() {
        cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 5));
        carVisuals = visualizerFor(cars, 4);
        pedestrians = scene.spawnerOn(PathAgentTestScene::row(4, 0, 3), 0.25f);
        pedestrianVisuals = visualizerFor(pedestrians);
        swallower = engine::GameObject::create("SpecialPickUp", &scene.level->transform())
                        ->addComponent<RoadSort::SpecialPedestrianPickupSwallower>();
        swallower->spawner = pedestrians;
        swallower->carSpawner = cars;
        swallower->pickUpCells = PathAgentTestScene::row(2, 0, 5);  // wherever the car has driven to
        pedestrians->allowSpawningOffScreen = true;  // waits on however the camera frames the finished board
        swallower->interactionCompletionListeners.connect([this] { ++boarded; });
    }
    PathAgentSpawner* cars = nullptr;
    PathAgentSpawner* pedestrians = nullptr;
    TestAgentVisualizer* carVisuals = nullptr;
    TestAgentVisualizer* pedestrianVisuals = nullptr;
    RoadSort::SpecialPedestrianPickupSwallower* swallower = nullptr;
    int boarded = 0;
};

TEST_F(SpecialPickupSwallowerTest, ThePassengerBoardsOnceAfterTheBoardIsCompletedAndTheCarTurnsBack) {
    scene.board->setActive(true);
    PathAgent* car = scene.agentAt(scene.straightPath({0, 2}, {5, 2}), scene.grid->totalCellSize());
    cars->addAgent(car);
    carVisuals->addAgent(car);
    auto interaction = std::make_shared<RoadSort::PathAgentPickupInteraction>();
    interaction->car = carVisuals->getVisualizedAgent(car);
    car->registerInteraction(interaction);
    PathAgent* passenger = scene.agentAt(scene.straightPath({0, 4}, {3, 4}), 0.0f, 0.25f);
    pedestrians->addAgent(passenger);
    pedestrianVisuals->addAgent(passenger);
    swallower->swallow(passenger);
    scene.frames(30);
    EXPECT_FALSE(swallower->didPickupAgent) << "not before the board is completed";

    scene.board->markCompleted();
    scene.frames(2);
    EXPECT_TRUE(swallower->didPickupAgent);
    EXPECT_EQ(interaction->maxCapacity, 1);
    EXPECT_EQ(car->state, State::Interacting);
    scene.frames(130);
    EXPECT_EQ(boarded, 1);
    EXPECT_TRUE(car->moveBackwards);
    EXPECT_TRUE(swallower->agentsAwaitingPickup.empty());
    scene.frames(60);
    EXPECT_EQ(boarded, 1) << "only once";
}

}  // namespace
