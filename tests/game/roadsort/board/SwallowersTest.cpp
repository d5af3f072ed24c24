/*
 * Checks what happens to cars and pedestrians when they reach the end of their road: they vanish,
 * dive into a tunnel, celebrate, move on to another spawner or board a car. A shared fixture
 * supplies the board, spawners, visualizers and agents, and derived fixtures add the particular
 * swallower and the roads it joins. Tests place agents by hand, pass them to swallow() and run
 * frames of a sixtieth of a second. The outcome is read from the agent's state, the spawner's and
 * visualizer's lists and the recording visual. The last fixture adds a camera and a HUD, to follow
 * the whole special pick-up in time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/ForwardingPathAgentSwallower.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"
#include "game/roadsort/board/PedestrianSwallower.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadCamera.h"
#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathAgent;
using RoadSort::PathAgentSpawner;
using State = RoadSort::PathAgent::State;

// A visual that tells how its car dives into tunnels, whether it celebrates, and whether it walks.
class ShowingTestVisual : public SeatedTestVisual {
  public:
    // The flags start as false, which makes the visual an ordinary one until a test switches
    // something on.
    bool nudges = false;
    bool squashes = false;
    bool celebrates = false;
    int celebrations = 0;
    bool walking = false;
    bool moveForwardWhenEnteringTunnel() const override { return nudges; }
    bool scaleWhenEnteringTunnel() const override { return squashes; }
    // The return value tells the swallower whether the visual takes over ending the agent. This
    // one counts the cheer but does not terminate anything itself.
    bool celebrateAndTerminate() override {
        if (celebrates) ++celebrations;
        return celebrates;
    }
    void setWalking(bool w) override { walking = w; }
};

// A 6 x 6 board in the grid's corner; roads along row 2.
class SwallowersTest : public ::testing::Test {
  protected:
    // With six columns, 0 to 5, a road whose last cell is in column 4 ends on the board and one
    // that ends in column 8 does not.
    SwallowersTest() {
        scene.board->boardWidth = 6;
        scene.board->boardHeight = 6;
    }
    // Also keeps the spawner from spawning agents of its own: the tests place theirs.
    TestAgentVisualizer* visualizerFor(PathAgentSpawner* spawner, int seats = 0) {
        // Both limits go to zero: one covers the agents made at initialization, the other those
        // made later.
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
        // The agent gets a straight path from the spawner's first cell to its last. It is listed
        // with the spawner but not with the visualizer, so each test decides whether it has a
        // visual.
        PathAgent* agent =
            scene.agentAt(scene.straightPath(spawner->cells.front(), spawner->cells.back()), at);
        spawner->addAgent(agent);
        return agent;
    }
    // A visual of that kind for the agent, listed by the visualizer.
    ShowingTestVisual* showingVisual(TestAgentVisualizer* visuals, PathAgent* agent) {
        auto* visual =
            engine::GameObject::create("Visual", &visuals->transform())->addComponent<ShowingTestVisual>();
        // Links the visual by hand in place of the visualizer's addAgent: it needs its agent, its
        // visualizer and an entry in the visualizer's list to be found for that agent.
        visual->setAgent(agent);
        visual->setVisualizer(visuals);
        visuals->agents.emplace_back(visual);
        return visual;
    }
    RoadSort::CarSwallower* carSwallowerFor(PathAgentSpawner* spawner) {
        auto* s = engine::GameObject::create("Swallower", &scene.level->transform())
                      ->addComponent<RoadSort::CarSwallower>();
        s->spawner = spawner;
        return s;
    }

    PathAgentTestScene scene;
};

// The road runs from column 1 to column 8, outside the six columns, so there is no tunnel on the
// board to dive into. The car ends inside the swallow() call, before any frame.
TEST_F(SwallowersTest, ACarRoadEndingOffTheBoardEndsTheCarAtOnce) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 1, 8));
    TestAgentVisualizer* visuals = visualizerFor(cars);
    PathAgent* car = agentOn(cars, 0.0f);
    visuals->addAgent(car);
    carSwallowerFor(cars)->swallow(car);
    EXPECT_EQ(car->state, State::Terminated);
    EXPECT_FALSE(cars->hasAgent(car));
}

// The car leaves its spawner at once, but its dive takes 0.75 s, or 45 frames. The checks sit on
// both sides of that: 42 frames are 0.7 s and 48 are 0.8 s.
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
    // The visualizer exists but is given no visual for this car, so there is nothing to play the
    // dive.
    visualizerFor(cars);
    PathAgent* car = agentOn(cars, 0.0f);
    carSwallowerFor(cars)->swallow(car);
    EXPECT_EQ(car->state, State::Terminated) << "nothing would ever clear the road's end";
}

TEST_F(SwallowersTest, ACarBodyThatDrivesIntoTheTunnelNudgesAlongItsNoseAndSquashesItsVisual) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 4));
    TestAgentVisualizer* visuals = visualizerFor(cars);
    // Three pitches along a row that starts in column 0 is the centre of column 3, one cell before
    // the road's end.
    PathAgent* car = agentOn(cars, 3.0f * scene.grid->totalCellSize());
    ShowingTestVisual* visual = showingVisual(visuals, car);
    visual->nudges = true;
    visual->squashes = true;
    // Position and nose direction are read before the swallow, because the nudge is measured from
    // where the car stood and along the way it faced.
    const engine::Vector3 start = car->transform().position();
    const engine::Vector3 nose = car->transform().forward();
    carSwallowerFor(cars)->swallow(car);
    scene.frames(9);  // 0.15 s
    EXPECT_EQ(visual->transform().localScale(), engine::Vector3::one()) << "the squash waits 0.25 s";
    // Now 17 frames, about 0.28 s, have passed: the nudge of 0.2 is complete, and the squash that
    // starts at 0.25 s has just begun to lower the visual.
    scene.frames(8);
    const engine::Vector3 moved = car->transform().position() - start;
    EXPECT_NEAR(moved.x, nose.x * 0.2f, 1e-3f);
    EXPECT_NEAR(moved.z, nose.z * 0.2f, 1e-3f);
    EXPECT_LT(visual->transform().localScale().y, 1.0f);
    scene.frames(15);  // 0.53 s in all
    // The squash ends with half the width in x and nothing left in y and z.
    EXPECT_NEAR(visual->transform().localScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(visual->transform().localScale().y, 0.0f, 1e-3f);
    EXPECT_NEAR(visual->transform().localScale().z, 0.0f, 1e-3f);
}

TEST_F(SwallowersTest, AnOrdinaryCarBodyDivesWithoutNudgeOrSquash) {
    PathAgentSpawner* cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 4));
    TestAgentVisualizer* visuals = visualizerFor(cars);
    PathAgent* car = agentOn(cars, 3.0f * scene.grid->totalCellSize());
    ShowingTestVisual* visual = showingVisual(visuals, car);
    const engine::Vector3 start = car->transform().position();
    carSwallowerFor(cars)->swallow(car);
    // About 0.67 s, longer than both the nudge and the squash take, so neither can still be
    // waiting to start. The checks leave out y and so say nothing about vertical movement.
    scene.frames(40);
    EXPECT_NEAR(car->transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(car->transform().position().z, start.z, 1e-4f);
    EXPECT_EQ(visual->transform().localScale(), engine::Vector3::one());
}

TEST_F(SwallowersTest, APedestrianAtItsRoadsEndLeavesItsSpawnerAndLetsItsVisualCelebrate) {
    PathAgentSpawner* walkers = scene.spawnerOn(PathAgentTestScene::row(4, 0, 3), 0.25f);
    TestAgentVisualizer* visuals = visualizerFor(walkers);
    PathAgent* walker = agentOn(walkers, 3.0f);
    ShowingTestVisual* visual = showingVisual(visuals, walker);
    // With this set the visual answers true, and the swallower leaves the termination to it. The
    // test visual does not carry that out, which is why the walker is still not terminated at the
    // end.
    visual->celebrates = true;
    auto* swallower = engine::GameObject::create("Swallower", &scene.level->transform())
                          ->addComponent<RoadSort::PedestrianSwallower>();
    swallower->spawner = walkers;
    swallower->swallow(walker);
    EXPECT_FALSE(walkers->hasAgent(walker));
    EXPECT_EQ(visual->celebrations, 1);
    EXPECT_NE(walker->state, State::Terminated) << "the visual ends it once it has cheered";
}

TEST_F(SwallowersTest, APedestrianWithoutACelebratingVisualEndsAtOnce) {
    // The two passes cover both ways to have no celebration: a visual that answers false, and no
    // visual at all. Each pass makes its own spawner, visualizer and walker, so nothing of the
    // first is needed by the second.
    for (const bool withVisual : {true, false}) {
        PathAgentSpawner* walkers = scene.spawnerOn(PathAgentTestScene::row(4, 0, 3), 0.25f);
        TestAgentVisualizer* visuals = visualizerFor(walkers);
        PathAgent* walker = agentOn(walkers, 3.0f);
        if (withVisual) showingVisual(visuals, walker);
        auto* swallower = engine::GameObject::create("Swallower", &scene.level->transform())
                              ->addComponent<RoadSort::PedestrianSwallower>();
        swallower->spawner = walkers;
        swallower->swallow(walker);
        EXPECT_FALSE(walkers->hasAgent(walker));
        EXPECT_EQ(walker->state, State::Terminated) << "with a visual: " << withVisual;
    }
}

// A car road along row 2 up to (5, 2), continued by the next board's road from (5, 2) to (9, 2).
class ForwardingSwallowerTest : public SwallowersTest {
  protected:
    // Both roads share the cell (5,2), so the second starts where the first ends.
    ForwardingSwallowerTest() {
        cars = scene.spawnerOn(PathAgentTestScene::row(2, 0, 5));
        visuals = visualizerFor(cars);
        next = scene.spawnerOn(PathAgentTestScene::row(2, 5, 9));
        nextVisuals = visualizerFor(next);
        // Builds the next road's path now instead of waiting for a frame, since the car needs a
        // path to continue on.
        next->recreateBezierPath();
        swallower = engine::GameObject::create("HandOver", &scene.level->transform())
                        ->addComponent<RoadSort::ForwardingPathAgentSwallower>();
        swallower->spawner = cars;
        swallower->nextSpawner = next;
        // Standing at its road's end, where the spawner hands it to the swallower.
        car = agentOn(cars, 5.0f * scene.grid->totalCellSize() - 0.5f);
        // Without speed the car stays where it is while frames run, so any change of position
        // comes from the handover.
        car->speed = 0.0f;
        visuals->addAgent(car);
    }
    PathAgentSpawner* cars = nullptr;
    PathAgentSpawner* next = nullptr;
    TestAgentVisualizer* visuals = nullptr;
    TestAgentVisualizer* nextVisuals = nullptr;
    RoadSort::ForwardingPathAgentSwallower* swallower = nullptr;
    PathAgent* car = nullptr;
};

TEST_F(ForwardingSwallowerTest, TheCarWaitsUntilAdvancingIsAllowedAndGoesOnWithoutAJump) {
    ASSERT_TRUE(next->path.has_value());
    // The handover moves one place from one spawner to the other. Reading both limits first lets
    // the test check -1 on this side and +1 on the other, with the sum unchanged.
    const int carsLimit = cars->maxConcurrentAgents;
    const int nextLimit = next->maxConcurrentAgents;
    // Marks the car as having reached its goal, as it would be at the road's end. The handover
    // must clear this, because the goal belongs to the old road.
    car->isPathGoalComplete = true;
    // Swallowing the same car twice must leave a single entry, or it would be handed over twice.
    swallower->swallow(car);
    swallower->swallow(car);
    EXPECT_EQ(swallower->monitoredAgents.size(), 1u) << "monitored once";
    scene.frames(5);
    EXPECT_TRUE(cars->hasAgent(car)) << "held while advancing is not allowed";

    RoadSort::PathAgentVisual* visual = visuals->getVisualizedAgent(car);
    ASSERT_NE(visual, nullptr);
    // Taken before advancing is allowed, so it can be compared with the position right after the
    // handover.
    const engine::Vector3 before = car->transform().position();
    // The swallower looks at this flag while frames run, so one frame is enough for the car to go
    // over.
    swallower->allowAdvancing = true;
    scene.frames(1);
    EXPECT_TRUE(swallower->monitoredAgents.empty());
    EXPECT_FALSE(cars->hasAgent(car));
    EXPECT_TRUE(next->hasAgent(car));
    EXPECT_EQ(visuals->getVisualizedAgent(car), nullptr);
    // The very same visual has to change hands, not a new one: it leaves the old visualizer's
    // lookup, appears in the next one's and points to its new visualizer.
    EXPECT_EQ(nextVisuals->getVisualizedAgent(car), visual);
    EXPECT_EQ(visual->visualizer.get(), nextVisuals);
    EXPECT_EQ(cars->maxConcurrentAgents, carsLimit - 1);
    EXPECT_EQ(next->maxConcurrentAgents, nextLimit + 1);
    EXPECT_FALSE(car->isPathGoalComplete);
    EXPECT_FALSE(car->removeWhenPathShrinksBelowRadius);
    EXPECT_TRUE(car->smoothOrientation);
    // The car stands half a unit before the centre of (5,2). Joining the next path at its nearest
    // point keeps the shift under 0.1 instead of throwing the car to some fixed place on it.
    EXPECT_LT((car->transform().position() - before).magnitude(), 0.1f) << "from the nearest point";
    scene.frames(115);  // 1.9 s
    EXPECT_TRUE(car->smoothOrientation);
    // With the frame of the handover that makes 126 frames, 2.1 s, just past the 2 s of smooth
    // turning; the check before was at 116 frames, about 1.93 s.
    scene.frames(10);
    EXPECT_FALSE(car->smoothOrientation) << "turns smoothly for 2 s";
}

TEST_F(ForwardingSwallowerTest, ACarThatEndsWhileWaitingIsForgotten) {
    swallower->swallow(car);
    // The car ends while advancing is still off, so the list can empty just because the swallower
    // noticed the end. Allowing it afterwards shows that the dead car is not passed on.
    car->terminate();
    scene.frames(2);
    EXPECT_TRUE(swallower->monitoredAgents.empty());
    swallower->allowAdvancing = true;
    scene.frames(2);
    EXPECT_FALSE(next->hasAgent(car));
}

// A car road along row 2 with a pick-up cell at (3, 2), and a queue of pedestrians on row 4.
class PickupSwallowerTest : public SwallowersTest {
  protected:
    // The swallower belongs to the pedestrians' spawner and is told about the cars' spawner
    // separately, as it has to bring agents of the two together. Cars get four seats.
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
    // The visual is added before the interaction is made, because the interaction must point to
    // the visual that the visualizer holds for this car. Passing false gives a car that has a
    // visual but offers no pick-up.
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
    // Stops 0.2 short of the centre, inside the pick-up cell but not yet far enough to take
    // anyone.
    PathAgent* taker = car(pickUpCentre() - 0.2f);
    PathAgent* waiting = pedestrian();
    swallower->swallow(waiting);
    swallower->swallow(waiting);
    EXPECT_EQ(swallower->agentsAwaitingPickup.size(), 1u) << "queued once";
    scene.frames(3);
    EXPECT_NE(waiting->state, State::Terminated);

    // Moves the same car 0.2 past the centre. Nothing else changes, so the pick-up that follows is
    // due to the position.
    PathAgentTestScene::place(taker, pickUpCentre() + 0.2f);
    scene.frames(2);
    EXPECT_EQ(waiting->state, State::Terminated);
    EXPECT_TRUE(swallower->agentsAwaitingPickup.empty());
    EXPECT_FALSE(pedestrians->hasAgent(waiting));
    // The visualizer hands out the base type, and the cast reaches the test visual's list of
    // seated passengers.
    auto* seats = dynamic_cast<SeatedTestVisual*>(carVisuals->getVisualizedAgent(taker));
    ASSERT_NE(seats, nullptr);
    EXPECT_EQ(seats->seated.size(), 1u);
    EXPECT_EQ(taker->state, State::Interacting);
    // At most 26 frames, about 0.43 s, after the pick-up the car still stands. The ten frames
    // after these take it past 0.5 s, and it drives again.
    scene.frames(24);
    EXPECT_EQ(taker->state, State::Interacting);
    scene.frames(10);
    EXPECT_EQ(taker->state, State::Moving);
}

TEST_F(PickupSwallowerTest, ACarWithoutAPickUpInteractionTakesNoPassengers) {
    scene.board->setActive(true);
    // The car is already past the cell's centre and has free seats, so the missing interaction is
    // the one thing that keeps the pedestrian waiting.
    car(pickUpCentre() + 0.2f, false);
    PathAgent* waiting = pedestrian();
    swallower->swallow(waiting);
    scene.frames(5);
    EXPECT_NE(waiting->state, State::Terminated);
    EXPECT_EQ(swallower->agentsAwaitingPickup.size(), 1u);
}

// On a board that is not active the waiting pedestrian is terminated as well as taken off the
// list, so none is left standing.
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
    // The pieces are those of an ordinary pick-up, with a swallower that also announces when the
    // boarding is complete.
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
        // Counts each announcement, so a repeated one shows up as a 2.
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
    // Car, seats and interaction are ready from the start. That leaves the unfinished board as the
    // reason why the next half second brings no pick-up.
    car->registerInteraction(interaction);
    PathAgent* passenger = scene.agentAt(scene.straightPath({0, 4}, {3, 4}), 0.0f, 0.25f);
    pedestrians->addAgent(passenger);
    pedestrianVisuals->addAgent(passenger);
    swallower->swallow(passenger);
    scene.frames(30);
    EXPECT_FALSE(swallower->didPickupAgent) << "not before the board is completed";

    // Completing the board releases the pick-up; two frames later the car has been chosen and
    // stands still.
    scene.board->markCompleted();
    scene.frames(2);
    EXPECT_TRUE(swallower->didPickupAgent);
    // The swallower changes the limit of the car's interaction to one, which reserves the ride for
    // this passenger.
    EXPECT_EQ(interaction->maxCapacity, 1);
    EXPECT_EQ(car->state, State::Interacting);
    // With the two frames before, 132 frames or 2.2 s have passed, enough for the boarding to
    // finish and the car to be set to reverse.
    scene.frames(130);
    EXPECT_EQ(boarded, 1);
    EXPECT_TRUE(car->moveBackwards);
    EXPECT_TRUE(swallower->agentsAwaitingPickup.empty());
    // Another second in which a second boarding would show in the counter.
    scene.frames(60);
    EXPECT_EQ(boarded, 1) << "only once";
}

}  // namespace

namespace {

// A map whose city names the emoji its special passenger shows on boarding.
struct EmojiMap : RoadSort::BoardMapRecord {
    EmojiType emoji = EmojiType::Unknown;
    EmojiType specialPedestrianPickedUpEmoji() const override { return emoji; }
};

// The special pick-up on a level with a board camera and a HUD that shows emoji bubbles.
class SpecialPickupSequenceTest : public SpecialPickupSwallowerTest {
  protected:
    // The same key registers the factory and removes it, so it is kept in one place.
    static constexpr const char* kEmojiTemplate = "tests/roadsort/special_pickup_emoji";

    SpecialPickupSequenceTest() {
        // The factory must be known before the bubble is wanted, since PrefabRefs holds just a
        // template made from the key. It builds the least that a bubble needs: a rect transform
        // and the sprite.
        engine::Resources::registerTemplateFactory(kEmojiTemplate, [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            root.addComponent<EmojiSpeechBubbleSprite>();
        });
        auto* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->emojiSpeechBubble = PrefabRefs::Template(kEmojiTemplate);
        // The HUD starts inactive so that its canvas, LevelUI and safe area are all in place
        // before it is switched on.
        engine::GameObject* hud = engine::GameObject::createInactive("Hud");
        hud->addComponent<engine::Canvas>();
        hud->addComponent<LevelUI>();
        safeArea = engine::GameObject::create("SafeArea", &hud->transform());
        safeArea->addComponent<SafeArea>();
        hud->setActive(true);

        engine::GameObject::create("Road Camera")->addComponent<RoadSort::RoadCamera>();
        definition = engine::GameObject::create("Board View", &scene.level->transform())
                         ->addComponent<CameraMultiTargetDefinition>();
        boardTarget = engine::GameObject::create("Camera Target");
        controller = engine::GameObject::create("Camera Controller", &scene.level->transform())
                         ->addComponent<RoadSort::RoadBoardCameraController>();
        controller->cameraDefinition = definition;
        controller->cameraObject = boardTarget;
        // Called after the definition and the target object are set, as the controller works on
        // both.
        controller->initialize();

        scene.board->setActive(true);
        car = scene.agentAt(scene.straightPath({0, 2}, {5, 2}), scene.grid->totalCellSize());
        cars->addAgent(car);
        carVisuals->addAgent(car);
        auto interaction = std::make_shared<RoadSort::PathAgentPickupInteraction>();
        interaction->car = carVisuals->getVisualizedAgent(car);
        car->registerInteraction(interaction);
        passenger = scene.agentAt(scene.straightPath({0, 4}, {3, 4}), 0.0f, 0.25f);
        passenger->speed = 0.0f;  // waiting at the head of its queue
        pedestrians->addAgent(passenger);
        // The recording visual is used here instead of one from the visualizer's addAgent, so that
        // tests can read whether the passenger walks.
        passengerVisual = showingVisual(pedestrianVisuals, passenger);
    }
    // The factory is registered with the static Resources and would outlive this fixture. Removing
    // it lets the next test register its own under the same key.
    ~SpecialPickupSequenceTest() override { engine::Resources::unregisterTemplateFactory(kEmojiTemplate); }

    // Looks at the direct children of the safe area, which is where the bubbles are expected to be
    // attached.
    std::vector<EmojiSpeechBubbleSprite*> bubbles() const {
        std::vector<EmojiSpeechBubbleSprite*> found;
        for (engine::Transform* child : safeArea->transform().children())
            if (auto* bubble = child->gameObject().getComponent<EmojiSpeechBubbleSprite>())
                found.push_back(bubble);
        return found;
    }
    // Measures from the car's visual to the passenger in the ground plane; the height is cleared
    // because the two need not stand at the same level.
    float horizontalGap() const {
        engine::Vector3 d =
            carVisuals->getVisualizedAgent(car)->transform().position() - passenger->transform().position();
        d.y = 0.0f;
        return d.magnitude();
    }

    engine::GameObject* safeArea = nullptr;
    CameraMultiTargetDefinition* definition = nullptr;
    engine::GameObject* boardTarget = nullptr;
    RoadSort::RoadBoardCameraController* controller = nullptr;
    PathAgent* car = nullptr;
    PathAgent* passenger = nullptr;
    ShowingTestVisual* passengerVisual = nullptr;
};

TEST_F(SpecialPickupSequenceTest,
       ThePassengerWalksUpToTheCarWhileTheCameraClosesInThenTheBoardIsFramedAgain) {
    // The map is set before the board is completed, since its emoji is wanted during the sequence
    // that completion starts.
    auto map = std::make_shared<EmojiMap>();
    map->emoji = EmojiType::Hearts;
    scene.board->mapMeta = map;
    swallower->swallow(passenger);
    scene.board->markCompleted();
    scene.frames(2);
    ASSERT_TRUE(swallower->didPickupAgent);
    const float startGap = horizontalGap();  // the car stands from here on
    scene.frames(55);                        // just under 1 s: nothing has moved yet
    EXPECT_NEAR(horizontalGap(), startGap, 1e-4f);
    EXPECT_FALSE(passengerVisual->walking);
    EXPECT_TRUE(bubbles().empty());

    // Brings the total to 67 frames, about 1.1 s. The passenger starts walking at 1 s, and the
    // camera change and the bubble have come with it.
    scene.frames(10);
    EXPECT_EQ(passenger->state, State::Interacting);
    EXPECT_TRUE(passengerVisual->walking);
    // The size is asserted first because the next line reads entry 0. One entry means that the car
    // has replaced the board's target and was not added beside it.
    ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(definition->cameraGameObjects[0].get(), &car->gameObject()) << "the camera follows the car";
    const std::vector<EmojiSpeechBubbleSprite*> shown = bubbles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->emojiType, EmojiType::Hearts);
    // The bubble follows the passenger's visual, so it moves along during the walk.
    EXPECT_EQ(shown[0]->followedTransform.get(), &passengerVisual->transform());

    // At 127 frames, about 2.1 s, the walk that began at 1 s has ended.
    scene.frames(60);  // the walk of 1 s is over
    // The gap between the two centres is the sum of both radii, so the passenger stops touching
    // the car and does not walk into it.
    EXPECT_NEAR(horizontalGap(), car->radius + passenger->radius, 0.02f) << "up to the car's side";
    // A smaller orthographic size shows less of the scene, so 3 less than the usual size is the
    // camera moving closer.
    EXPECT_NEAR(scene.camera->orthographicSize, RoadSort::RoadCamera::kAbsentBoardSize - 3.0f, 1e-3f);

    // Now 257 frames or about 4.3 s have passed. The board's own target is back as the single
    // entry, and the bubble that appeared at about 1 s has had more than its 2 s.
    scene.frames(130);  // boarded at 2 s, framed again 2 s later
    EXPECT_EQ(boarded, 1);
    ASSERT_EQ(definition->cameraGameObjects.size(), 1u);
    EXPECT_EQ(definition->cameraGameObjects[0].get(), boardTarget);
    EXPECT_TRUE(bubbles().empty()) << "the bubble is gone after 2 s";
}

TEST_F(SpecialPickupSequenceTest, ACityWithoutAPickUpEmojiShowsNoBubble) {
    // A map with its emoji left at Unknown, in contrast to the test above, which sets one.
    scene.board->mapMeta = std::make_shared<EmojiMap>();
    swallower->swallow(passenger);
    scene.board->markCompleted();
    scene.frames(70);
    // The walk has begun, which is also when a bubble would have appeared. Without this check an
    // empty list could just mean that it was too early.
    EXPECT_TRUE(passengerVisual->walking);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(SpecialPickupSequenceTest, AFullCarLetsItsPassengersOffBeforeTheSpecialPassengerBoards) {
    auto* seats = dynamic_cast<SeatedTestVisual*>(carVisuals->getVisualizedAgent(car));
    ASSERT_NE(seats, nullptr);
    std::vector<RoadSort::PathAgentVisual*> riders;
    // Four riders fill the four seats that the fixture gives its cars.
    for (int i = 0; i < 4; ++i)
        riders.push_back(engine::GameObject::create("Rider")->addComponent<SeatedTestVisual>());
    seats->seated = riders;
    swallower->swallow(passenger);
    scene.board->markCompleted();
    scene.frames(3);
    // The swallower first has the riders let off and waits. The pick-up does not begin while seats
    // are taken, even though the board is completed.
    EXPECT_FALSE(swallower->didPickupAgent) << "the car is full";
    EXPECT_EQ(seats->drops, 1) << "the passengers are let off once";
    EXPECT_FLOAT_EQ(seats->dropInterval, 0.25f);
    // The test empties the seats itself, as if the riders had left. The pick-up then goes ahead
    // within two frames, and the count of drops stays at 1.
    seats->seated.clear();
    scene.frames(2);
    EXPECT_TRUE(swallower->didPickupAgent);
    EXPECT_EQ(seats->drops, 1);
}

}  // namespace
