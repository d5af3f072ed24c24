/*
 * Checks how objects line up along a path and how a bus stop is built at the end of such a line. A
 * queue takes its path from a provider over board cells, spawns through a factory method that may
 * yield nothing, and moves its entries forward by distance when advanced. The bus-stop queue adds
 * a target count taken from its car spawn points and creates a stop, which in turn places the
 * view, the pick-up cell, the obstacle and sometimes a counting pipe. Order matters in the set-up:
 * spawn points first, then the queue's initialization, then the stop's.
 */
#include "game/roadsort/levels/agents/PathQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/PedestrianBusStop.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathQueued;
using RoadSort::PedestrianBusStop;
using RoadSort::PedestrianBusStopQueue;

// The smallest object a queue can hold: a fixed radius that decides the spacing, and a flag that
// keeps the last value the queue passed to setMoving.
class QueuedBox : public PathQueued {
  public:
    float radius = 0.2f;
    bool moving = false;
    float getRadius() override { return radius; }
    void setMoving(bool m) override { moving = m; }
};

// A queue that makes a box whenever asked (none once `boxes` is used up).
class BoxQueue : public RoadSort::PathQueue {
  public:
    int boxes = 100;
    int asked = 0;
    PathQueued* instantiateQueueObject() override {
        // Counted before the supply is checked, so requests that get nothing count as well.
        ++asked;
        if (boxes <= 0) return nullptr;
        --boxes;
        return engine::GameObject::create("Box", &transform())->addComponent<QueuedBox>();
    }
};

// Holds the scene, the preference object and builders for queues over chosen cells. Nothing moves
// or spawns by itself in these tests; they call the steps directly.
class RoadPathQueueTest : public ::testing::Test {
  protected:
    RoadPathQueueTest() {
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    // A provider over these board cells.
    RoadSort::GridPathProvider* providerOver(std::vector<IntVec2> cells) {
        // The waypoints and the provider share one object, and the provider is linked to them
        // explicitly, so each queue has a path of its own.
        engine::GameObject* object = engine::GameObject::create("Queue Path", &scene.level->transform());
        auto* waypoints = object->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->grid = scene.grid;
        waypoints->waypoints = std::move(cells);
        auto* provider = object->addComponent<RoadSort::GridPathProvider>();
        provider->board = scene.board;
        provider->gridPathWaypoints = waypoints;
        return provider;
    }
    template <class Queue>
    Queue* queueOn(RoadSort::GridPathProvider* provider) {
        auto* queue = engine::GameObject::create("Queue", &scene.level->transform())->addComponent<Queue>();
        queue->pathProvider = provider;
        return queue;
    }
    // A bus-stop queue over `cells` whose car spawn points carry these bus counts, started.
    PedestrianBusStopQueue* busStopQueue(std::vector<IntVec2> cells, std::vector<int> busCounts) {
        // The spawn points have to be in place before forceInitialize, because the target count is
        // derived from their bus counts: {2, 1} is three buses and gives nine pedestrians.
        auto* queue = queueOn<PedestrianBusStopQueue>(providerOver(std::move(cells)));
        for (int buses : busCounts) {
            auto* point = engine::GameObject::create("Entrance", &scene.level->transform())
                              ->addComponent<RoadSort::CarEntrancePoint>();
            point->busCount = buses;
            queue->carSpawnPoints.emplace_back(point);
        }
        queue->forceInitialize();
        return queue;
    }

    PathAgentTestScene scene;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

TEST_F(RoadPathQueueTest, ObjectsQueueUpBehindTheStoppedFrontAndWaitForAGapOfBothRadii) {
    auto* queue = queueOn<BoxQueue>(providerOver(PathAgentTestScene::row(5, 1, 4)));
    queue->startOffsetDistance = 0.0f;
    queue->fetchPath();
    ASSERT_GT(queue->pathLength, 2.0f);
    queue->spawnStep();
    ASSERT_EQ(queue->queue.size(), 1u);
    EXPECT_FALSE(queue->canSpawn()) << "the first has not moved on yet";
    // The first box is now 0.5 from the start, beyond the 0.4 that two radii take up, so there is
    // room for the next.
    queue->advance(0.5f);
    EXPECT_TRUE(queue->canSpawn()) << "moved 0.5, more than twice its radius";
    queue->spawnStep();
    ASSERT_EQ(queue->queue.size(), 2u);
    // 200 steps of 0.05 offer 10 units of travel, enough for the front to reach the end and the
    // second to close up and stop.
    for (int step = 0; step < 200; ++step)
        queue->advance(0.05f);
    const auto& front = queue->queue[0];
    const auto& second = queue->queue[1];
    EXPECT_FLOAT_EQ(front.lastDistance, queue->pathLength) << "the front stops at the end";
    EXPECT_FALSE(front.didMoveLastFrame);
    EXPECT_GT(front.lastDistance - second.lastDistance, 0.4f) << "more than both radii apart";
    // Movement comes in steps of 0.05, so the second box may halt up to that much short of the 0.4
    // limit; 0.46 allows for one such step.
    EXPECT_LT(front.lastDistance - second.lastDistance, 0.46f) << "closed up to the gap";
    // Fetched now because front and second are references into the queue, which the removal below
    // changes. The box itself outlives its entry.
    auto* behind = static_cast<QueuedBox*>(second.pathQueued.get());
    EXPECT_FALSE(behind->moving);

    // The front leaves: the one behind moves on again.
    queue->remove(front.pathQueued.get());
    // A single step is enough: with the front entry gone, nothing blocks the second box and it is
    // told to move again.
    queue->advance(0.05f);
    EXPECT_TRUE(behind->moving);
}

// A factory that returns null leaves no empty entry behind, and the queue asks again on the next
// step instead of giving up.
TEST_F(RoadPathQueueTest, AFactoryThatYieldsNothingQueuesNothing) {
    auto* queue = queueOn<BoxQueue>(providerOver(PathAgentTestScene::row(5, 1, 4)));
    queue->boxes = 0;
    queue->fetchPath();
    queue->spawnStep();
    queue->spawnStep();
    EXPECT_EQ(queue->asked, 2);
    EXPECT_TRUE(queue->queue.empty());
}

TEST_F(RoadPathQueueTest, ABusStopQueueWaitsForThreePedestriansPerBusAndCountsEachSpawn) {
    PedestrianBusStopQueue* queue = busStopQueue(PathAgentTestScene::row(5, 1, 3), {2, 1});
    EXPECT_EQ(queue->targetPedestrianCount, 9);
    ASSERT_TRUE(queue->busStop);
    EXPECT_EQ(queue->busStop->gameObject().name(), "BusStop");
    // Three steps more than the target of nine, to show that the count stops there.
    for (int i = 0; i < 12; ++i)
        queue->spawnStep();
    EXPECT_EQ(queue->spawnedPedestrianCount, 9) << "no more than the target";
    // Spawns are counted although the factory returns null, so the queue's size and the spawned
    // count are independent of each other.
    EXPECT_TRUE(queue->queue.empty()) << "its factory makes no objects";
    // On an empty queue both ways of asking for a pedestrian return null.
    EXPECT_FALSE(queue->getFirstPedestrian());
    EXPECT_FALSE(queue->getNextPedestrian());
}

TEST_F(RoadPathQueueTest, TheFrontObjectNearTheEndIsTakenOutAndReturned) {
    PedestrianBusStopQueue* queue = busStopQueue(PathAgentTestScene::row(5, 1, 3), {1});
    // Gives the queue its pathLength, from which the distances below are measured.
    queue->fetchPath();
    auto* box = engine::GameObject::create("Box", &queue->transform())->addComponent<QueuedBox>();
    // The two distances lie on either side of the reach: 0.3 from the end is too far and leaves
    // the box queued, 0.2 is near enough.
    const std::pair<float, bool> cases[] = {{0.3f, false}, {0.2f, true}};
    for (const auto& [fromEnd, taken] : cases) {
        // Each case replaces the whole queue with one entry: the box, its distance along the path
        // and a false moved flag. The box can thus be used again after being taken out.
        queue->queue = {{box, queue->pathLength - fromEnd, false}};
        EXPECT_EQ(queue->getNextPedestrian(), taken ? box : nullptr) << fromEnd << " from the end";
        EXPECT_EQ(queue->queue.empty(), taken);
    }
}

// Queue paths along row 5 from x = 1; the spawn pipe and view are plain templates made here.
class BusStopTest : public RoadPathQueueTest {
  protected:
    // Registers the templates first and then points the preference object, which the base
    // constructor has made, at their paths. The templates hold just the parts the stop fills in or
    // turns.
    BusStopTest() {
        engine::Resources::registerTemplateFactory(kView, [](engine::GameObject& root) {
            auto* view = root.addComponent<RoadSort::PedestrianBusStopView>();
            view->pole = &engine::GameObject::create("Pole", &root.transform())->transform();
        });
        engine::Resources::registerTemplateFactory(kPipe, [](engine::GameObject& root) {
            auto* pipe = root.addComponent<RoadSort::SpawnPipe>();
            pipe->pipe = &engine::GameObject::create("Pipe", &root.transform())->transform();
            pipe->text = engine::GameObject::create("Count", &root.transform())->addComponent<engine::Text>();
        });
        refs->busStopView = engine::AssetRef<engine::GameObject>(kView);
        refs->spawnPipe = engine::AssetRef<engine::GameObject>(kPipe);
    }
    // The registrations go through static functions and would outlast the fixture, so they are
    // taken back here and don't leak into other tests.
    ~BusStopTest() override {
        engine::Resources::unregisterTemplateFactory(kView);
        engine::Resources::unregisterTemplateFactory(kPipe);
    }
    // The queue creates the stop while it initializes, so it has to come from busStopQueue.
    // Initializing the stop as well makes its view, pick-up and pipe available at once, without
    // running a frame.
    PedestrianBusStop* stopOf(PedestrianBusStopQueue* queue) {
        PedestrianBusStop* stop = queue->busStop.get();
        stop->forceInitialize();
        return stop;
    }
    static inline const char* const kView = "tests/roadsort/bus_stop_view";
    static inline const char* const kPipe = "tests/roadsort/spawn_pipe";
};

// The queue runs from (1, 5) to (4, 5). Its last step is (1, 0), so the pick-up cell is (5, 5),
// where no one queues.
TEST_F(BusStopTest, TheStopStandsAtTheQueuesEndWithThePickUpCellBeyondIt) {
    PedestrianBusStop* stop = stopOf(busStopQueue(PathAgentTestScene::row(5, 1, 4), {1}));
    ASSERT_TRUE(stop->view && stop->pickUp);
    EXPECT_EQ(stop->pickUp->cell, (IntVec2{5, 5})) << "one cell on past the last waypoint";
    EXPECT_EQ(stop->pickUp->board.get(), scene.board);
    const engine::Vector3 end = scene.centre({4, 5});
    EXPECT_NEAR((stop->view->transform().position() - end).magnitude(), 0.0f, 1e-4f);
    const engine::Vector3 pole = stop->view->pole->eulerAngles();
    // The expected turn also passes through a quaternion, so both sides come out in the same form
    // of Euler angles; comparing with the raw -90, -90, 0 could fail for an equal rotation.
    const engine::Vector3 expected = engine::Quaternion::euler(-90, -90, 0).eulerAngles();
    EXPECT_NEAR((pole - expected).magnitude(), 0.0f, 1e-2f);
    ASSERT_TRUE(stop->obstacle);
    EXPECT_EQ(stop->obstacle->gameObject().name(), "Obstacle");
    EXPECT_FLOAT_EQ(stop->obstacle->padding, 0.1f);
    EXPECT_FLOAT_EQ(stop->obstacle->height, 0.02f);
    const RoadSort::GridPathProvider* strip = stop->obstacle->pathProvider.get();
    ASSERT_TRUE(strip);
    // The obstacle covers the cells of the queue itself, (1, 5) to (4, 5), without the pick-up
    // cell beyond them.
    EXPECT_EQ(*strip->waypoints(), PathAgentTestScene::row(5, 1, 4)) << "along the queue path";
    EXPECT_TRUE(strip->expandToEdges);
    EXPECT_FALSE(strip->roundCorners);
}

// A pipe stands in for pedestrians who don't fit on the path, so it depends on both the path's
// length and the number expected.
TEST_F(BusStopTest, AShortQueuePathGetsACountingPipeAtItsStart) {
    struct Case {
        const char* name;
        std::vector<IntVec2> cells;
        int buses;
        bool pipe;
        float startOffset;
    };
    // One bus means three pedestrians, who fit on four cells. Three buses mean nine, too many for
    // three cells, so a pipe appears. A single cell gets no pipe even for nine, but a start offset
    // of 0.85.
    const Case cases[] = {
        {"long enough for its three", PathAgentTestScene::row(5, 1, 4), 1, false, 0.0f},
        {"short for nine", PathAgentTestScene::row(5, 1, 3), 3, true, 0.0f},
        {"a single cell", {{2, 5}}, 3, false, 0.85f},
    };
    for (const Case& c : cases) {
        PedestrianBusStopQueue* queue = busStopQueue(c.cells, {c.buses});
        PedestrianBusStop* stop = stopOf(queue);
        EXPECT_EQ(bool(stop->spawnPipe), c.pipe) << c.name;
        EXPECT_FLOAT_EQ(queue->startOffsetDistance, c.startOffset) << c.name;
        if (!stop->spawnPipe) continue;
        RoadSort::SpawnPipe* pipe = stop->spawnPipe.get();
        EXPECT_NEAR((pipe->transform().position() - scene.centre(c.cells[0])).magnitude(), 0.0f, 1e-4f);
        // From (1, 5) to (2, 5) the direction is (1, 0) on the board, which is x in the world, so
        // the pipe opens along the queue.
        EXPECT_NEAR((pipe->normal - engine::Vector3{1, 0, 0}).magnitude(), 0.0f, 1e-4f)
            << "facing the second";
        // The label shows those still to come: of nine, eight spawns leave 1. The ninth leaves 0
        // and hides the pipe.
        for (int i = 0; i < 8; ++i)
            queue->spawnStep();
        EXPECT_EQ(pipe->text->text, "1");
        EXPECT_TRUE(pipe->gameObject().activeSelf());
        queue->spawnStep();
        EXPECT_EQ(pipe->text->text, "0");
        EXPECT_FALSE(pipe->gameObject().activeSelf()) << "gone once none are left";
    }
}

// The game's own view and pipe, as the registry names them by default.
class BuiltInBusStopTest : public RoadPathQueueTest {
  protected:
    // The base constructor has already made the preference object and its default paths are left
    // as they are, so the stop builds from the registered visuals.
    BuiltInBusStopTest() { RoadSort::AgentVisualTemplates::registerFactories(); }
};

TEST_F(BuiltInBusStopTest, ThePoleStandsUprightAndThePipeCountsDownOnItsLabel) {
    PedestrianBusStopQueue* queue = busStopQueue(PathAgentTestScene::row(5, 1, 3), {3});
    PedestrianBusStop* stop = queue->busStop.get();
    stop->forceInitialize();
    ASSERT_TRUE(stop->view && stop->view->pole);
    // Checks the direction and not the angles: what counts is that the pole's long axis, its z,
    // ends up pointing along the world's y.
    EXPECT_NEAR((stop->view->pole->forward() - engine::Vector3{0, 1, 0}).magnitude(), 0.0f, 1e-3f)
        << "the pole is made along its z, which the stop's turn points up";
    EXPECT_TRUE(stop->view->pole->gameObject().getComponent<engine::MeshRenderer>());
    ASSERT_TRUE(stop->spawnPipe) << "nine pedestrians on a short path";
    RoadSort::SpawnPipe* pipe = stop->spawnPipe.get();
    ASSERT_TRUE(pipe->pipe && pipe->text && pipe->textCanvas);
    EXPECT_TRUE(pipe->text->getComponentInParent<engine::Canvas>()) << "the count is drawn on its canvas";
    // Three buses give nine pedestrians. The first spawn leaves 8 on the label, and the eight that
    // follow use up the rest and switch the pipe off.
    queue->spawnStep();
    EXPECT_EQ(pipe->text->text, "8");
    for (int i = 0; i < 8; ++i)
        queue->spawnStep();
    EXPECT_FALSE(pipe->gameObject().activeSelf());
}

}  // namespace
