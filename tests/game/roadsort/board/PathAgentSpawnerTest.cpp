/*
 * Drives road spawners through whole scene frames and checks how their agents are packed,
 * released, limited, chained, moved to redrawn roads and ended. A test typically builds a spawner
 * on a list of cells, sets its limits, attaches a swallower where agents have to leave, and only
 * then starts it, because start-up already reads those settings. Afterwards it runs frames, sixty
 * to the second, and inspects the agent list, distances and states. A second fixture adds a
 * visualizer, so that cars get visuals with seats, and covers their rise from the tunnel and their
 * pickups.
 */
#include "game/roadsort/board/PathAgentSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/pathscene/path_creator.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentInteraction.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::CarSpawner;
using RoadSort::PathAgent;
using RoadSort::PathAgentSpawner;
using State = RoadSort::PathAgent::State;

// Owns a fresh scene for each test. Agents, curves and swallowers live in that scene, so raw
// pointers taken from it hold only while their objects do; tests that watch an agent through its
// end use a handle.
class PathAgentSpawnerTest : public ::testing::Test {
  protected:
    // Starts the spawner as level start does and runs its set-up frame.
    template <class Spawner>
    Spawner* started(Spawner* spawner) {
        // Limits and flags have to be set before this call. The packed start agents are already
        // there after the single frame that follows, so a later change to the start count comes
        // too late for them.
        spawner->forceInitialize();
        scene.frames(1);
        return spawner;
    }
    // Links both ways: the swallower knows the spawner it serves and the spawner knows its
    // swallower. Call it before started(), since an agent packed to the road's end at set-up can
    // be swallowed right away.
    RoadSort::SimplePathAgentSwallower* swallowerFor(PathAgentSpawner* spawner) {
        auto* swallower = engine::GameObject::create("Swallower", &scene.level->transform())
                              ->addComponent<RoadSort::SimplePathAgentSwallower>();
        swallower->spawner = spawner;
        spawner->swallower = swallower;
        return swallower;
    }
    // Frames until `done` holds, at most `limit`; the number run.
    template <class F>
    int framesUntil(F done, int limit) {
        // The condition is tested before each frame, so one that already holds returns 0 and runs
        // nothing. It is not tested again after the last frame; a result equal to the limit
        // therefore means it was never seen to hold.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            scene.frames(1);
        }
        return limit;
    }

    PathAgentTestScene scene;
};

TEST_F(PathAgentSpawnerTest, StartAgentsStandPackedTowardTheRoadsEndBeforeTheFirstDrawnFrame) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    // Three agents need about three units and the row spans 7.7 between its outer cell centres, so
    // the requested count decides here and not the room.
    spawner->maxConcurrentAgentsAtInitialization = 3;
    started(spawner);
    std::vector<PathAgent*> agents = spawner->getAgents();
    ASSERT_EQ(agents.size(), 3u);
    // The agent spawned first is the leader: nextAgent points toward the agent ahead and prevAgent
    // toward the one behind, which leaves the first without a next and the last without a
    // previous.
    EXPECT_EQ(agents[1]->nextAgent.get(), agents[0]) << "chained in spawn order";
    EXPECT_EQ(agents[0]->prevAgent.get(), agents[1]);
    EXPECT_FALSE(agents[0]->nextAgent);
    EXPECT_FALSE(agents[2]->prevAgent);
    // They all started at the road's start and sorted themselves out while packing.
    std::sort(agents.begin(), agents.end(),
              [](PathAgent* a, PathAgent* b) { return a->distance > b->distance; });
    // An agent's distance is measured at its centre. With the radius of 0.5 the front agent's nose
    // touches the end when its centre is half a unit before it.
    const float end = spawner->path->length() - 0.5f;
    EXPECT_NEAR(agents[0]->distance, end, 1e-3f) << "the front one stands at the end";
    for (size_t i = 1; i < agents.size(); ++i) {
        // Two agents of radius 0.5 touch at a centre distance of 1.0. Packing moves in steps of
        // 0.15, so an agent may stop short by less than one step, which puts the gap between 1.0
        // and 1.15.
        const float gap = agents[i - 1]->distance - agents[i]->distance;
        EXPECT_GE(gap, 1.0f) << "agent " << i;
        EXPECT_LT(gap, 1.0f + 0.15f + 1e-4f) << "packed within one packing step, agent " << i;
        EXPECT_FALSE(agents[i]->moving);
    }
}

TEST_F(PathAgentSpawnerTest, StartAgentsAreLimitedByTheRoadsRoomNotByTheLevelLimit) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 4));
    // A level limit of one would leave a single agent if packing obeyed it. The three found below
    // show that only the room on the road counts at set-up.
    spawner->maxAgents = 1;
    started(spawner);
    // (3.3 + 0.88 - 0.5) / 1 = 3.68.
    EXPECT_EQ(spawner->getAgents().size(), 3u);
    // The argument is an upper limit on what the road holds: 3.68 rounds down to 3, so asking for
    // 10 gives 3, while asking for 2 gives 2.
    EXPECT_EQ(spawner->capacity(10), 3);
    EXPECT_EQ(spawner->capacity(2), 2);
}

TEST_F(PathAgentSpawnerTest, CapacityUsesAtLeastOneCellAndAgentsWithoutSizeLeaveOnlyTheLimit) {
    // The second argument is the agent radius. Without it the agent would have the radius of 0.5
    // used elsewhere, and 0.6 units of room would not hold its full width of 1.0.
    PathAgentSpawner* spawner = scene.spawnerOn({{4, 4}}, 0.25f);
    spawner->recreateBezierPath();
    ASSERT_TRUE(spawner->path);
    EXPECT_NEAR(spawner->path->length(), 0.2f, 1e-4f);
    // max(0.2, 1.1) - 0.5 = 0.6 holds one agent of radius 0.25.
    EXPECT_EQ(spawner->capacity(10), 1);
    // The room is divided by the agent's width, which gives no usable count for a radius of zero
    // or less. Capacity then falls back to the limit passed in.
    spawner->agentRadius = 0.0f;
    EXPECT_EQ(spawner->capacity(7), 7);
    spawner->agentRadius = -1.0f;
    EXPECT_EQ(spawner->capacity(7), 7);
}

TEST_F(PathAgentSpawnerTest, AOneCellRoadRunsFromTheCellsCentreAlongWorldX) {
    // One cell gives no second point to take a direction from, so the road becomes a stub of 0.2
    // units along x. The two distances checked below are its start and its end.
    PathAgentSpawner* spawner = scene.spawnerOn({{4, 4}});
    spawner->recreateBezierPath();
    ASSERT_TRUE(spawner->bezierPath);
    const engine::Vector3 centre = scene.centre({4, 4});
    EXPECT_EQ(spawner->bezierPath->gameObject().name(), "Path");
    EXPECT_NEAR(engine::Vector3::distance(spawner->path->getPointAtDistance(0.0f), centre), 0.0f, 1e-4f);
    EXPECT_NEAR(
        engine::Vector3::distance(spawner->path->getPointAtDistance(0.2f, engine::EndOfPathInstruction::Stop),
                                  centre + engine::Vector3{0.2f, 0, 0}),
        0.0f, 1e-4f);
}

TEST_F(PathAgentSpawnerTest, ACurveIsBuiltAgainOnlyWhenItsRoadOrItsPlaceChanged) {
    // The rebuilt column says whether a second recreateBezierPath() must yield a different curve
    // object. The first row is the control, where calling it again changes nothing.
    struct Case {
        const char* name;
        bool moveSpawner;
        bool changeCells;
        bool rebuilt;
    };
    const Case cases[] = {
        {"unchanged", false, false, false},
        {"spawner moved", true, false, true},
        {"road changed", false, true, true},
    };
    const engine::Vector3 shift{0.0f, 0.0f, 3.0f};
    for (const Case& c : cases) {
        PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
        spawner->recreateBezierPath();
        // Kept as a handle because a rebuild replaces the curve object, and the comparison below
        // needs to know which one was there before.
        const engine::Handle<engine::PathCreator> first = spawner->bezierPath;
        ASSERT_TRUE(first) << c.name;
        const engine::Vector3 startBefore = spawner->path->getPointAtDistance(0.0f);
        const float lengthBefore = spawner->path->length();
        if (c.moveSpawner) spawner->transform().setPosition(spawner->transform().position() + shift);
        // Going from eight cells to six takes off two cells of 1.1, about 2.2 units, well over the
        // margin of 1.0 tested below. The first cell stays the same, so the start point must not
        // move.
        if (c.changeCells) spawner->cells = PathAgentTestScene::row(5, 1, 6);
        spawner->recreateBezierPath();
        EXPECT_EQ(spawner->bezierPath.get() != first.get(), c.rebuilt) << c.name;
        // Moving the spawner carries the whole curve along: the start shifts by 3 in z while the
        // length stays the same.
        const engine::Vector3 start = startBefore + (c.moveSpawner ? shift : engine::Vector3{});
        EXPECT_NEAR(engine::Vector3::distance(spawner->path->getPointAtDistance(0.0f), start), 0.0f, 1e-4f)
            << c.name;
        if (c.changeCells)
            EXPECT_LT(spawner->path->length(), lengthBefore - 1.0f) << c.name;
        else
            EXPECT_NEAR(spawner->path->length(), lengthBefore, 1e-4f) << c.name;
        // The spawner keeps path beside the curve object. If only one of them were renewed, agents
        // would follow a road that differs from the curve.
        EXPECT_NEAR(spawner->path->length(), spawner->bezierPath->path().length(), 1e-5f)
            << c.name << ": the spawner's copy matches its curve";
        scene.frames(1);
    }
}

TEST_F(PathAgentSpawnerTest, WithOneAgentAtATimeTheNextComesOnlyAfterTheFirstWasSwallowed) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->maxConcurrentAgentsAtInitialization = 1;
    // Without this the start agent would be packed to the road's end and swallowed at once. Left
    // at the entrance, it has to drive the whole road, which gives the test time to watch that
    // nobody follows.
    spawner->moveAgentsForwardImmediatelyAtInitialization = false;
    swallowerFor(spawner);
    started(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    engine::Handle<PathAgent> first(spawner->getAgents().front());
    const int waited = framesUntil(
        [&] {
            // Checked at every poll, so a second agent that appears while the first is still
            // driving is caught even if it has gone again by the end.
            EXPECT_TRUE(first->isTerminated() || spawner->totalSpawnedAgents == 1)
                << "none while the first drives";
            return first->isTerminated();
        },
        600);
    EXPECT_LT(waited, 600);
    // The row is longer than seven units, so no extra delay applies after the swallow and two
    // frames are enough for the successor to appear.
    scene.frames(2);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    EXPECT_NE(spawner->getAgents().front(), first.get());
    EXPECT_EQ(spawner->totalSpawnedAgents, 2);
    // Five more seconds make sure that the limit holds for the successor as well and not just for
    // the start agent.
    for (int i = 0; i < 300; ++i) {
        scene.frames(1);
        ASSERT_LE(spawner->getAgents().size(), 1u) << "frame " << i;
    }
}

TEST_F(PathAgentSpawnerTest, ANewAgentWaitsUntilTheRoadsEntranceIsClear) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    // No start agents, so the first one comes from the running monitor, which needs one more frame
    // after set-up. Three would be allowed at once; only the occupied entrance holds the second
    // one back.
    spawner->maxConcurrentAgentsAtInitialization = 0;
    spawner->maxConcurrentAgents = 3;
    started(spawner);
    scene.frames(1);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    PathAgent* first = spawner->getAgents().front();
    framesUntil([&] { return spawner->getAgents().size() > 1; }, 300);
    ASSERT_EQ(spawner->getAgents().size(), 2u);
    // The second agent may come once the first has a distance of two radii, 1.0. The upper bound
    // of 1.1 leaves a few frames of travel between clearing the entrance and being noticed.
    EXPECT_GE(first->distance, 2.0f * 0.5f) << "not before the first agent cleared two radii";
    EXPECT_LT(first->distance, 2.0f * 0.5f + 0.1f);
}

TEST_F(PathAgentSpawnerTest, AfterASwallowOnAShortRoadTheNextSpawnWaitsForTheRestOfSevenUnits) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 2, 4));
    spawner->maxConcurrentAgentsAtInitialization = 1;
    spawner->moveAgentsForwardImmediatelyAtInitialization = false;
    swallowerFor(spawner);
    started(spawner);
    const float length = spawner->path->length();
    ASSERT_LT(length, 7.0f);
    engine::Handle<PathAgent> first(spawner->getAgents().front());
    framesUntil([&] { return first->isTerminated(); }, 100);
    ASSERT_TRUE(first->isTerminated());
    // One second of delay for each unit missing from seven. A road of length 3 would wait 7 - 3 =
    // 4 seconds, which is 240 frames. The tolerance of three frames below covers where in a frame
    // the swallow and the spawn fall.
    const int expected = int(std::round((7.0f - length) * 60.0f));
    const int waited = framesUntil([&] { return spawner->totalSpawnedAgents == 2; }, 600);
    EXPECT_NEAR(waited, expected, 3);
    // The delay flag is used up by the spawn it held back, so it does not stay set for later ones.
    EXPECT_FALSE(spawner->allowDelaySpawning);
}

TEST_F(PathAgentSpawnerTest, TheSpawnDelayNeverExceedsTheUpperBound) {
    PathAgentSpawner* spawner = scene.spawnerOn({{4, 4}, {5, 4}});
    spawner->maxConcurrentAgentsAtInitialization = 1;
    // Two cells span about 1.1 units, which would mean a wait of almost six seconds. The bound
    // cuts it to 2 seconds, or 120 frames.
    spawner->maxSpawnDelay = 2.0f;
    spawner->moveAgentsForwardImmediatelyAtInitialization = false;
    swallowerFor(spawner);
    started(spawner);
    engine::Handle<PathAgent> first(spawner->getAgents().front());
    framesUntil([&] { return first->isTerminated(); }, 100);
    const int waited = framesUntil([&] { return spawner->totalSpawnedAgents == 2; }, 600);
    EXPECT_NEAR(waited, 120, 3) << "7 - length is above the upper bound of 2 s";
}

TEST_F(PathAgentSpawnerTest, NoSpawnOnceTheLevelLimitIsReached) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->maxConcurrentAgentsAtInitialization = 1;
    // This limit counts every agent spawned so far, the start agent and swallowed ones included.
    // Ten seconds later the total must still be two, although the road has room.
    spawner->maxAgents = 2;
    swallowerFor(spawner);
    started(spawner);
    // Packed to the end at set-up, the start agent is swallowed at once and one more follows.
    scene.frames(600);
    EXPECT_EQ(spawner->totalSpawnedAgents, 2);
}

TEST_F(PathAgentSpawnerTest, WithTheBoardInactiveNothingSpawnsAndTheMonitorLooksOnceASecond) {
    // Switched off before the spawner starts, so the monitor's first look finds an inactive board
    // and begins its wait of one second.
    scene.board->setActive(false);
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    started(spawner);
    EXPECT_TRUE(spawner->getAgents().empty());
    scene.board->setActive(true);
    // One frame at start plus these 50 stay below the 60 of a second, so nothing may have spawned
    // although the board is active again. The next 15 bring the count to 66, past the monitor's
    // second look.
    scene.frames(50);
    EXPECT_TRUE(spawner->getAgents().empty()) << "the monitor is still waiting out its second";
    scene.frames(15);
    EXPECT_EQ(spawner->getAgents().size(), 1u);
}

TEST_F(PathAgentSpawnerTest, OffScreenSpawningRunsWhileTheBoardIsInactive) {
    scene.board->setActive(false);
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->allowSpawningOffScreen = true;
    spawner->maxConcurrentAgentsAtInitialization = 2;
    started(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 2u);
    // The permission is handed on to the agents; a spawner that ignores the screen has agents that
    // may also move while out of view.
    EXPECT_TRUE(spawner->getAgents().front()->allowMovingOffScreen);
}

TEST_F(PathAgentSpawnerTest, ARedrawnRoadMovesTheAgentsOntoTheNewCurve) {
    auto road = scene.makeRoad({1, 5}, {8, 5});
    scene.frames(2);
    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 8));
    // The two halves share cell 8, which connects them. The spawner joins them into one chain and
    // counts the shared cell once, hence eight cells and not nine.
    road.midEnd()->setPath({{8, 5}});
    ASSERT_TRUE(road.group->areAllConnected());
    PathAgentSpawner* spawner = scene.spawnerOn({});
    spawner->maxConcurrentAgentsAtInitialization = 2;
    spawner->monitorPath(road.group);
    EXPECT_EQ(spawner->cells.size(), 8u);
    started(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 2u);
    PathAgent* leader = spawner->getAgents().front();
    // A handle, because the old curve is expected to be destroyed and a raw pointer could not show
    // that.
    const engine::Handle<engine::PathCreator> oldCurve = spawner->bezierPath;

    // The road is cut back to cell 7: the leader stood beyond it.
    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 7));
    // The new road is taken over and the old curve object disappears within these frames; checking
    // the handle without them could come too early.
    scene.frames(2);
    EXPECT_EQ(spawner->cells, PathAgentTestScene::row(5, 1, 7));
    EXPECT_NE(spawner->bezierPath.get(), oldCurve.get()) << "a new curve";
    EXPECT_FALSE(oldCurve) << "the old one is gone";
    EXPECT_EQ(leader->state, State::Terminated);
    PathAgent* rear = spawner->getAgents().back();
    EXPECT_NE(rear->state, State::Terminated);
    // The rear agent has to fit on the shorter road: its centre lies at least its radius plus its
    // padding before the end. Padding goes back to the spawner's own value once the road ends
    // short of its other half.
    EXPECT_LE(rear->distance, spawner->path->length() - rear->radius - rear->pathPadding + 1e-4f);
    EXPECT_FLOAT_EQ(rear->pathPadding, spawner->pathPadding) << "the road is no longer connected";
}

TEST_F(PathAgentSpawnerTest, AnEmptyChainLeavesTheSpawnerOnItsCurve) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->recreateBezierPath();
    const engine::Handle<engine::PathCreator> curve = spawner->bezierPath;
    // Two empty halves give no points to draw a curve through. The call must leave the present
    // curve alone and not replace it by an empty one.
    spawner->setPaths({}, {});
    EXPECT_EQ(spawner->bezierPath.get(), curve.get()) << "too few points keep the curve";
    // A destruction put off until the end of the frame would go unnoticed without this frame.
    scene.frames(1);
    EXPECT_TRUE(curve);
}

TEST_F(PathAgentSpawnerTest, TheGoalFlagReachesEveryAgentAndAForwardedAgentStartsWithoutIt) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->maxConcurrentAgentsAtInitialization = 2;
    started(spawner);
    spawner->handlePathGoalComplete(true);
    for (PathAgent* agent : spawner->getAgents())
        EXPECT_TRUE(agent->isPathGoalComplete);
    PathAgentSpawner* other = scene.spawnerOn(PathAgentTestScene::row(7, 1, 8));
    other->recreateBezierPath();
    PathAgent* moved = spawner->getAgents().front();
    // Taken out of the first spawner before the second one receives it, so that no agent is listed
    // or chained in both.
    spawner->removeAgent(moved);
    other->forwardAgent(moved);
    // The flag belongs to the road an agent drives on. The receiving spawner's goal is not met, so
    // the agent must not keep the value from its former road.
    EXPECT_FALSE(moved->isPathGoalComplete);
    EXPECT_EQ(other->getAgents(), std::vector<PathAgent*>{moved});
    EXPECT_EQ(spawner->getAgents().size(), 1u);
    EXPECT_FALSE(spawner->getAgents().front()->nextAgent) << "the chain was rebuilt";
}

TEST_F(PathAgentSpawnerTest, ClosestEarliestAndFurthestAgents) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    // With no agents yet the lookups return null, which callers have to expect.
    EXPECT_FALSE(spawner->getClosestAgent({}));
    EXPECT_FALSE(spawner->getFurthestPedestrian());
    spawner->maxConcurrentAgentsAtInitialization = 3;
    started(spawner);
    std::vector<PathAgent*> agents = spawner->getAgents();
    // Ordered by distance from the road's start: earliest means the smallest distance, furthest
    // the largest. The middle agent is used for the closest lookup, so returning either end of the
    // list would fail.
    std::sort(agents.begin(), agents.end(),
              [](PathAgent* a, PathAgent* b) { return a->distance < b->distance; });
    EXPECT_EQ(spawner->getEarliestAgent(), agents.front());
    EXPECT_EQ(spawner->getFurthestPedestrian(), agents.back());
    EXPECT_EQ(spawner->getClosestAgent(agents[1]->transform().position()), agents[1]);
}

TEST_F(PathAgentSpawnerTest, DestroyingTheSpawnerEndsItsAgents) {
    PathAgentSpawner* spawner = scene.spawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->maxConcurrentAgentsAtInitialization = 2;
    started(spawner);
    // The list is copied first, since the spawner's own is gone after the next call. The agents
    // are read afterwards, so they have to outlive the spawner: ending an agent is not the same as
    // destroying its object.
    const std::vector<PathAgent*> agents = spawner->getAgents();
    engine::destroyImmediate(&spawner->gameObject());
    for (PathAgent* agent : agents)
        EXPECT_EQ(agent->state, State::Terminated);
}

TEST_F(PathAgentSpawnerTest, WithTheFlagOnALongerRoadWaitsForTheGoalButAShorterOneIsTakenAtOnce) {
    scene.flags->avoidMovingCarsUntilConnected.setEnabled(true);
    auto road = scene.makeRoad({1, 5}, {8, 5});
    scene.frames(2);
    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 4));
    PathAgentSpawner* spawner = scene.spawnerOn({});
    auto* goal = engine::GameObject::create("Goal", &scene.level->transform())
                     ->addComponent<RoadSort::ConnectGroupGoal>();
    goal->group = road.group;
    // The goal is in place before the road is monitored, so the first redraw is already judged
    // against it. Each check below follows its setPath() with no frame between, so the spawner
    // reacts within the call.
    spawner->pathGoal = goal;
    spawner->monitorPath(road.group);
    ASSERT_EQ(spawner->cells, PathAgentTestScene::row(5, 1, 4));

    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 6));
    EXPECT_EQ(spawner->cells, PathAgentTestScene::row(5, 1, 4)) << "longer: the agents stay on the old road";
    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 3));
    EXPECT_EQ(spawner->cells, PathAgentTestScene::row(5, 1, 3)) << "shorter: taken at once";
    goal->group = {};  // a goal whose road is gone counts as met
    road.midStart()->setPath(PathAgentTestScene::row(5, 1, 7));
    EXPECT_EQ(spawner->cells, PathAgentTestScene::row(5, 1, 7)) << "once the goal is met, every change";
}

TEST_F(PathAgentSpawnerTest, PedestrianSpawnersTakeSmallAgentsTenAtATime) {
    // The radius of 1.0 passed in is replaced at initialization, so a pedestrian spawner cannot be
    // given another agent size this way.
    auto* spawner = scene.spawnerOn<RoadSort::PedestrianSpawner>(PathAgentTestScene::row(5, 1, 8), 1.0f);
    spawner->forceInitialize();
    EXPECT_FLOAT_EQ(spawner->agentRadius, 0.25f);
    EXPECT_EQ(spawner->maxConcurrentAgents, 10);
}

// Gives car spawners a visualizer that watches them before they start, so that the start car
// already gets its visual. The pointer holds the visualizer of the latest carSpawnerOn() call
// only.
class CarSpawnerTest : public PathAgentSpawnerTest {
  protected:
    CarSpawner* carSpawnerOn(std::vector<IntVec2> cells, int seats = 4) {
        auto* spawner = scene.spawnerOn<CarSpawner>(std::move(cells));
        spawner->maxConcurrentAgentsAtInitialization = 1;
        visualizer = engine::GameObject::create("Visualizer", &scene.level->transform())
                         ->addComponent<TestAgentVisualizer>();
        visualizer->seats = seats;
        visualizer->watch(spawner);
        return spawner;
    }
    TestAgentVisualizer* visualizer = nullptr;
};

TEST_F(CarSpawnerTest, ACarOnABoardRoadRisesFromItsTunnelAndMovesAfterThreeQuartersOfASecond) {
    CarSpawner* spawner = carSpawnerOn(PathAgentTestScene::row(5, 1, 8));
    spawner->forceInitialize();
    EXPECT_FLOAT_EQ(spawner->agentRadius, CarSpawner::kCarRadius);
    scene.frames(1);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    PathAgent* car = spawner->getAgents().front();
    RoadSort::PathAgentVisual* visual = visualizer->getVisualizedAgent(car);
    ASSERT_TRUE(visual);
    EXPECT_EQ(car->state, State::Spawning);
    // Euler angles are reported from 0 to 360, so a pitch of -90 reads as 270.
    EXPECT_NEAR(car->transform().localEulerAngles().x, 270.0f, 1e-3f) << "pitched -90";
    const float road = car->transform().position().y;
    EXPECT_NEAR(visual->transform().position().y, road - 2.0f, 0.2f)
        << "starting 2 below, one frame into the rise";
    // Together with the first frame this makes 41, or 0.68 seconds: the visual has finished its
    // rise of 2 units but the car still counts as spawning. Six more make 47, just past the 45
    // frames of 0.75 seconds.
    scene.frames(40);
    EXPECT_EQ(car->state, State::Spawning);
    EXPECT_NEAR(visual->transform().position().y, road, 1e-3f) << "risen";
    scene.frames(6);
    EXPECT_EQ(car->state, State::Moving);
    EXPECT_NEAR(car->transform().localEulerAngles().x, 0.0f, 1e-2f) << "levelled out";
}

TEST_F(CarSpawnerTest, ACarOnARoadFromOffTheBoardStartsMoving) {
    // The first cell has x = -1 and lies outside the board, so there is no tunnel to rise from and
    // the Spawning phase is skipped.
    CarSpawner* spawner = carSpawnerOn({{-1, 5}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}});
    spawner->moveAgentsForwardImmediatelyAtInitialization = false;
    started(spawner);
    ASSERT_EQ(spawner->getAgents().size(), 1u);
    EXPECT_EQ(spawner->getAgents().front()->state, State::Moving);
}

TEST_F(CarSpawnerTest, EveryCarGetsAPickupInteractionBoundByItsSeats) {
    // The smaller of the pickup's capacity and the visual's free seats decides: capacity 1 with
    // four seats accepts one, capacity 100 with four seats accepts four.
    struct Case {
        int maxCapacity;
        int accepted;
    };
    for (const Case c : {Case{1, 1}, Case{100, 4}}) {
        CarSpawner* spawner = carSpawnerOn(PathAgentTestScene::row(3, 1, 8), 4);
        started(spawner);
        PathAgent* car = spawner->getAgents().front();
        auto* pickup = car->getInteraction<RoadSort::PathAgentPickupInteraction>();
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->maxCapacity, 100);
        pickup->setCapacity(c.maxCapacity);
        auto* seats = dynamic_cast<SeatedTestVisual*>(pickup->car.get());
        ASSERT_TRUE(seats);
        int accepted = 0;
        // The visual is entered as its own passenger, since only the number seated matters here.
        // The bound of ten ends the loop should canInteract() never refuse.
        for (int i = 0; i < 10 && pickup->canInteract(car); ++i) {
            seats->seated.push_back(seats);
            ++accepted;
        }
        EXPECT_EQ(accepted, c.accepted) << "max capacity " << c.maxCapacity;
        // Removed at once, because the next case puts its spawner on the same row.
        engine::destroyImmediate(&spawner->gameObject());
    }
}

TEST_F(CarSpawnerTest, APickupStopsTheCarUntilHalfASecondAfterTheLatest) {
    // Entering from off the board, the car is in the Moving state at once and can be stopped
    // without waiting out a rise.
    CarSpawner* spawner = carSpawnerOn({{-1, 5}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}});
    spawner->moveAgentsForwardImmediatelyAtInitialization = false;
    started(spawner);
    PathAgent* car = spawner->getAgents().front();
    auto* pickup = car->getInteraction<RoadSort::PathAgentPickupInteraction>();
    pickup->interact(car, 0.5f);
    const float at = car->distance;
    scene.frames(20);
    pickup->interact(car, 0.5f);
    // Forty frames, or 0.67 seconds, have passed since the first pickup but only 0.33 since the
    // second, so the car must still stand. Fifteen more make 0.58 seconds after the second, and it
    // drives again.
    scene.frames(20);
    EXPECT_EQ(car->state, State::Interacting);
    EXPECT_FLOAT_EQ(car->distance, at) << "the car stands";
    scene.frames(15);
    EXPECT_EQ(car->state, State::Moving);
}

}  // namespace
