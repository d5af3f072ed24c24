// Sends one entrance's buses: every kSpawnInterval it places the level's bus template on the entrance
// road, a total cell size from the road's start, once the spot is clear of every queued bus by the bus's
// length plus 1, until the entrance has spawned its busCount. It keeps its buses in spawn order, tells a
// bus whether the one ahead is too close, and lets the waiting buses onto the board when the simulation
// begins. Spawning waits for the entrance road and ends when the spawner is stopped (a failed level) or
// disabled, logging "end".
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class Car;
class CarEntrancePoint;

class RoadCarSpawner : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(RoadCarSpawner, engine::Behaviour, "RoadSort.RoadCarSpawner")
  public:
    static void describe(engine::TypeBuilder<RoadCarSpawner>& t) { (void)t; }

    static constexpr float kSpawnInterval = 0.5f;

    engine::Handle<CarEntrancePoint> entrancePoint;
    // Spawn order: the first is the bus furthest ahead.
    std::vector<engine::Handle<Car>> carQueue;
    std::vector<engine::Handle<Car>> simulatedCars;
    engine::Vector3 carSize;
    engine::Vector3 pathOrigin;
    bool stopped = false;
    float originPathDistance = 0.0f;

    // The bus made, none when the spot is taken, the count reached or nothing can be made.
    Car* spawnCar();
    bool canSpawnCar();
    // The bus just ahead of `car` when it is closer along the road than the bus length plus 1.
    Car* getCarInFront(const Car* car) const;
    void beginSimulation();
    void generate() override { spawnCar(); }
    // The live queued buses, in spawn order.
    std::vector<Car*> getCars() const;
    void removeCar(const Car* car);
    void stop() { stopped = true; }

  protected:
    void start() override;

  private:
    engine::Task spawnLoop();
    bool measureCarSize();
    bool warnedNoTemplate_ = false;
};

}  // namespace RoadSort
