/*
 * Feeds a road's queue with coloured cars and plays out their collisions. CarQueue fills in the
 * base queue's hooks for making and removing objects, and gives each car a handle back to itself.
 * A collision callback leads a car through canCrash to crash, which takes it out of the queue,
 * leaves its body to the physics and ends in destroySelf after a tween. Each car changes only its
 * own state in a crash, but reads the other's crashed and otherCrashedCar to decide.
 */
#include "game/roadsort/levels/splineroad/CarQueue.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/roadsort/levels/splineroad/SplinePath.h"
#include "game/roadsort/levels/splineroad/SplineRoad.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"

using engine::Vector3;

namespace SplineRoad {

namespace {
// A share per orient call, not per second: for small angles, about 0.75^4 = 0.32 of a turn is left
// after four calls.
constexpr float kTurnShare = 0.25f;

Vector3 randomVector() {
    return {engine::Rand::range(-1.0f, 1.0f), engine::Rand::range(-1.0f, 1.0f),
            engine::Rand::range(-1.0f, 1.0f)};
}
// Uniform in [0, max): 24 random bits below one.
float uniformBelow(float max) {
    // A float holds any 24-bit integer exactly, so the largest draw stays below one instead of
    // rounding up to it.
    return float(engine::Rand::range(0, 1 << 24)) * 0x1.0p-24f * max;
}
}  // namespace

void SplinePathProvider::describe(engine::TypeBuilder<SplinePathProvider>& t) {
    t.field("path", &SplinePathProvider::path);
}

std::optional<engine::VertexPath> SplinePathProvider::getVertexPath() {
    SplinePath* splinePath = path.get();
    SplineRoadDrawer* drawer = splinePath ? splinePath->drawer.get() : nullptr;
    Road* road = drawer ? drawer->getRoad() : nullptr;
    engine::PathCreator* bezier = road ? road->bezierPath.get() : nullptr;
    if (!bezier || !bezier->hasPath()) {
        // PathQueue asks again at every step while it has no path, so without this flag the error
        // would be logged each time.
        if (!reportedMissingRoad_)
            engine::Log::error("SplineRoad.SplinePathProvider: the spline path has no road to drive yet",
                               this);
        reportedMissingRoad_ = true;
        return std::nullopt;
    }
    return bezier->path();
}

void CarQueue::describe(engine::TypeBuilder<CarQueue>& t) {
    t.field("color", &CarQueue::color);
}

PathQueued* CarQueue::instantiateQueueObject() {
    SplineRoadPrefRefs* refs = SplineRoadPrefRefs::getInstance();
    engine::GameObject* original = refs ? refs->car.get() : nullptr;
    engine::GameObject* copy = original ? engine::instantiate(*original, &transform()) : nullptr;
    Car* car = copy ? copy->getComponent<Car>() : nullptr;
    if (!car) {
        // The queue retries at its spawn interval, so a copy without a Car must go or failed
        // copies would pile up.
        if (copy) engine::destroyImmediate(copy);
        if (!reportedMissingCar_)
            engine::Log::error(
                "SplineRoad.CarQueue: no car template with a SplineRoad.Car (SplineRoadPrefRefs.car)", this);
        reportedMissingCar_ = true;
        return nullptr;
    }
    // start paints the body from this value, so it has to be set before start runs.
    car->color = color;
    car->carQueue = this;
    return car;
}

// Car::crash calls remove instead of this method, because a crashed car must outlive its place in
// the queue to fly and shrink.
void CarQueue::removePathQueued(PathQueued* pathQueued) {
    PathQueue::removePathQueued(pathQueued);
    if (pathQueued) engine::destroy(pathQueued->gameObject());
}

Car* CarQueue::getFirstPedestrian() const {
    const PathQueuedWrapper* first = getNext();
    return first ? dynamic_cast<Car*>(first->pathQueued.get()) : nullptr;
}

void Car::describe(engine::TypeBuilder<Car>& t) {
    t.field("moving", &Car::moving)
        .field("color", &Car::color)
        .field("view", &Car::view)
        .field("rb", &Car::rb)
        .field("positionOffset", &Car::positionOffset)
        .field("didInitializeOrientation", &Car::didInitializeOrientation)
        .field("crashed", &Car::crashed)
        .field("otherCrashedCar", &Car::otherCrashedCar)
        .field("creationTimestamp", &Car::creationTimestamp)
        .field("destroyed", &Car::destroyed)
        .field("carQueue", &Car::carQueue)
        .field("level", &Car::level);
}

void Car::awake() {
    creationTimestamp = engine::Time::time();
    rb = gameObject().getComponent<engine::Rigidbody>();
    level = getComponentInParent<SplineRoadLevel>();
}

void Car::start() {
    if (!view) view = gameObject().getComponentInChildren<RoadSort::CarBody>();
    if (RoadSort::CarBody* body = view.get()) body->setColor(color);
}

void Car::orient(Vector3 position, engine::Quaternion rotation) {
    engine::Transform& t = transform();
    // The first call comes from spawnCar, so a new car appears already aligned with the road
    // instead of swinging round from the template's rotation.
    if (!didInitializeOrientation) {
        t.setRotation(rotation);
        t.setPosition(position);
        didInitializeOrientation = true;
        return;
    }
    const engine::Quaternion turned = engine::Quaternion::lerp(t.rotation(), rotation, kTurnShare);
    if (engine::Rigidbody* body = rb.get()) {
        body->moveRotation(turned);
        body->movePosition(position + positionOffset);
    } else {
        t.setRotation(turned);
        t.setPosition(position + positionOffset);
    }
}

// Also true once the partner it crashed with has been destroyed, as the handle then gives null.
bool Car::didCrashWithSomeoneOtherThan(const Car& car) const {
    return crashed && otherCrashedCar.get() != &car;
}

// Only this car's age counts. When A and B of different colours collide, both old enough, A
// crashes first and records B; B may still crash, because A's partner is B. A third car C touching
// A is refused, because A's partner is not C.
bool Car::canCrash(const Car& otherCar) const {
    return !crashed && otherCar.color != color && engine::Time::time() - creationTimestamp >= kMinCrashAge &&
           !otherCar.didCrashWithSomeoneOtherThan(*this);
}

void Car::crash(Car& otherCar) {
    if (&otherCar == this || !canCrash(otherCar)) return;
    crashed = true;
    moving = false;
    // Once out of the queue, the car is no longer posed by tick, which would work against the
    // forces below. Nor does tick call setMoving any more, hence the reset of moving above.
    if (CarQueue* queue = carQueue.get()) queue->remove(this);
    otherCrashedCar = &otherCar;
    if (engine::Rigidbody* body = rb.get()) {
        body->addForce(Vector3::up() * kUpForce);
        // The random part reaches 10 on each axis, so the total upward force lies between 90 and
        // 110.
        body->addForce(randomVector() * kRandomForce);
        body->addTorque(randomVector() * kRandomTorque);
    }
    // The tween can outlast the car, so the callback holds a handle and not this. The wait is 0.5
    // s to just under 2.5 s and the shrink 0.5 s, so the car goes 1 to 3 s after the crash.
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
    // The collider may sit on a child of the car, so the parents are searched too; a hit on
    // anything without a Car is ignored.
    if (Car* otherCar = other->getComponentInParent<Car>()) crash(*otherCar);
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::SplinePathProvider)
PP_TYPE_IMPL(SplineRoad::CarQueue)
PP_TYPE_IMPL(SplineRoad::Car)
