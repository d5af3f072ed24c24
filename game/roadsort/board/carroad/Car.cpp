/*
 * Drives a bus along its road one physics step at a time and handles its seats, crashes and
 * removal. fixedUpdate calls step, which settles the damped speed, tests for a blocker and the
 * board edge, advances currentDistance and lets orientToCurrentDistance place the body and report
 * the new grid cell. The same method moves the bus from the entrance road to the exit road and
 * destroys it at the end. Driving needs a path from refreshPath, normally through
 * orientToPathOrigin, and a size found in awake. Crashes enter through onCollisionEnter and end in
 * shrinkAway.
 */
#include "game/roadsort/board/carroad/Car.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/GameLayers.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"
#include "game/roadsort/board/carroad/CarExitPoint.h"
#include "game/roadsort/board/carroad/RoadCarSpawner.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

namespace {

// Physics steps needed to go from standing to full speed: at speed 1 each step adds 1 / 20 = 0.05.
constexpr float kDampingSteps = 20.0f;
constexpr float kCrashLift = 100.0f;
constexpr float kCrashPush = 10.0f;
constexpr float kCrashTorque = 100.0f;
constexpr float kShrinkSeconds = 0.5f;
// Share of the remaining turn taken per physics step: a heading 90 degrees off is about 67 off
// after one step and about 51 after two.
constexpr float kRotationFollow = 0.25f;

// The tolerance grows with the values, about 1e-5 for a path length of 10. The tiny floor keeps it
// above zero, so that two zeros still compare as equal under the strict test.
bool approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

engine::Vector3 absolute(engine::Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Car* findCarOf(const engine::GameObject* object) {
    return object ? object->getComponentInParent<Car>(true) : nullptr;
}

// An authored seatCount is replaced in awake when the level finds seats on the body.
void Car::describe(engine::TypeBuilder<Car>& t) {
    t.field("speed", &Car::speed).field("seatCount", &Car::seatCount);
}

void Car::awake() {
    creationTimestamp = engine::Time::time();
    level = dynamic_cast<BoardLevel*>(TransformExtensionsPR::findLevelParent(&transform()));
    // The body's size is that of the first box collider's transform (its own size takes no part).
    if (const auto* box = gameObject().getComponentInChildren<engine::BoxCollider>(true)) {
        const engine::Transform& t = box->transform();
        // Rotating the half extents can turn components negative, hence absolute. A scale of
        // (1,1,2) turned 90 degrees about y has half extents of magnitude (1,0.5,0.5), giving a
        // size of (2,1,1).
        size = absolute(t.rotation() * (t.lossyScale() * 0.5f)) * 2.0f;
        hasSize_ = true;
    }
    rb = getComponent<engine::Rigidbody>();
    if (const BoardLevel* l = level.get()) {
        const std::vector<engine::Transform*> found = l->carSeatsOf(gameObject());
        seats.assign(found.begin(), found.end());
        // A bus without a body keeps its authored seat count.
        if (!found.empty()) seatCount = int(found.size());
    }
    boardLayer = int(game::GameLayers::mask(game::GameLayers::kBoard));
}

void Car::onDestroy() {
    if (RoadCarSpawner* s = spawner.get()) s->removeCar(this);
}

// The path is copied, so a road rebuilt later is not seen until this runs again. On the entrance
// road currentDistance is kept; on the exit road it is measured anew, because distances on the two
// roads have different origins.
bool Car::refreshPath() {
    const CarEntrancePoint* entrance = entrancePoint.get();
    const CarExitPoint* exit = entrance ? entrance->exit.get() : nullptr;
    const RoadSortRoad* road =
        isOnExitPath ? (exit ? exit->getRoad() : nullptr) : (entrance ? entrance->getRoad() : nullptr);
    engine::PathCreator* creator = road ? road->bezierPath.get() : nullptr;
    if (!creator || !creator->hasPath()) {
        if (!warnedNoRoad_) {
            warnedNoRoad_ = true;
            engine::Log::error(isOnExitPath ? "Car: the exit road is not built; the bus stops"
                                            : "Car: the entrance road is not built; the bus stops",
                               this);
        }
        return false;
    }
    bezierPath = creator;
    path = creator->path();
    if (isOnExitPath) currentDistance = path->getClosestDistanceAlongPath(transform().position());
    pathLength = path->length();
    return true;
}

void Car::orientToPathOrigin() {
    if (!refreshPath()) {
        stop();
        return;
    }
    orientToCurrentDistance();
    refreshCurrentGridCell();
}

void Car::orientToCurrentDistance() {
    if (!path) return;
    // The end of the entrance road leads straight on: the flag is set first so that refreshPath
    // picks the exit road, and the pose below is then taken from that road in the same step. If
    // the exit road is missing, the bus stops where it is.
    if (currentDistance >= pathLength || approximately(currentDistance, pathLength)) {
        if (isOnExitPath) {
            destroySelf();
            return;
        }
        isOnExitPath = true;
        if (!refreshPath()) {
            stop();
            return;
        }
    }
    const engine::VertexPath::Pose pose = path->getPoseAtDistance(
        std::clamp(currentDistance, 0.0f, pathLength), engine::EndOfPathInstruction::Stop);
    engine::Transform& t = transform();
    // The height comes from the bus, not from the road, so the bus stays at the level it was
    // placed on.
    const engine::Vector3 target{pose.point.x, t.position().y, pose.point.z};
    const engine::Quaternion rotation = pose.rotation * engine::Quaternion::euler(0.0f, 0.0f, 90.0f);
    engine::Rigidbody* body = rb.get();
    // The first placement jumps both transform and body to the road. Later steps go through the
    // body's move calls, so that physics sees a motion and not a teleport.
    if (!didInitializeOrientation || !body) {
        t.setPositionAndRotation(target, rotation);
        if (body) {
            body->setPosition(target);
            body->setRotation(rotation);
        }
        didInitializeOrientation = true;
    } else {
        body->movePosition(target);
        body->moveRotation(engine::Quaternion::lerp(body->rotation(), rotation, kRotationFollow));
    }
    refreshCurrentGridCell();
}

void Car::refreshCurrentGridCell() {
    const CarEntrancePoint* entrance = entrancePoint.get();
    const RoadSortBoard* b = entrance ? entrance->board.get() : nullptr;
    const RoadSortGrid* grid = b ? b->grid.get() : nullptr;
    if (!grid) return;
    const IntVec2 cell = grid->getCellCoord(transform().position());
    // Cells are told on change only, not on each step. The initial value of -10000 lies far off
    // the grid, so the first real cell counts as a change.
    if (cell == currentGridCell) return;
    currentGridCell = cell;
    if (const Jam::Cell* c = grid->getCell(cell)) c->handlePlaced(this, cell);
}

bool Car::isBoardUnder(engine::Vector3 worldPosition) const {
    if (!didInitializeOrientation) return false;
    if (currentDistance > pathLength - kBoardUnderEndDistance) return true;
    const CarEntrancePoint* entrance = entrancePoint.get();
    const RoadSortBoard* b = entrance ? entrance->board.get() : nullptr;
    if (!b || !b->grid) return false;
    const IntVec2 cell = b->grid->getCellCoord(worldPosition);
    if (!b->isWithinBounds(cell.x, cell.y)) return false;
    const std::vector<IntVec2>& ramp = entrance->entranceRampCells;
    // The last ramp cell is left out and counts as board: on a ramp of three cells the first two
    // are off the board. Writing i + 1 on the left keeps an empty ramp from wrapping the unsigned
    // size.
    for (size_t i = 0; i + 1 < ramp.size(); ++i)
        if (ramp[i] == cell) return false;
    return true;
}

void Car::handleExited(CarExitPoint* exit) {
    (void)exit;
    // One bus may report its exit more than once, but the entrance must count it once.
    if (didReachExit) return;
    didReachExit = true;
    if (CarEntrancePoint* entrance = entrancePoint.get()) entrance->handleCarExited(this);
}

void Car::equipPedestrian(PathAgentVisual* pedestrian) {
    if (!pedestrian) return;
    const size_t i = seatedPedestrians.size();
    pedestrian->sitDown();
    seatedPedestrians.emplace_back(pedestrian);
    engine::Transform* seat = nullptr;
    // The index is the number seated before this one: with three seats, a fourth pedestrian has
    // index 3 and shares seat 2. seatCount is not tested here, so canEquipPedestrian is left to
    // the caller.
    if (!seats.empty()) seat = seats[std::min(i, seats.size() - 1)].get();
    engine::Transform& t = pedestrian->transform();
    t.setParent(seat ? seat : &transform(), false);
    t.setLocalPosition({});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale({1.0f, 1.0f, 1.0f});
    --seatCount;
}

// The spawner's order is asked first; the ray is the fallback. With size.z 2 it starts 1.1 ahead
// of the bus's position and reaches to 2.1. Only a bus of the same entrance blocks: one from
// another entrance is not waited for, which is what lets the two collide.
Car* Car::findBlocker() const {
    if (const RoadCarSpawner* s = spawner.get())
        if (Car* ahead = s->getCarInFront(this)) return ahead;
    const engine::Transform& t = transform();
    const engine::Vector3 forward = t.forward();
    const engine::Vector3 origin = t.position() + forward * (size.z * 0.5f + kBlockerRayGap) +
                                   engine::Vector3{0.0f, size.y * 0.5f, 0.0f};
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, forward, hit, kBlockerRayLength, ~0)) return nullptr;
    Car* other = findCarOf(hit.gameObject());
    if (other && other != this && other->entrancePoint.get() == entrancePoint.get()) return other;
    return nullptr;
}

void Car::step(float deltaTime) {
    if (!hasSize_) {
        if (!warnedNoCollider_) {
            warnedNoCollider_ = true;
            engine::Log::error("Car: the bus has no box collider; it stops", this);
        }
        return;
    }
    const float k = speed / kDampingSteps;
    if (moving) {
        if (dampedSpeed < speed) dampedSpeed = std::min(dampedSpeed + k, speed);
    } else if (dampedSpeed > 0.0f) {
        dampedSpeed -= k;
        if (dampedSpeed < 0.0f) {
            dampedSpeed = 0.0f;
            return;
        }
    }
    // A bus held by a blocker or at the board edge keeps its dampedSpeed, so it moves off again
    // without a new run-up.
    if (dampedSpeed <= 0.0f || !path || currentDistance >= pathLength) return;
    if (findBlocker()) return;
    // Until the board is allowed, the edge is tested on each step and holds the bus. Once it is
    // allowed and the board has been reached, the test is skipped, so later off-board cells do not
    // matter.
    if ((!allowMovingOntoTheBoard || !didReachBoard) && isBoardUnder(transform().position())) {
        didReachBoard = true;
        if (!allowMovingOntoTheBoard) return;
    }
    currentDistance += dampedSpeed * deltaTime;
    orientToCurrentDistance();
}

void Car::fixedUpdate() {
    step(engine::Time::deltaTime());
}

bool Car::didCrashWithSomeoneOtherThan(const Car* car) const {
    return crashed && otherCrashedCar.get() != car;
}

// The age tested is this bus's own. If A has already crashed into B, B may still crash into A, but
// a third bus touching A is refused.
bool Car::canCrash(const Car* other) const {
    return other && !crashed && other->entrancePoint.get() != entrancePoint.get() &&
           engine::Time::time() - creationTimestamp >= kCrashAge &&
           !other->didCrashWithSomeoneOtherThan(this);
}

// Changes this bus only; the other one crashes through its own collision callback.
void Car::crash(Car* other) {
    if (!canCrash(other)) return;
    otherCrashedCar = other;
    crashed = true;
    moving = false;
    if (engine::Rigidbody* body = rb.get()) {
        body->addForce(engine::Vector3{0.0f, 1.0f, 0.0f} * kCrashLift);
        body->addForce(RandomUtils::getRandomVector3() * kCrashPush);
        body->addTorque(RandomUtils::getRandomVector3() * kCrashTorque);
    }
    BoardLevel* l = level.get();
    if (const engine::GameObject* effect = l ? l->carExplosionTemplate() : nullptr) {
        engine::GameObject* made = PrefabUtils::instantiatePrefab(*effect, &l->transform());
        made->transform().setPositionAndRotation(transform().position() + engine::Vector3{1.0f, 1.0f, 1.0f},
                                                 engine::Quaternion::identity());
    }
    startTask(shrinkAway());
    if (l) l->finishLevelWithFailureAfterDelay(kFailureDelay);
}

// Waits 1 to 4 seconds, then shrinks for half a second; the object must outlive the tween, so
// destruction comes after the second wait.
engine::Task Car::shrinkAway() {
    co_await engine::waitSeconds(1.0f + RandomUtils::getRange(0.0f, 3.0f));
    engine::tween::scale(&transform(), 0.0f, kShrinkSeconds).setEase(engine::Ease::OutBack);
    co_await engine::waitSeconds(kShrinkSeconds);
    destroySelf();
}

void Car::destroySelf() {
    // The road's end and shrinkAway can both ask for destruction; the flag lets the first one
    // through. The spawner is told at once, without waiting for onDestroy.
    if (destroyed) return;
    destroyed = true;
    if (RoadCarSpawner* s = spawner.get()) s->removeCar(this);
    PrefabUtils::destroy(&gameObject());
}

void Car::onCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.get();
    if (Car* car = other ? findCarOf(&other->gameObject()) : nullptr) crash(car);
}

void CarBoostTrigger::onTriggerEnter(engine::Collider& other) {
    Car* c = findCarOf(&other.gameObject());
    if (!c) return;
    car = c;
    // The speed is read from a bus only while none is stored, so entering again during a boost
    // does not multiply an already raised speed.
    if (std::fabs(originalCarSpeed) < 1e-6f) originalCarSpeed = c->speed;
    c->speed = originalCarSpeed * kBoost;
}

void CarBoostTrigger::fixedUpdate() {
    Car* c = car.get();
    if (!c) return;
    // From an original speed of 1 the boost gives 3, then 2.97, 2.94 and so on; the 110th step
    // falls below 1, restores exactly 1 and releases the bus.
    c->speed *= kDecay;
    if (c->speed < originalCarSpeed) {
        c->speed = originalCarSpeed;
        car = nullptr;
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::Car)
PP_TYPE_IMPL(RoadSort::CarBoostTrigger)
