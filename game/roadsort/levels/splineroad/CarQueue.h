// The car queue of one spline road and its cars. The queue spawns the registry's car template in its
// road's colour; a car that reaches the road's end is removed and destroyed.
//
// A spline car is a physics body driven by its queue. It crashes into a car of another colour when it is at
// least kMinCrashAge seconds of game time old, has not crashed yet and the other car has not crashed into a
// third one: it leaves its queue (the car behind moves up), is thrown up with a random push and spin, and
// shrinks away after a random wait. No explosion shows and the level goes on.
#pragma once

#include <optional>

#include "engine/math/vector3.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/splineroad/PathQueue.h"

namespace SplineRoad {

class SplinePath;
class SplineRoadLevel;
class Car;

// The vertex path of a spline path's drawn road; none (logged once) while it has no road.
class SplinePathProvider : public PathProvider {
    PP_TYPE_NAMED(SplinePathProvider, PathProvider, "SplineRoad.SplinePathProvider")
  public:
    engine::Handle<SplinePath> path;

    static void describe(engine::TypeBuilder<SplinePathProvider>& t);
    std::optional<engine::VertexPath> getVertexPath() override;

  private:
    bool reportedMissingRoad_ = false;
};

class CarQueue : public PathQueue {
    PP_TYPE_NAMED(CarQueue, PathQueue, "SplineRoad.CarQueue")
  public:
    Common::ColorType color = Common::ColorType::Unknown;

    static void describe(engine::TypeBuilder<CarQueue>& t);

    // The registry's car under this queue in its colour; none (logged once) without a registry or car.
    PathQueued* instantiateQueueObject() override;
    // Out of the queue, then destroyed.
    void removePathQueued(PathQueued* pathQueued) override;
    Car* getFirstPedestrian() const;

  private:
    bool reportedMissingCar_ = false;
};

class Car : public PathQueued, public engine::CollisionListener {
    PP_TYPE_NAMED(Car, PathQueued, "SplineRoad.Car")
  public:
    static constexpr float kRadius = 1.0f;
    static constexpr float kMinCrashAge = 2.0f;
    static constexpr float kUpForce = 100.0f;
    static constexpr float kRandomForce = 10.0f;
    static constexpr float kRandomTorque = 100.0f;
    static constexpr float kShrinkDelay = 0.5f;
    static constexpr float kShrinkDelayRandom = 2.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    bool moving = false;
    Common::ColorType color = Common::ColorType::Unknown;
    engine::Handle<RoadSort::CarBody> view;
    engine::Handle<engine::Rigidbody> rb;
    engine::Vector3 positionOffset;
    bool didInitializeOrientation = false;
    bool crashed = false;
    engine::Handle<Car> otherCrashedCar;
    float creationTimestamp = 0.0f;
    bool destroyed = false;
    engine::Handle<CarQueue> carQueue;
    engine::Handle<SplineRoadLevel> level;

    static void describe(engine::TypeBuilder<Car>& t);

    float getRadius() override { return kRadius; }
    void setMoving(bool b) override { moving = b; }
    // The first time the car takes the pose as it stands; later its body turns a quarter of the way and
    // moves to position + positionOffset.
    void orient(engine::Vector3 position, engine::Quaternion rotation) override;

    bool canCrash(const Car& otherCar) const;
    bool didCrashWithSomeoneOtherThan(const Car& car) const;
    void crash(Car& otherCar);
    void destroySelf();

    void onCollisionEnter(const engine::Collision& collision) override;

  protected:
    void awake() override;
    void start() override;
};

}  // namespace SplineRoad
