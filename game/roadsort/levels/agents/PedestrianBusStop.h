// A bus stop at the end of a queue path: its view (sign and pole) at the queue's last cell, the pick-up
// cell beyond it where cars collect the waiting, an obstacle strip along the queue path, and, when the
// path is too short for everyone it should hold, a spawn pipe at its first cell counting those still to
// come. Its queue waits for three pedestrians per bus of its car spawn points; pedestrians themselves
// reach the pick-up cell through the road's agents, so the queue's own factory makes none.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/core/ColorType.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/RoadSortObstacle.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/roadsort/levels/agents/PathQueue.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class PedestrianBusStop;

// The sign of a bus stop and its pole.
class PedestrianBusStopView : public engine::Behaviour {
    PP_TYPE_NAMED(PedestrianBusStopView, engine::Behaviour, "RoadSort.PedestrianBusStopView")
  public:
    static void describe(engine::TypeBuilder<PedestrianBusStopView>& t) {
        t.field("pole", &PedestrianBusStopView::pole);
    }
    engine::Handle<engine::Transform> pole;
};

// The pipe pedestrians come out of, showing how many are still to come; it goes once none are left.
class SpawnPipe : public engine::Behaviour {
    PP_TYPE_NAMED(SpawnPipe, engine::Behaviour, "RoadSort.SpawnPipe")
  public:
    static constexpr float kPopSeconds = 0.75f;
    static void describe(engine::TypeBuilder<SpawnPipe>& t);

    engine::Vector3 normal;
    engine::Handle<engine::Transform> pipe;
    engine::Handle<engine::Transform> pipeHole;
    engine::Handle<engine::GameObject> textCanvas;
    engine::Handle<engine::Text> text;
    // 0 until first used.
    float originalScale = 0.0f;

    // The pipe pops, shows `remaining`, and goes inactive at 0.
    void handlePedestrianSpawned(int remaining);
};

class PedestrianBusStopQueue : public PathQueue {
    PP_TYPE_NAMED(PedestrianBusStopQueue, PathQueue, "RoadSort.PedestrianBusStopQueue")
  public:
    static constexpr int kPedestriansPerBus = 3;
    // The front object leaves the queue once it is this close to the path's end.
    static constexpr float kPickUpReach = 0.25f;

    static void describe(engine::TypeBuilder<PedestrianBusStopQueue>& t);

    Common::ColorType color = Common::ColorType::Unknown;
    engine::Handle<PedestrianBusStop> busStop;
    std::vector<engine::Handle<CarEntrancePoint>> carSpawnPoints;
    int spawnedPedestrianCount = 0;
    int targetPedestrianCount = 0;

    // Starts spawning, counts the pedestrians its buses take, and makes its "BusStop" child.
    void initialize() override;
    bool canSpawn() override;
    // Counts one more pedestrian come; makes no object.
    PathQueued* instantiateQueueObject() override;
    // The front object when it reached the path's end: taken out of the queue and returned.
    PathQueued* getNextPedestrian();
    // None: the waiting are found through the road's agents.
    PathQueued* getFirstPedestrian() const { return nullptr; }
};

class PedestrianBusStop : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(PedestrianBusStop, LevelStartAwareBehavior, "RoadSort.PedestrianBusStop")
  public:
    static inline const engine::Vector3 kPoleEuler{-90.0f, -90.0f, 0.0f};
    static constexpr float kObstaclePadding = 0.1f;
    static constexpr float kObstacleHeight = 0.02f;
    // A queue path shorter than this many units per pedestrian it should hold gets a spawn pipe.
    static constexpr float kPathPerPedestrian = 0.5f;

    static void describe(engine::TypeBuilder<PedestrianBusStop>& t);

    engine::Handle<PedestrianBusStopQueue> queue;
    engine::Handle<PedestrianPickUpCellBehavior> pickUp;
    engine::Handle<PedestrianBusStopView> view;
    Common::ColorType color = Common::ColorType::Unknown;
    engine::Handle<SpawnPipe> spawnPipe;
    engine::Handle<RoadSortObstacle> obstacle;

    void initialize() override;
    void generate() override { orientToEndOfQueue(); }
    // Places the view at the queue's last cell and the pick-up cell beyond it.
    void orientToEndOfQueue();
    // Lays the obstacle strip along the queue path and, on a short path, sets up the spawn pipe.
    void createPath();
    void handlePedestrianSpawned(PathQueued* pedestrian);
};

}  // namespace RoadSort
