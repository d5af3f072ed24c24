// A car of the traffic puzzle: it drives straight along its parent's forward axis (the spawn point's) at
// `speed` world units a second, scaled by the parent's scale, crashes when it hits another traffic car
// and removes itself once it has been on screen and left it. A car that never came on screen stays.
//
// A crash needs both parties sound: this car has not crashed, it is at least kMinCrashAge seconds of game
// time old, and the other car has not already crashed into a third one. Any two cars can crash. A crash
// throws the car (up, a random push and a random spin), shows the registry's explosion beside it under
// the level, and shrinks the car away after a random wait. Crashes never end the level.
#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"

class TrafficLevel;

namespace Traffic {

class Car : public LevelStartAwareBehavior, public engine::CollisionListener {
    PP_TYPE_NAMED(Car, LevelStartAwareBehavior, "Traffic.Car")
  public:
    static constexpr float kMinCrashAge = 2.0f;
    static constexpr float kUpForce = 100.0f;
    static constexpr float kRandomForce = 10.0f;
    static constexpr float kRandomTorque = 100.0f;
    static constexpr float kShrinkDelay = 1.0f;
    static constexpr float kShrinkDelayRandom = 3.0f;
    static constexpr float kShrinkSeconds = 0.5f;
    static inline const engine::Vector3 kExplosionOffset{1.0f, 1.0f, 1.0f};
    // An authored speed is taken within +-kMaxSpeed; one that is not a number drives nowhere.
    static constexpr float kMaxSpeed = 1000.0f;

    float speed = 0.0f;
    bool destroyed = false;
    bool didAppearOnScreen = false;
    engine::Handle<engine::Rigidbody> rb;
    bool crashed = false;
    engine::Handle<Car> otherCrashedCar;
    engine::Handle<TrafficLevel> level;
    float creationTimestamp = 0.0f;

    static void describe(engine::TypeBuilder<Car>& t);

    void initialize() override;
    // One physics step of dt seconds: drives unless crashed, then applies the screen rule.
    void drive(float dt);
    bool canCrash(const Car& otherCar) const;
    bool didCrashWithSomeoneOtherThan(const Car& car) const;
    void crash(Car& otherCar);
    // Once: marks the car destroyed and destroys its object.
    void destroySelf();

    void onCollisionEnter(const engine::Collision& collision) override;

  protected:
    void awake() override;
    void fixedUpdate() override;
};

}  // namespace Traffic
