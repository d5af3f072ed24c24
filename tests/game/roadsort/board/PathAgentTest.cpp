/*
 * Puts agents at chosen distances on hand-made paths and checks how one step moves, blocks,
 * reverses or ends them, and which board cells they hold. Movement is mostly driven by calling
 * tick() on one agent, so the others stand still unless something pushes them. Behaviour that
 * depends on timers, such as the end of an interaction or the removal of an ended agent, runs
 * through scene frames instead. Distances are measured at an agent's centre, with its front and
 * back one radius away.
 */
#include "game/roadsort/board/PathAgent.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathAgent;
using State = RoadSort::PathAgent::State;

class PathAgentTest : public ::testing::Test {
  protected:
    // Has to stay declared before the road: members are initialized in the order of declaration,
    // and the road's initializer already calls the scene.
    PathAgentTestScene scene;
    // Row 5 from cell 1 to cell 8: 7.7 units.
    engine::VertexPath road = scene.straightPath({1, 5}, {8, 5});
};

TEST_F(PathAgentTest, TheRearAgentStopsWithItsFrontAtTheOthersBack) {
    PathAgent* front = scene.agentAt(road, 4.0f);
    PathAgent* rear = scene.agentAt(road, 1.0f);
    rear->initialize();
    // Only the rear agent is ticked, so any change in the front agent's distance would mean that
    // it was pushed.
    PathAgentTestScene::ticks(rear, 200);
    const float gap = front->distance - rear->distance;
    EXPECT_GE(gap, 2.0f * 0.5f);
    // A step that would bring the two closer than touching is not taken. The rear agent can
    // therefore stand up to one step away, 1.5 units a second times the frame time.
    EXPECT_LT(gap, 2.0f * 0.5f + 1.5f * PathAgentTestScene::kFrame) << "stopped within one step of touching";
    EXPECT_FALSE(rear->moving);
    EXPECT_FALSE(rear->didMoveLastFrame);
    EXPECT_FLOAT_EQ(rear->dampedSpeed, PathAgent::kBlockedDampedSpeed);
    EXPECT_FLOAT_EQ(front->distance, 4.0f) << "nothing pushed the front agent";
}

TEST_F(PathAgentTest, AgentsOfAnotherRoadBlockAsWell) {
    // Row 5 and column 4 cross at cell (4, 5), where an agent of the row stands.
    PathAgent* standing = scene.agentAt(road, 3.0f * 1.1f);
    // The two agents are on different paths, so their distances along the road cannot be compared.
    // The gap has to come from their positions in the world, as it does in the check below.
    PathAgent* crossing = scene.agentAt(scene.straightPath({4, 9}, {4, 1}), 0.5f);
    PathAgentTestScene::ticks(crossing, 400);
    const float apart =
        engine::Vector3::distance(crossing->transform().position(), standing->transform().position());
    EXPECT_GE(apart, 1.0f);
    EXPECT_LT(apart, 1.0f + 0.05f) << "held at the other road's agent";
    EXPECT_FALSE(crossing->moving);
}

TEST_F(PathAgentTest, AnAgentOverlappedFromTheFrontBacksUpByNineTenthsOfItsStep) {
    // The centres are 0.6 apart where two radii of 0.5 need 1.0, so they overlap by 0.4 before the
    // first step.
    scene.agentAt(road, 2.6f);
    PathAgent* overlapped = scene.agentAt(road, 2.0f);
    const float dt = 0.1f;
    overlapped->tick(dt);
    // A full step is 1.5 * 0.1 = 0.15 and nine tenths of it are 0.135, so the agent ends at 1.865.
    // It counts as moving, although it goes back.
    EXPECT_NEAR(overlapped->distance, 2.0f - 0.9f * 1.5f * dt, 1e-4f);
    EXPECT_TRUE(overlapped->moving);
    EXPECT_TRUE(overlapped->facingBackwards);
    EXPECT_TRUE(overlapped->didMoveLastFrame);
}

TEST_F(PathAgentTest, AnAgentOverlappedAtTheVeryEndOfItsRoadIsTerminated) {
    // The road is 7.7 long, so the last place for a radius of 0.5 is 7.2. Overlapped by the agent
    // at 7.5, the one standing there ends instead of backing up as it would further down the road.
    const float end = road.length() - 0.5f;
    scene.agentAt(road, end + 0.3f);
    PathAgent* atEnd = scene.agentAt(road, end);
    atEnd->tick(0.1f);
    EXPECT_EQ(atEnd->state, State::Terminated);
}

TEST_F(PathAgentTest, SpeedFollowsTheMultiplierTheGoalAndTheScreen) {
    // Far beyond the camera's view (it sees about 8 units around the origin).
    const engine::VertexPath offScreen = scene.pathThrough({{-5, 0, 40}, {30, 0, 40}});
    // Factor is the expected product of the speed changes. The multiplier counts as it is, a met
    // goal adds 1.35, and being off screen doubles the speed only if the agent asks for it. All
    // together give 5.4, which is 0.81 units in the step of 0.1 seconds.
    struct Case {
        const char* name;
        float multiplier;
        bool goalComplete;
        bool fasterOffScreen;
        bool onScreenRoad;
        float factor;
    };
    const Case cases[] = {
        {"plain", 1.0f, false, false, true, 1.0f},
        {"multiplier", 2.0f, false, false, true, 2.0f},
        {"goal met", 1.0f, true, false, true, 1.35f},
        {"off screen, faster", 1.0f, false, true, false, 2.0f},
        {"off screen, not asked", 1.0f, false, false, false, 1.0f},
        {"on screen, faster asked", 1.0f, false, true, true, 1.0f},
        {"all", 2.0f, true, true, false, 2.0f * 2.0f * 1.35f},
    };
    for (const Case& c : cases) {
        PathAgent* agent = scene.agentAt(c.onScreenRoad ? road : offScreen, 1.0f);
        agent->speedMultiplier = c.multiplier;
        agent->isPathGoalComplete = c.goalComplete;
        agent->moveFasterWhenOffScreen = c.fasterOffScreen;
        agent->tick(0.1f);
        EXPECT_NEAR(agent->distance - 1.0f, 1.5f * c.factor * 0.1f, 1e-4f) << c.name;
        // Destroyed at once, because the next case may put its agent on the same spot and would be
        // blocked by this one.
        engine::destroyImmediate(&agent->gameObject());
    }
}

TEST_F(PathAgentTest, ARoadShorterThanTwiceTheRadiusRemovesOnlyLargeAgents) {
    struct Case {
        float radius;
        bool removed;
    };
    // A road of length 1 each, on rows of their own.
    const Case cases[] = {{0.95f, true}, {0.6f, true}, {0.5f, false}, {0.25f, false}};
    int row = 1;
    for (const Case& c : cases) {
        const engine::Vector3 start = scene.centre({3, row});
        // Every second row keeps the roads 2.2 units apart, more than the radii of any two
        // neighbours together (0.95 + 0.6 = 1.55), so the agents do not block each other.
        row += 2;
        const engine::VertexPath shortRoad = scene.pathThrough({start, start + engine::Vector3{1, 0, 0}});
        PathAgent* agent = scene.agentAt(shortRoad, c.radius, c.radius);
        PathAgentTestScene::ticks(agent, 5, 0.1f);
        EXPECT_EQ(agent->state == State::Terminated, c.removed) << "radius " << c.radius;
    }
}

TEST_F(PathAgentTest, ACarWithOneCoveredCellOutsideTheBoardIsOffBoard) {
    const engine::VertexPath edge = scene.straightPath({6, 4}, {9, 4}, 3.0f);
    // At 1.1 the car's centre is in cell 7. Its back at 0.15 is in cell 6 and its front at 2.05 in
    // cell 8, all inside the board.
    PathAgent* car = scene.agentAt(edge, 1.1f, 0.95f);
    EXPECT_FALSE(car->isOffBoard()) << "every covered cell on the board";
    // Centre 3.6 is in cell 9, back 2.65 in cell 8 and front 4.55 in cell 10. Only cell 10 is
    // outside, and that one is enough to count as off the board.
    PathAgentTestScene::place(car, 3.0f * 1.1f + 0.3f);
    EXPECT_EQ(car->occupiedCells, (std::vector<IntVec2>{{9, 4}, {8, 4}, {10, 4}}))
        << "the front beyond the grid";
    EXPECT_TRUE(car->isOffBoard());
}

TEST_F(PathAgentTest, OccupiedCellsAreTheOwnThenTheBackThenTheFrontCell) {
    PathAgent* agent = scene.agentAt(road, 2.0f * 1.1f, 0.7f);
    // Centre on cell 3; back (1.5) on cell 2; front (2.9) on cell 4.
    EXPECT_EQ(agent->occupiedCells, (std::vector<IntVec2>{{3, 5}, {2, 5}, {4, 5}}));
    for (IntVec2 cell : agent->occupiedCells)
        EXPECT_TRUE(scene.cellHolds(cell, agent));
    // Now the centre is on cell 5, the back at 3.7 in cell 4 and the front at 5.1 in cell 6. Cell
    // 2 must be released, or it would look taken for good.
    PathAgentTestScene::place(agent, 4.0f * 1.1f);
    EXPECT_FALSE(scene.cellHolds({2, 5}, agent)) << "left cells are given up";
    EXPECT_TRUE(scene.cellHolds({5, 5}, agent));
}

TEST_F(PathAgentTest, ARedrawnRoadEndingAtOrBehindAForwardAgentTerminatesIt) {
    PathAgent* agent = scene.agentAt(road, 5.0f);
    PathAgent* reversing = scene.agentAt(road, 5.0f);
    // Driving backwards, this agent has the remaining road in front of it although the new end
    // lies behind its position, so it is not ended like the other.
    reversing->moveBackwards = true;
    // Copied before the redraw, since the agent's own list no longer names these cells once it has
    // ended.
    const std::vector<IntVec2> held = agent->occupiedCells;
    ASSERT_FALSE(held.empty());
    // Four cells make a road of 3.3 units, and both agents stand at 5.0, beyond its end.
    const engine::VertexPath shorter = scene.straightPath({1, 5}, {4, 5});
    agent->setPath(shorter);
    reversing->setPath(shorter);
    EXPECT_EQ(agent->state, State::Terminated);
    for (IntVec2 cell : held)
        EXPECT_FALSE(scene.cellHolds(cell, agent)) << "its cells are free at once";
    EXPECT_EQ(reversing->state, State::Moving) << "a backward-driving agent stays";
    engine::Handle<PathAgent> handle(agent);
    // Fifty frames are 0.83 seconds and the 15 after them bring it to 1.08. The object outlives
    // its state by one second, so holders of a pointer must check for Terminated or use a handle.
    scene.frames(50);
    EXPECT_TRUE(handle) << "its object stays a while";
    scene.frames(15);
    EXPECT_FALSE(handle) << "and is gone a second after it ended";
}

TEST_F(PathAgentTest, AFirstPathPutsTheAgentsBackAtTheRoadsStart) {
    // Built by hand because the scene's agentAt() gives agents that already drive, while this test
    // needs one that is still Spawning when it gets its first path.
    auto* agent = engine::GameObject::create("Agent", &scene.level->transform())->addComponent<PathAgent>();
    agent->board = scene.board;
    agent->radius = 0.7f;
    agent->setPath(road);
    // One radius from the start puts the agent's back exactly at distance 0.
    EXPECT_FLOAT_EQ(agent->distance, 0.7f);
    EXPECT_NEAR(engine::Vector3::distance(agent->transform().position(), road.getPointAtDistance(0.7f)), 0.0f,
                1e-4f);
    EXPECT_NEAR(agent->transform().up().y, 1.0f, 1e-4f) << "stands upright";
    EXPECT_NEAR(engine::Vector3::dot(agent->transform().forward(), engine::Vector3{1, 0, 0}), 1.0f, 1e-4f)
        << "faces along the road";
    EXPECT_TRUE(agent->occupiedCells.empty()) << "a Spawning agent holds no cells";
}

TEST_F(PathAgentTest, AnAgentWaitsBeforeTheBoardWhileNotAllowedOnIt) {
    // The road starts at cell -4, outside the board, and leads onto it, so the agent has to cross
    // the edge on its way.
    const engine::VertexPath entering = scene.pathThrough({scene.centre({-4, 5}), scene.centre({4, 5})});
    PathAgent* agent = scene.agentAt(entering, 0.5f);
    agent->allowMovingOnBoard = false;
    int notified = 0;
    agent->pathAgentMovedListeners.connect([&](PathAgent*, bool) { ++notified; });
    // Long enough to reach the edge and come to rest there. The ten ticks that follow then show
    // that it no longer creeps forward.
    PathAgentTestScene::ticks(agent, 300);
    const float before = agent->distance;
    PathAgentTestScene::ticks(agent, 10);
    EXPECT_FLOAT_EQ(agent->distance, before) << "it waits";
    const IntVec2 front =
        scene.grid->getCellCoord(entering.getPointAtDistance(agent->distance + 0.5f + 0.05f));
    EXPECT_TRUE(scene.board->isWithinBounds(front.x, front.y)) << "with its front at the board";
    const int before10 = notified;
    PathAgentTestScene::ticks(agent, 10);
    EXPECT_EQ(notified, before10) << "a waiting agent notifies nobody";
    // Permission alone does not move the agent; it goes on with its next tick.
    agent->setAllowMovingOnBoard(true);
    agent->tick(0.1f);
    EXPECT_GT(agent->distance, before);
}

TEST_F(PathAgentTest, OnlyMovingAgentsAdvanceAndEndedOnesDoNotBlock) {
    PathAgent* agent = scene.agentAt(road, 1.0f);
    agent->state = State::Interacting;
    agent->tick(0.1f);
    EXPECT_FLOAT_EQ(agent->distance, 1.0f);

    // One unit ahead is exactly touching for two radii of 0.5, so while it was active this agent
    // would stop the other's very first step.
    PathAgent* blocker = scene.agentAt(road, 2.0f);
    agent->state = State::Moving;
    // Swallowing gives up the cells at once, with no frame needed, so the road is free for the
    // tick that follows.
    blocker->swallow();
    EXPECT_TRUE(blocker->occupiedCells.empty());
    agent->tick(0.1f);
    EXPECT_GT(agent->distance, 1.0f) << "a swallowed agent is ignored";
}

TEST_F(PathAgentTest, InteractingStandsForItsDurationAndARestartExtendsIt) {
    PathAgent* agent = scene.agentAt(road, 1.0f);
    agent->interactForDuration(0.5f);
    EXPECT_EQ(agent->state, State::Interacting);
    scene.frames(20);
    // Replaces the running timer and does not add to it. After 20 more frames the first half
    // second is over but only 0.33 seconds of the second have passed; the last 15 frames make it
    // 0.58.
    agent->interactForDuration(0.5f);
    scene.frames(20);
    EXPECT_EQ(agent->state, State::Interacting) << "0.5 s after the latest call has not passed";
    scene.frames(15);
    EXPECT_EQ(agent->state, State::Moving);
}

TEST_F(PathAgentTest, AnEndedAgentStaysEnded) {
    PathAgent* agent = scene.agentAt(road, 1.0f);
    agent->interactForDuration(0.2f);
    agent->terminate();
    // The interaction would have ended after 12 frames and set the agent to Moving. Thirty frames
    // make sure its timer had the chance.
    scene.frames(30);
    EXPECT_EQ(agent->state, State::Terminated) << "the interaction timer does not revive it";
    // Terminated is final: setState() ignores the request instead of leaving that to its callers.
    agent->setState(State::Moving);
    EXPECT_EQ(agent->state, State::Terminated);
}

TEST_F(PathAgentTest, ACoinIsCollectedOnlyWhenItsCellIsNewlyOccupied) {
    auto* coin = engine::GameObject::create("Coin", &scene.level->transform())
                     ->addComponent<RoadSort::BoardCollectible>();
    coin->board = scene.board;
    coin->cell = {4, 5};
    // Enters the coin in the grid at its cell, where agents find it when they occupy that cell.
    coin->initialize();
    PathAgent* first = scene.agentAt(road, 0.5f);
    PathAgent* second = scene.agentAt(road, 0.5f + 1.2f);
    // Both enter cell 4 in the same pass.
    PathAgentTestScene::place(second, 3.0f * 1.1f);
    // Centre 2.3 puts the front at 2.8, just inside cell 4, which begins at 2.75. This agent
    // enters the coin's cell too, but after the other one.
    PathAgentTestScene::place(first, 3.0f * 1.1f - 1.0f);
    EXPECT_TRUE(coin->isTerminated());
    EXPECT_EQ(coin->collectedByAgent.get(), second) << "the first to occupy the cell takes it";
    EXPECT_FALSE(scene.grid->getCellComponent<RoadSort::BoardCollectible>({4, 5}));
}

TEST_F(PathAgentTest, AnAgentStandingOnACoinCellDoesNotCollectACoinThatArrivesLater) {
    // Centre 3.3 with radius 0.5 reaches from 2.8 to 3.8 and stays within cell 4, so the agent
    // holds the cell before the coin arrives.
    PathAgent* agent = scene.agentAt(road, 3.0f * 1.1f);
    auto* coin = engine::GameObject::create("Coin", &scene.level->transform())
                     ->addComponent<RoadSort::BoardCollectible>();
    coin->board = scene.board;
    coin->cell = {4, 5};
    coin->initialize();
    // The step is only 0.015 units. Front and back stay in cell 4, no cell is newly occupied, and
    // so nothing triggers a collection.
    agent->tick(0.01f);
    EXPECT_FALSE(coin->isTerminated()) << "standing on the cell collects nothing";
    EXPECT_EQ(scene.grid->getCellComponent<RoadSort::BoardCollectible>({4, 5}), coin);
}

TEST_F(PathAgentTest, TheChainLeadsToTheFrontMostAgent) {
    PathAgent* a = scene.agentAt(road, 5.0f);
    PathAgent* b = scene.agentAt(road, 3.0f);
    PathAgent* c = scene.agentAt(road, 1.0f);
    c->nextAgent = b;
    b->nextAgent = a;
    // Following nextAgent to its end gives the leader, and an agent with nothing ahead is its own
    // leader. The list of agents ahead starts with the nearest and leaves out the agent itself.
    EXPECT_EQ(c->getLeadingAgent(), a);
    EXPECT_EQ(a->getLeadingAgent(), a);
    EXPECT_EQ(c->getAllAgentsAhead(), (std::vector<PathAgent*>{b, a}));
}

// Each step turns the agent to its road, also after something else turned it or the level above it
// between two steps.
TEST_F(PathAgentTest, EachStepTurnsTheAgentToItsRoadWhateverTurnedItMeanwhile) {
    // Along the row, then up the column: the second leg needs another turn.
    const engine::VertexPath corner =
        scene.pathThrough({scene.centre({1, 3}), scene.centre({4, 3}), scene.centre({4, 9})});
    // Turning the agent changes its rotation directly; turning the level changes it through the
    // parent. The cases differ in which happens between steps, and the first one, left alone, is
    // the control.
    struct Case {
        const char* name;
        const engine::VertexPath* path;
        bool turnAgent;
        bool turnLevel;
    };
    engine::Transform& level = scene.level->transform();
    for (const Case c : {Case{"straight, left alone", &road, false, false},
                         Case{"straight, agent turned", &road, true, false},
                         Case{"straight, level turned", &road, false, true},
                         Case{"straight, both turned", &road, true, true},
                         Case{"corner, agent turned", &corner, true, false},
                         Case{"corner, level turned", &corner, false, true}}) {
        SCOPED_TRACE(c.name);
        PathAgent* agent = scene.agentAt(*c.path, 0.5f);
        for (int i = 0; i < 120; ++i) {
            agent->tick(PathAgentTestScene::kFrame);
            // Both turns come after the tick, so the following tick has to undo them. The last one
            // happens at step 105, which leaves 14 steps before the rotation is checked.
            if (i % 40 == 10 && c.turnAgent)
                agent->transform().setRotation(engine::Quaternion::euler(0, 77, 0));
            // Adds 3 degrees each time, 9 in a case, and is never taken back. Later cases
            // therefore start under a level that is already turned.
            if (i % 40 == 25 && c.turnLevel)
                level.setRotation(level.rotation() * engine::Quaternion::euler(0, 3, 0));
        }
        ASSERT_GT(agent->distance, 3.0f) << "drove on";
        // The path's own rotation rolled by 90 degrees gives an upright agent. It is compared in
        // world space, so whatever the level was turned by must not show in it.
        const engine::Quaternion expected =
            c.path->getRotationAtDistance(agent->distance, engine::EndOfPathInstruction::Stop) *
            engine::Quaternion::euler(0, 0, 90);
        EXPECT_TRUE(agent->transform().rotation() == expected)
            << "at " << agent->distance << ": " << agent->transform().eulerAngles().y << " vs "
            << expected.eulerAngles().y;
        // Out of the way of the next case's agent.
        agent->terminate();
    }
}

}  // namespace
