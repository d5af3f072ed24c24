/*
 * Moves a car in each physics step until it crashes or is destroyed, and handles both ways it can
 * go. Leaving the screen destroys it directly from drive(), while a collision leads through
 * crash() to a shrinking tween whose callback destroys it. The crashed and destroyed flags steer
 * this: either one stops the driving, and each lets its event happen once.
 */
#include "game/grid/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/grid/traffic/TrafficLevel.h"
#include "game/grid/traffic/TrafficPrefRefs.h"
#include "game/ui/UIUtils.h"

using engine::Vector3;

namespace Traffic {

namespace {
Vector3 randomVector() {
    return {engine::Rand::range(-1.0f, 1.0f), engine::Rand::range(-1.0f, 1.0f),
            engine::Rand::range(-1.0f, 1.0f)};
}
// Uniform in [0, max): 24 random bits below one.
float uniformBelow(float max) {
    // A float holds every integer up to 2^24 exactly, so no draw rounds up to max. A draw of 1 <<
    // 23 with a max of 3 gives 1.5.
    return float(engine::Rand::range(0, 1 << 24)) * 0x1.0p-24f * max;
}
}  // namespace

void Car::describe(engine::TypeBuilder<Car>& t) {
    t.field("speed", &Car::speed)
        .field("destroyed", &Car::destroyed)
        .field("didAppearOnScreen", &Car::didAppearOnScreen)
        .field("rb", &Car::rb)
        .field("crashed", &Car::crashed)
        .field("otherCrashedCar", &Car::otherCrashedCar)
        .field("level", &Car::level)
        .field("creationTimestamp", &Car::creationTimestamp);
}

void Car::awake() {
    // Stamped on waking, so the minimum crash age counts from the car's creation and not from
    // initialize().
    creationTimestamp = engine::Time::time();
}

void Car::initialize() {
    level = getComponentInParent<TrafficLevel>();
    rb = getComponentInParent<engine::Rigidbody>();
}

void Car::fixedUpdate() {
    drive(engine::Time::fixedDeltaTime());
}

void Car::drive(float dt) {
    if (crashed || destroyed) return;
    engine::Transform& own = transform();
    // The finite test comes first because clamping does not remove a NaN.
    const float bounded = std::isfinite(speed) ? std::clamp(speed, -kMaxSpeed, kMaxSpeed) : 0.0f;
    const Vector3 local{0.0f, 0.0f, bounded * dt};
    // The car's own rotation plays no part. At speed 3 and dt 0.02 the step is 0.06 along the
    // parent's z axis, so a parent turned by a yaw of 90 sends the car along +x.
    const Vector3 step = own.parent() ? own.parent()->transformVector(local) : local;
    if (engine::Rigidbody* body = rb.get())
        body->movePosition(body->position() + step);
    else
        own.setPosition(own.position() + step);

    const bool onScreen = UIUtils::isOnScreen(own.position());
    // The flag lets a car start off screen and drive in: only a car that has been seen is removed
    // for being out of view.
    if (onScreen)
        didAppearOnScreen = true;
    else if (didAppearOnScreen)
        destroySelf();
}

bool Car::didCrashWithSomeoneOtherThan(const Car& car) const {
    // False when the crash was with `car` itself, so the second car of a pair can still crash
    // after the first has been marked.
    return crashed && otherCrashedCar.get() != &car;
}

bool Car::canCrash(const Car& otherCar) const {
    // Only this car's age counts: a car 3 s old that hits one 1 s old crashes, while the younger
    // one drives on.
    return !crashed && engine::Time::time() - creationTimestamp >= kMinCrashAge &&
           !otherCar.didCrashWithSomeoneOtherThan(*this);
}

void Car::crash(Car& otherCar) {
    // The identity test covers a contact with a collider that belongs to this same car.
    if (&otherCar == this || !canCrash(otherCar) || crashed) return;
    otherCrashedCar = &otherCar;
    // From here drive() returns early, so the forces below are not overridden by further steps.
    crashed = true;
    if (engine::Rigidbody* body = rb.get()) {
        body->addForce(Vector3::up() * kUpForce);
        body->addForce(randomVector() * kRandomForce);
        body->addTorque(randomVector() * kRandomTorque);
    }

    TrafficPrefRefs* refs = TrafficPrefRefs::getInstance();
    if (engine::GameObject* effect = refs ? refs->carExplisionEffect.get() : nullptr) {
        // Parented to the level and not to the car, so the effect neither shrinks nor disappears
        // with it.
        engine::Transform* parent = level ? &level->transform() : nullptr;
        engine::instantiate(*effect, transform().position() + kExplosionOffset,
                            engine::Quaternion::identity(), parent);
    }

    // The callback runs 1.5 to just under 4.5 s later, when the car may already be gone, so it
    // holds a handle and checks it instead of keeping a raw pointer.
    engine::Handle<Car> self(this);
    engine::Tweens::sequence()
        .appendInterval(kShrinkDelay + uniformBelow(kShrinkDelayRandom))
        .append(engine::tween::scale(&transform(), 0.0f, kShrinkSeconds).setEase(engine::Ease::OutBack))
        .appendCallback([self] {
            if (Car* car = self.get()) car->destroySelf();
        });
}

void Car::destroySelf() {
    if (destroyed) return;
    destroyed = true;
    engine::destroy(gameObject());
}

void Car::onCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.get();
    if (!other) return;
    // crash() marks only this car; the other one crashes through its own collision call.
    if (Car* otherCar = other->getComponentInParent<Car>()) crash(*otherCar);
}

}  // namespace Traffic

PP_TYPE_IMPL(Traffic::Car)
