/*
 * Moves a line of objects by their distance along a path. A task fetches the path and then tries a
 * spawn at each interval, while update() advances the line once fetchPath() has set started_. The
 * queue is kept front first: spawns go to the back and advance() walks from the front, so each
 * object is measured against the place its leader has already taken in the same pass.
 */
#include "game/roadsort/levels/agents/PathQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace RoadSort {

namespace {

// The tolerance grows with the values: 0.00001 up to 1, but 0.002 around 200.
bool approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace

void PathQueue::describe(engine::TypeBuilder<PathQueue>& t) {
    t.field("pathProvider", &PathQueue::pathProvider)
        .field("startOffsetDistance", &PathQueue::startOffsetDistance)
        .field("speed", &PathQueue::speed);
}

void PathQueue::initialize() {
    startTask(doSpawn());
}

void PathQueue::fetchPath() {
    // Set even without a provider. The path length is then 0, so an object at the default offset
    // of 0.85 counts as past the end and stays put.
    started_ = true;
    path.reset();
    pathLength = 0.0f;
    GridPathProvider* provider = pathProvider.get();
    if (!provider) return;
    path = provider->getVertexPath();
    pathLength = path->length();
    pathOrigin = path->getPointAtDistance(startOffsetDistance, engine::EndOfPathInstruction::Loop);
}

engine::Task PathQueue::doSpawn() {
    co_await engine::nextFrame();
    fetchPath();
    while (isActiveAndEnabled()) {
        spawnStep();
        co_await engine::waitSeconds(kSpawnInterval);
    }
}

bool PathQueue::canSpawn() {
    if (queue.empty()) return true;
    const PathQueuedWrapper& last = queue.back();
    PathQueued* obj = last.pathQueued.get();
    const float radius = obj ? obj->getRadius() : 0.0f;
    // With a radius of 0.3 and the offset at 0.85, the last object must be beyond 1.45.
    return last.lastDistance - startOffsetDistance > 2.0f * radius;
}

void PathQueue::spawnStep() {
    if (!canSpawn()) return;
    PathQueued* obj = instantiateQueueObject();
    if (!obj) return;
    obj->spawner = this;
    orientToDistance(*obj, startOffsetDistance);
    // Marked as moved so that advance() tests it at least once, even behind a leader that stands
    // still.
    queue.push_back({obj, startOffsetDistance, true});
}

void PathQueue::remove(const PathQueued* pathQueued) {
    // A null argument removes the entries whose handle is empty.
    std::erase_if(queue,
                  [pathQueued](const PathQueuedWrapper& w) { return w.pathQueued.get() == pathQueued; });
}

engine::Vector3 PathQueue::getQueuedPosition(const engine::Component& obj) const {
    if (!path) return obj.transform().position();
    return path->getPointAtDistance(getQueuedDistance(obj), engine::EndOfPathInstruction::Stop);
}

float PathQueue::getQueuedDistance(const engine::Component& obj) const {
    return path ? path->getClosestDistanceAlongPath(obj.transform().position()) : 0.0f;
}

void PathQueue::orientToDistance(PathQueued& obj, float distance) {
    if (!path || approximately(distance, pathLength) || distance > pathLength) return;
    const auto pose =
        path->getPoseAtDistance(std::min(distance, pathLength), engine::EndOfPathInstruction::Stop);
    engine::Transform& t = obj.transform();
    // The path gives only x and z; the height is the queue's own.
    t.setPosition({pose.point.x, transform().position().y, pose.point.z});
    const engine::Quaternion wanted = pose.rotation * engine::Quaternion::euler(0.0f, 0.0f, 90.0f);
    // Each call closes a quarter of the remaining turn, so about a third is left after four moves.
    t.setRotation(engine::Quaternion::lerp(t.rotation(), wanted, kTurnShare));
}

void PathQueue::advance(float dt) {
    for (size_t i = 0; i < queue.size(); ++i) {
        PathQueuedWrapper& w = queue[i];
        PathQueued* obj = w.pathQueued.get();
        if (!obj) continue;
        const PathQueuedWrapper* prev = i > 0 ? &queue[i - 1] : nullptr;
        // The leader's flag was updated earlier in this pass, so a follower can set off in the
        // same pass as its leader.
        if (prev && !prev->didMoveLastFrame && !w.didMoveLastFrame) continue;
        const float next = std::min(w.lastDistance + speed * dt, pathLength);
        bool mayMove = true;
        if (prev) {
            PathQueued* ahead = prev->pathQueued.get();
            const float gap = obj->getRadius() + (ahead ? ahead->getRadius() : 0.0f);
            // With both radii 0.3 and the leader at 2.0, a step to 1.35 is allowed (0.65 apart)
            // and one to 1.45 is not (0.55). An entry with an empty handle counts as radius 0 but
            // still blocks at its last distance.
            mayMove = prev->lastDistance - next > gap;
        }
        mayMove = mayMove && w.lastDistance < pathLength && !approximately(w.lastDistance, pathLength);
        if (mayMove) {
            orientToDistance(*obj, next);
            w.lastDistance = next;
            w.didMoveLastFrame = true;
            obj->setMoving(true);
        } else {
            w.didMoveLastFrame = false;
            obj->setMoving(false);
        }
    }
}

void PathQueue::update() {
    if (started_) advance(engine::Time::deltaTime());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathQueued)
PP_TYPE_IMPL(RoadSort::PathQueue)
