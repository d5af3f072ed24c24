// A bus of the car-road mechanic: a physics body that drives a copy of its entrance road's vertex path at
// a damped speed, waits behind the bus in front of it and at the board edge until the simulation starts,
// switches to the exit road at the entrance road's end and is destroyed at the exit road's end. Each cell
// it enters hears of it (entrance ramp, exit, bus stops, stop signs). Touching a bus of another entrance
// when both are at least kCrashAge old crashes it: it is thrown about, explodes, shrinks away and the level
// fails kFailureDelay later.
//
// A bus without a box collider in its object, or whose road is not built, logs once and stands.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/grid/CellComponent.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class BoardLevel;
class CarEntrancePoint;
class CarExitPoint;
class PathAgentVisual;
class RoadCarSpawner;

class Car : public engine::Behaviour,
            public Jam::CellPlaceable,
            public Generatable,
            public engine::CollisionListener {
    PP_TYPE_NAMED(Car, engine::Behaviour, "RoadSort.Car")
  public:
    enum class State { Stopped = 0, Moving = 1 };

    static void describe(engine::TypeBuilder<Car>& t);

    // Buses younger than this do not crash.
    static constexpr float kCrashAge = 2.0f;
    static constexpr float kFailureDelay = 1.5f;
    // The ray that finds the bus in front: its length, and its start ahead of the bus's nose.
    static constexpr float kBlockerRayLength = 1.0f;
    static constexpr float kBlockerRayGap = 0.1f;
    // Within this distance of the road's end the board always counts as under the bus.
    static constexpr float kBoardUnderEndDistance = 1.25f;

    engine::Vector3 size;
    engine::Handle<CarEntrancePoint> entrancePoint;
    float speed = 1.0f;
    float dampedSpeed = 0.0f;
    engine::Handle<engine::PathCreator> bezierPath;
    std::optional<engine::VertexPath> path;
    float currentDistance = 0.0f;
    float pathLength = 0.0f;
    bool moving = false;
    bool allowMoving = true;
    State state = State::Stopped;
    bool allowMovingOntoTheBoard = false;
    int boardLayer = 0;
    engine::Handle<engine::Rigidbody> rb;
    bool crashed = false;
    engine::Handle<Car> otherCrashedCar;
    engine::Handle<BoardLevel> level;
    bool destroyed = false;
    float creationTimestamp = 0.0f;
    bool didReachBoard = false;
    bool didReachExit = false;
    engine::Handle<RoadCarSpawner> spawner;
    IntVec2 currentGridCell{-10000, -10000};
    int seatCount = 3;
    std::vector<engine::Handle<PathAgentVisual>> seatedPedestrians;
    bool didInitializeOrientation = false;
    // The seats of the bus's body, in seat order.
    std::vector<engine::Handle<engine::Transform>> seats;
    bool isOnExitPath = false;

    void stop() {
        moving = false;
        allowMoving = false;
    }
    void moveAlongRoad() {
        if (allowMoving) moving = true;
    }
    void generate() override { moveAlongRoad(); }
    float getDistanceOnPath() const { return currentDistance; }
    // Adopts the road to drive: the entrance road, or the exit road once on it (continuing at the point
    // closest to the bus). False, logged once, when that road is not built.
    bool refreshPath();
    void orientToPathOrigin();
    void orientToCurrentDistance();
    void refreshCurrentGridCell();
    bool isBoardUnder(engine::Vector3 worldPosition) const;
    // The first call counts the bus out at its entrance.
    void handleExited(CarExitPoint* exit);
    bool canEquipPedestrian() const { return seatCount > 0; }
    // Seats the pedestrian on the next seat (the last one once they run out).
    void equipPedestrian(PathAgentVisual* pedestrian);
    bool canCrash(const Car* other) const;
    bool didCrashWithSomeoneOtherThan(const Car* car) const;
    void crash(Car* other);
    void destroySelf();
    // One physics step of driving; public so that a step can be driven on its own.
    void step(float deltaTime);

    void onCollisionEnter(const engine::Collision& collision) override;

  protected:
    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    Car* findBlocker() const;
    engine::Task shrinkAway();
    bool warnedNoCollider_ = false;
    bool warnedNoRoad_ = false;
    bool hasSize_ = false;
};

// Nearest bus on the object or above it.
Car* findCarOf(const engine::GameObject* object);

// A trigger that speeds up a passing bus threefold; the boost decays by 1 % a physics step down to the
// first boosted bus's speed. A second bus entering takes the trigger over, the first keeps its speed.
class CarBoostTrigger : public engine::Behaviour, public engine::CollisionListener {
    PP_TYPE_NAMED(CarBoostTrigger, engine::Behaviour, "RoadSort.CarBoostTrigger")
  public:
    static void describe(engine::TypeBuilder<CarBoostTrigger>& t) { (void)t; }

    static constexpr float kBoost = 3.0f;
    static constexpr float kDecay = 0.99f;

    float originalCarSpeed = 0.0f;
    engine::Handle<Car> car;

    void onTriggerEnter(engine::Collider& other) override;

  protected:
    void fixedUpdate() override;
};

}  // namespace RoadSort

PP_ENUM(RoadSort::Car::State, {RoadSort::Car::State::Stopped, "Stopped"},
        {RoadSort::Car::State::Moving, "Moving"})
