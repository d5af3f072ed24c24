// One car or pedestrian driving along the curve of a drawn road. Its spawner gives it the board, its
// radius, the road's end padding, its road group and the road's vertex path; every frame it advances at its
// speed unless another agent, the board or screen edge or the road's end holds it back. It registers on the
// grid cells it covers, so that other agents, swallowers, pick-up rules and coins find it, and tells its
// listeners each time it moved.
//
// Blocking: an agent may not move closer to an operational agent (another agent that is Spawning, Moving
// or Interacting) registered on the cell under it or under its front when their radii overlap; moving away
// is always allowed. An agent overlapped from the front backs up; one overlapped at the very end of its
// road is terminated. Only Moving agents advance, hold cells and notify.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/grid/CellComponent.h"
#include "game/roadsort/board/PathAgentFollowable.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/IntVec2.h"

namespace engine {
class PathCreator;
}

namespace RoadSort {

class DrawablePathGroup;
class PathAgentInteraction;

class PathAgent : public LevelStartAwareBehavior, public Jam::CellComponent, public PathAgentFollowable {
    PP_TYPE_NAMED(PathAgent, LevelStartAwareBehavior, "RoadSort.PathAgent")
  public:
    enum class State { Spawning = 0, Moving = 1, Swallowing = 2, Terminated = 3, Interacting = 4 };

    using PathAgentMovedListener = engine::Event<PathAgent* /*agent*/, bool /*didOccupyNewCells*/>;

    static constexpr float kBlockedDampedSpeed = 0.05f;
    static constexpr float kGoalCompleteSpeedFactor = 1.35f;
    static constexpr float kOffScreenSpeedFactor = 2.0f;
    // Share of a step an agent overlapped from the front backs up.
    static constexpr float kBackUpFactor = 0.9f;
    static constexpr float kDestroyDelayAfterTermination = 1.0f;
    // Degrees per second of a smooth turn.
    static constexpr float kSmoothTurnSpeed = 400.0f;

    static void describe(engine::TypeBuilder<PathAgent>& t);

    engine::Handle<RoadSortBoard> board;
    bool speedDamping = true;
    float dampedSpeed = 0.0f;
    float speed = 1.5f;
    float radius = 0.5f;
    float speedMultiplier = 1.0f;
    float startOffsetDistance = 0.85f;
    float prevDistance = 0.0f;
    float distance = 0.0f;
    bool didMoveLastFrame = false;
    std::optional<engine::VertexPath> path;
    float pathLength = 0.0f;
    // Grid coordinates.
    std::vector<IntVec2> occupiedCells;
    bool allowMovingOnBoard = true;
    bool allowMovingOffScreen = true;
    bool allowMovingOffScreenWhenPathConnected = true;
    bool moving = false;
    bool facingBackwards = false;
    bool moveBackwards = false;
    bool didInitializeOrientation = false;
    PathAgentMovedListener pathAgentMovedListeners;
    State state = State::Spawning;
    float pathPadding = 0.0f;
    std::vector<std::shared_ptr<PathAgentInteraction>> interactions;
    engine::TaskHandle interactionTimer;
    engine::Handle<engine::GameObject> focusOnObject;
    bool smoothOrientation = false;
    engine::Vector3 prevPosition;
    engine::Handle<PathAgent> prevAgent;
    engine::Handle<PathAgent> nextAgent;
    bool lookAtNextAgent = false;
    engine::Handle<DrawablePathGroup> group;
    bool isPathGoalComplete = false;
    bool canCollectCoins = true;
    bool moveFasterWhenOffScreen = false;
    float horizontalPathOffset = 0.0f;
    bool removeWhenPathShrinksBelowRadius = true;

    void initialize() override { dampedSpeed = speed; }

    // One movement step of dt seconds.
    void tick(float dt);
    void forceMove() { tick(0.1f); }

    // `owner` is the path component the vertex path came from; the agent terminates once it is destroyed.
    // Without one the path is taken as always there.
    void setPath(const engine::VertexPath& p, const engine::PathCreator* owner = nullptr);
    void setPathWithDistance(const engine::VertexPath& p, float newDistance,
                             const engine::PathCreator* owner = nullptr);
    void setDistance(float value);
    void orientToDistance(float currentDistance);
    void handleMoved();

    bool canMove(engine::Vector3 oldPosition, engine::Vector3 newPosition, float nextDistance);
    // Operational agents registered on the cells under both points, in registration order; empty when none.
    std::vector<PathAgent*> getAgentsInSight(engine::Vector3 fromPosition, engine::Vector3 toPosition) const;
    bool isAgentOverlappingPoint(engine::Vector3 point, float otherRadius) const;
    bool isAgentMovingInDirection(engine::Vector3 direction, engine::Vector3 newPosition) const;
    static bool areNormalsFacingSameWay(engine::Vector3 normal1, engine::Vector3 normal2, float threshold) {
        return engine::Vector3::dot(normal1, normal2) >= threshold;
    }

    void setState(State newState);
    void spawn() { setState(State::Spawning); }
    void swallow() { setState(State::Swallowing); }
    void terminate() { setState(State::Terminated); }
    void terminateAfterDelay(float delay);
    void moveAfterDelay(float delay);
    // Stands as Interacting for `duration` seconds, then Moving; a running timer restarts.
    void interactForDuration(float duration);

    void registerInteraction(std::shared_ptr<PathAgentInteraction> interaction) {
        interactions.push_back(std::move(interaction));
    }
    template <class T>
    T* getInteraction(T* fallback = nullptr) const {
        for (const auto& interaction : interactions)
            if (auto* found = dynamic_cast<T*>(interaction.get())) return found;
        return fallback;
    }

    // Registers on grid cell (x, y) and collects the coin lying there.
    void registerCellComponent(int x, int y);
    void tryCollectCoin(int x, int y);
    void unregisterCell();
    // Own cell, then the back cell and the front cell where they differ; grid coordinates.
    std::vector<IntVec2> getOccupiedTiles() const;
    bool isPastCell(IntVec2 cell) const;
    bool isAtTheEndOfPath() const;
    bool isBlockedByScreen() const;
    bool isOffBoard() const;
    PathAgent* getLeadingAgent();
    std::vector<PathAgent*>& getAllAgentsAhead(std::vector<PathAgent*>& outList) const;
    std::vector<PathAgent*> getAllAgentsAhead() const {
        std::vector<PathAgent*> list;
        return getAllAgentsAhead(list), list;
    }

    void setFocusedOnObject(engine::GameObject* obj) { focusOnObject = obj; }
    void setAllowMovingOnBoard(bool b) { allowMovingOnBoard = b; }
    void handlePathGoalCompleted(bool completed) { isPathGoalComplete = completed; }
    virtual void setMoving(bool isMoving, bool backwards) {
        moving = isMoving;
        facingBackwards = backwards;
    }

    State getState() const { return state; }
    bool isSwallowed() const { return state == State::Swallowing; }
    bool isTerminated() const { return state == State::Terminated; }
    bool isMoving() const { return moving; }
    bool isFacingBackwards() const { return facingBackwards; }
    bool isMovingBackwards() const { return moveBackwards; }
    const std::vector<IntVec2>& getOccupiedCells() const { return occupiedCells; }
    // Spawning, Moving or Interacting.
    bool isOperational() const {
        return state == State::Spawning || state == State::Moving || state == State::Interacting;
    }

    engine::Transform* getFollowableTransform() override { return &transform(); }
    float getLastDistanceDelta() const override { return distance - prevDistance; }
    float getRadius() const override { return radius; }
    const engine::VertexPath* getPath() const override { return path ? &*path : nullptr; }

    void handlePlaced(Jam::CellPlaceable*, IntVec2) override {}
    bool canPlace(Jam::CellPlaceable*, IntVec2) override { return true; }

  protected:
    void update() override;
    void onDestroy() override;

  private:
    // The cells getOccupiedTiles lists, without a list of their own.
    struct Tiles {
        std::array<IntVec2, 3> cells;
        int count = 0;
    };
    Tiles coveredTiles() const;
    // What one step would otherwise look up several times: the grid's cell mapping and the path point one
    // radius ahead of where the step goes (the board check, the sight of other agents and the covered
    // cells all use it). Filled only while a step runs.
    struct StepLookups {
        bool active = false;
        const RoadSortGrid* grid = nullptr;
        bool hasGrid = false;
        Jam::Grid::CellCoordMapper cells;
        bool hasFront = false;
        float frontDistance = 0.0f;
        engine::Vector3 frontPoint;
        IntVec2 frontCell;
        // The cell of the agent's own place as the last step left it, which the next step starts from.
        bool hasOwn = false;
        engine::Vector3 ownPosition;
        Jam::Grid::CellCoordMapper ownCells;
        IntVec2 ownCell;
    };
    // cellUnder for the agent's own place, remembered from step to step.
    IntVec2 ownCellAt(engine::Vector3 position) const;
    // The path point at d (the path's own height), from the step's lookups when they hold it.
    engine::Vector3 pathPointAt(float d) const;
    // The cell under the path point at d, the search starting from the cursor's edge.
    IntVec2 cellAtDistance(float d, engine::VertexPath::Cursor& cursor) const;
    // Whether an operational agent on either cell stands in the way of moving from oldPosition to
    // newPosition.
    bool isBlockedOnCells(IntVec2 first, IntVec2 second, engine::Vector3 oldPosition,
                          engine::Vector3 newPosition) const;
    // orientToDistance with the path point at d (at the agent's height) already taken.
    // With pathRotation the path's turn at d is already taken too.
    void placeAt(float d, engine::Vector3 pathPoint, const engine::Quaternion* pathRotation = nullptr);
    // setPositionAndRotation, leaving the turn alone when it would come out the same.
    void writePose(engine::Transform& t, engine::Vector3 point, engine::Quaternion rotation);
    // Path point at a distance, clamped to the ends, at the agent's own height.
    engine::Vector3 pointAt(float d) const;
    engine::Vector3 pointAt(float d, float height) const;
    bool pathStillExists() const;
    IntVec2 cellUnder(engine::Vector3 position) const;
    void unregisterFrom(const std::vector<IntVec2>& cells);
    engine::Task doSetStateAfterDelay(float delay, State next, bool direct);

    mutable StepLookups step_;
    // The last turn writePose wrote, with the parent's turn and the local turn it gave.
    struct WrittenTurn {
        bool valid = false;
        bool hadParent = false;
        engine::Quaternion turn;
        engine::Quaternion parentTurn;
        engine::Quaternion localTurn;
    };
    WrittenTurn writtenTurn_;
    // Where the searches for the agent's place and for its front and back points ended last.
    engine::VertexPath::Cursor poseCursor_;
    mutable engine::VertexPath::Cursor frontCursor_;
    mutable engine::VertexPath::Cursor backCursor_;
    bool hasPathOwner_ = false;
    engine::Handle<engine::Object> pathOwner_;
};

}  // namespace RoadSort

PP_ENUM(RoadSort::PathAgent::State, {RoadSort::PathAgent::State::Spawning, "Spawning"},
        {RoadSort::PathAgent::State::Moving, "Moving"},
        {RoadSort::PathAgent::State::Swallowing, "Swallowing"},
        {RoadSort::PathAgent::State::Terminated, "Terminated"},
        {RoadSort::PathAgent::State::Interacting, "Interacting"})
