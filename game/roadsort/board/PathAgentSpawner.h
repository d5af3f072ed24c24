// Owns the agents of one road: turns the road's cells into a Bézier curve and its vertex path, spawns agents
// onto it at level start and whenever there is room, keeps them chained (who is ahead of whom), moves them
// onto the new curve whenever the player redraws the road, and hands an agent that reached the end (or,
// driving backwards, the start) to its swallower.
//
// Start-up: one frame after level start the curve is built, the start agents are spawned and packed toward
// the road's end before the first frame is drawn, and the monitor begins: every frame it drops ended agents
// and spawns a new one (at once or after a delay) while the road has room and its entrance is clear.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/random/float_range.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/PathAgentSwallower.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace engine {
class PathCreator;
}

namespace RoadSort {

class PathAgentSpawner : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(PathAgentSpawner, LevelStartAwareBehavior, "RoadSort.PathAgentSpawner")
  public:
    using PathAgentSpawnListener = engine::Event<PathAgent*>;

    // A road shorter than this (world units) delays the spawn after a swallow by the difference.
    static constexpr float kShortRoadLength = 7.0f;
    static constexpr float kSwallowTolerance = 0.01f;
    static constexpr float kSpawnGrowDuration = 0.5f;
    static constexpr int kMaxPackingPasses = 1000;
    static constexpr float kPackingStep = 0.1f;
    // One-cell roads run from the cell's centre this far along world x.
    static constexpr float kSingleCellRoadLength = 0.2f;

    static void describe(engine::TypeBuilder<PathAgentSpawner>& t);

    engine::Handle<RoadSortBoard> board;
    engine::Handle<BoardLevel> level;
    PathAgentSpawnListener spawnListeners;
    engine::Handle<engine::PathCreator> bezierPath;
    std::optional<engine::VertexPath> path;
    std::vector<engine::Handle<PathAgent>> agents;
    // Grid coordinates, start first.
    std::vector<IntVec2> cells;
    engine::Vector2 pivot;
    engine::Handle<DrawablePathGroup> group;
    float agentRadius = 0.25f;
    engine::Handle<PathAgentSwallower> swallower;
    engine::Handle<PathAgentSwallower> backwardSwallower;
    float pathPadding = 0.5f;
    engine::Handle<PathAgentVisualizer> agentVisualizer;
    int maxAgents = 0;
    int maxConcurrentAgents = 1;
    int maxConcurrentAgentsAtInitialization = 10;
    bool moveAgentsForwardImmediatelyAtInitialization = true;
    int agentsPendingSpawning = 0;
    int totalSpawnedAgents = 0;
    PathAgent::PathAgentMovedListener pathAgentMovedListeners;
    engine::FloatRange spawnDelayWhenMaxAgentsSpawned;
    engine::FloatRange horizontalPathOffset;
    bool moreCurvedPath = false;
    bool allowSpawningOffScreen = false;
    bool allowMovingOffScreenWhenPathConnected = true;
    engine::Handle<PathAgentGoal> pathGoal;
    bool allowDelaySpawning = false;
    float minSpawnDelay = 0.0f;
    float maxSpawnDelay = 5.0f;

    void initialize() override;

    // Follows the group's road from now on.
    void monitorPath(DrawablePathGroup* watched);
    void handlePathStateChanged();
    bool shouldAvoidMovingAgents(const std::vector<PathWithPivot>& paths) const;
    // Rebuilds the curve and moves every agent onto it.
    void setPaths(std::vector<IntVec2> newCells, engine::Vector2 newPivot);
    void recreateBezierPath();
    // How many agents of agentRadius fit on the road, at most `limit`.
    int capacity(int limit) const;

    virtual PathAgent* spawnAgent();
    virtual void handleAgentSpawned(PathAgent* agent);
    void initializeSpawnedAgent(PathAgent* agent);
    // Takes over an agent handed on from another road.
    void forwardAgent(PathAgent* agent);
    void addAgent(PathAgent* agent);
    void removeAgent(PathAgent* agent);
    void refreshAgentChain();
    void handlePathAgentMoved(PathAgent* agent, bool didOccupyNewCells);
    void handlePathGoalComplete(bool completed);
    void monitorAgents();

    PathAgent* getClosestAgent(engine::Vector3 worldPosition) const;
    PathAgent* getEarliestAgent() const;
    PathAgent* getFurthestPedestrian() const;
    const std::vector<IntVec2>& getCells() const { return cells; }
    std::vector<PathAgent*> getAgents() const;
    bool hasAgent(const PathAgent* agent) const;

    void generate() override { spawnAgent(); }

  protected:
    void onDestroy() override;
    // The curve's points for the current cells; fewer than two when there is nothing to build.
    std::vector<engine::Vector3> curvePoints() const;
    bool isGroupConnected() const;

  private:
    engine::Task doSetUp();
    engine::Task doMonitorAgents();
    engine::Task doSpawnAfterDelay(float delay);
    // Called each frame by the monitor.
    void monitorStep();

    std::vector<std::pair<engine::Handle<PathAgent>, engine::Connection>> movedConnections_;
    engine::Connection groupConnection_;
    // What the current curve was built from, so an unchanged road keeps it.
    std::vector<engine::Vector3> curveBuiltFrom_;
    uint64_t curveTransformVersion_ = 0;
    uint32_t curveBezierVersion_ = 0;
};

class CarSpawner : public PathAgentSpawner {
    PP_TYPE_NAMED(CarSpawner, PathAgentSpawner, "RoadSort.CarSpawner")
  public:
    static constexpr float kCarRadius = 0.95f;
    static constexpr float kTunnelDepth = 2.0f;
    static constexpr float kRiseDuration = 0.5f;
    static constexpr float kTurnBackDuration = 0.25f;
    static constexpr float kMoveAfterSpawnDelay = 0.75f;
    static constexpr int kPickupCapacity = 100;

    void initialize() override;
    void handleAgentSpawned(PathAgent* agent) override;
};

class PedestrianSpawner : public PathAgentSpawner {
    PP_TYPE_NAMED(PedestrianSpawner, PathAgentSpawner, "RoadSort.PedestrianSpawner")
  public:
    static constexpr float kPedestrianRadius = 0.25f;
    static constexpr int kMaxConcurrentPedestrians = 10;

    void initialize() override {
        agentRadius = kPedestrianRadius;
        maxConcurrentAgents = kMaxConcurrentPedestrians;
        PathAgentSpawner::initialize();
    }
};

// The level's agent hub; it has no behaviour of its own.
class PathAgentManager : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PathAgentManager, LevelStartAwareBehavior, "RoadSort.PathAgentManager")
  public:
    void initialize() override {}
};

}  // namespace RoadSort
