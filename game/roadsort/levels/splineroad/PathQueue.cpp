/*
 * Drives a line of objects along a path, adding them at the start and removing them at the end.
 * After one frame, the coroutine begun by initialize fetches the path, lets update tick, and then
 * tries a spawn at each interval. Spawning and ticking share queue, ordered from the object
 * furthest ahead to the newest; lastDistance holds an object's progress, and its pose is derived
 * from that. Removal waits a frame, so the list does not change under tick's loop. Subclasses
 * decide what is spawned and may extend what removal does.
 */
#include "game/roadsort/levels/splineroad/PathQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace SplineRoad {

namespace {
constexpr float kTurnShare = 0.25f;

// Within max(1e-6 x the larger magnitude, 8 x the smallest positive float) of each other.
bool nearlyEqual(float a, float b) {
    // At 100 the tolerance is 0.0001, so 99.99995 matches and 99.99 does not. The tiny absolute
    // term is needed at zero, where 0 < 0 would call two zeros different.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}
}  // namespace

void PathQueued::orient(engine::Vector3 position, engine::Quaternion rotation) {
    engine::Transform& t = transform();
    t.setRotation(engine::Quaternion::lerp(t.rotation(), rotation, kTurnShare));
    t.setPosition(position);
}

void PathQueue::describe(engine::TypeBuilder<PathQueue>& t) {
    t.field("pathProvider", &PathQueue::pathProvider)
        .field("pathOrigin", &PathQueue::pathOrigin)
        .field("pathLength", &PathQueue::pathLength)
        .field("startOffsetDistance", &PathQueue::startOffsetDistance)
        .field("speed", &PathQueue::speed)
        .field("pathDirty", &PathQueue::pathDirty)
        .operation("refreshPath", &PathQueue::refreshPath);
}

void PathQueue::initialize() {
    startTask(doSpawn());
}

engine::Task PathQueue::doSpawn() {
    co_await engine::nextFrame();
    fetchPath();
    ticking_ = true;
    // This ends spawning instead of pausing it: once a check finds the queue disabled or inactive,
    // the loop is over until initialize starts a new one.
    while (enabled() && gameObject().activeInHierarchy()) {
        spawnCar();
        co_await engine::waitSeconds(kSpawnInterval);
    }
}

void PathQueue::fetchPath() {
    // Cleared first, so a provider that is gone or has no path leaves an empty path of length 0,
    // not the old one.
    path.reset();
    pathLength = 0.0f;
    if (PathProvider* provider = pathProvider.get()) path = provider->getVertexPath();
    if (!path) return;
    pathLength = path->length();
    pathOrigin = path->getPointAtDistance(startOffsetDistance, engine::EndOfPathInstruction::Loop);
}

void PathQueue::checkPathDirty() {
    // Without a path yet (its road not drawn), every step asks again.
    if (!pathDirty && path) return;
    pathDirty = false;
    fetchPath();
}

bool PathQueue::canSpawn() {
    if (queue.empty()) return true;
    const PathQueuedWrapper& last = queue.back();
    PathQueued* obj = last.pathQueued.get();
    const float radius = obj ? obj->getRadius() : 0.0f;
    // The newest object must have moved clear of the start; the comparison is strict, so one still
    // at the start blocks spawning even with radius 0.
    return last.lastDistance - startOffsetDistance > kSpawnGapInRadii * radius;
}

void PathQueue::spawnCar() {
    checkPathDirty();
    if (!path || !canSpawn()) return;
    PathQueued* obj = instantiateQueueObject();
    if (!obj) return;
    obj->spawner = this;
    orientToDistance(*obj, startOffsetDistance);
    queue.push_back({obj, startOffsetDistance, true, false});
}

void PathQueue::orientToDistance(PathQueued& obj, float currentDistance) {
    // At or past the end the object keeps its last pose, so the step that reaches pathLength
    // advances lastDistance only.
    if (!path || nearlyEqual(currentDistance, pathLength) || currentDistance > pathLength) return;
    const engine::VertexPath::Pose pose =
        path->getPoseAtDistance(currentDistance, engine::EndOfPathInstruction::Stop);
    // The object keeps its own height; only x and z follow the path. The quarter roll is the
    // right-hand factor, so it turns about the path pose's own z axis.
    const engine::Vector3 position{pose.point.x, obj.transform().position().y, pose.point.z};
    obj.orient(position, pose.rotation * engine::Quaternion::euler(0.0f, 0.0f, 90.0f));
}

void PathQueue::remove(const PathQueued* pathQueued) {
    // An object not in the line changes nothing; null matches entries whose object is already
    // destroyed.
    std::erase_if(queue,
                  [pathQueued](const PathQueuedWrapper& w) { return w.pathQueued.get() == pathQueued; });
}

void PathQueue::removePathQueued(PathQueued* pathQueued) {
    remove(pathQueued);
}

engine::Vector3 PathQueue::getQueuedPosition(const engine::Component& obj) const {
    return path ? path->getClosestPointOnPath(obj.transform().position()) : obj.transform().position();
}

float PathQueue::getQueuedDistance(const engine::Component& obj) const {
    // Measured from where the object stands, so it can differ from the lastDistance that tick
    // works with.
    return path ? path->getClosestDistanceAlongPath(obj.transform().position()) : 0.0f;
}

void PathQueue::update() {
    if (ticking_) tick(engine::Time::deltaTime());
}

void PathQueue::startRemoval(PathQueued* obj) {
    startTask(doRemove(engine::Handle<PathQueued>(obj)));
}

engine::Task PathQueue::doRemove(engine::Handle<PathQueued> obj) {
    co_await engine::nextFrame();
    PathQueued* queued = obj.get();
    // During the frame's wait the object may have been destroyed or have left the line. Without
    // this check, a car that crashed meanwhile would be destroyed by CarQueue::removePathQueued
    // before it could shrink away.
    const bool held = queued && std::any_of(queue.begin(), queue.end(), [queued](const PathQueuedWrapper& w) {
                          return w.pathQueued.get() == queued;
                      });
    if (held) removePathQueued(queued);
}

void PathQueue::tick(float dt) {
    checkPathDirty();
    // Objects destroyed by others (or gone with their scene) leave the line first.
    std::erase_if(queue, [](const PathQueuedWrapper& w) { return !w.pathQueued; });
    if (!path) return;
    // The finite test comes first because clamp would pass NaN through; a negative speed or dt
    // gives a step of 0, so nothing runs backwards.
    const float step =
        (std::isfinite(speed) ? std::clamp(speed, 0.0f, kMaxSpeed) : 0.0f) * std::max(dt, 0.0f);
    PathQueuedWrapper* prev = nullptr;
    for (PathQueuedWrapper& w : queue) {
        PathQueued* obj = w.pathQueued.get();
        // prev's flag was already updated in this tick while w's is from the last one, so a
        // waiting object is looked at again as soon as the one ahead moves. The front has no prev
        // and is never skipped.
        if (prev && !prev->didMoveLastFrame && !w.didMoveLastFrame) {
            prev = &w;
            continue;
        }
        float r = obj->getRadius();
        const float next = std::min(w.lastDistance + step, pathLength);
        float gap = 0.0f;
        if (prev) {
            if (PathQueued* ahead = prev->pathQueued.get()) r += ahead->getRadius();
            // The gap is taken from where the object would be after the step. With radii of 1, one
            // ahead at 10 and this one at 7.9, a step of 0.2 leaves 1.9, not above 2, so it waits;
            // a step of 0.05 leaves 2.05 and it moves.
            gap = prev->lastDistance - next;
        }
        const bool atEnd = nearlyEqual(w.lastDistance, pathLength);
        if (!atEnd && (!prev || gap > r) && w.lastDistance < pathLength) {
            orientToDistance(*obj, next);
            w.lastDistance = next;
            w.didMoveLastFrame = true;
            obj->setMoving(true);
        } else {
            w.didMoveLastFrame = false;
            obj->setMoving(false);
            // The second test catches a path that got shorter: an object at 70 on a path now 60
            // long is removed too. The removing flag keeps later ticks from starting a second
            // removal during the wait.
            if ((atEnd || w.lastDistance >= pathLength) && !w.removing) {
                w.removing = true;
                startRemoval(obj);
            }
        }
        prev = &w;
    }
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::PathProvider)
PP_TYPE_IMPL(SplineRoad::PathQueued)
PP_TYPE_IMPL(SplineRoad::PathQueue)
