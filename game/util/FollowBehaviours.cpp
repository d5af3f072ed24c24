// The follow, sync and trail behaviours besides SmoothFollowTransform.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/util/FollowMovementDelta.h"
#include "game/util/LineFollower.h"
#include "game/util/SmoothLerpFollow.h"
#include "game/util/SnapToClosestPathPoint.h"
#include "game/util/SyncTransforms.h"
#include "game/util/TransformUtils.h"

namespace {

// Bounds the authored point count of a trail: at least one point, never an unbounded allocation.
constexpr int kMaxLinePoints = 100000;

}  // namespace

// ---- FollowMovementDelta ----

void FollowMovementDelta::describe(engine::TypeBuilder<FollowMovementDelta>& t) {
    t.field("followingObject", &FollowMovementDelta::followingObject)
        .field("followedObject", &FollowMovementDelta::followedObject)
        .field("followedMustMoveTowards", &FollowMovementDelta::followedMustMoveTowards)
        .field("followedMustMoveOutwards", &FollowMovementDelta::followedMustMoveOutwards)
        .field("scale", &FollowMovementDelta::scale)
        .field("updateType", &FollowMovementDelta::updateType)
        .field("lastFollowedObjectPosition", &FollowMovementDelta::lastFollowedObjectPosition)
        .field("initialized", &FollowMovementDelta::initialized);
}

// Only the end-of-frame mode needs a task; the other three modes are served by their own hooks,
// which compare updateType on every call.
void FollowMovementDelta::onEnable() {
    if (updateType == SmoothFollowTransform::UpdateType::EndOfFrame)
        endOfFrameTask_ = startTask(doUpdateEndOfFrame());
}

// The end-of-frame loop has no exit of its own, so it is stopped here and the next enabling can
// start a single new one.
void FollowMovementDelta::onDisable() {
    endOfFrameTask_.stop();
}

void FollowMovementDelta::update() {
    if (updateType == SmoothFollowTransform::UpdateType::Update) tick();
}

void FollowMovementDelta::fixedUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::FixedUpdate) tick();
}

void FollowMovementDelta::lateUpdate() {
    if (updateType == SmoothFollowTransform::UpdateType::LateUpdate) tick();
}

engine::Task FollowMovementDelta::doUpdateEndOfFrame() {
    while (true) {
        co_await engine::endOfFrame();
        // The mode is compared again after each wait, because it can change while the loop runs.
        // After a switch to Update the loop keeps waiting but no longer ticks, so a frame is not
        // counted in two places.
        if (updateType == SmoothFollowTransform::UpdateType::EndOfFrame) tick();
    }
}

void FollowMovementDelta::tick() {
    engine::Transform* followed = followedObject.get();
    engine::Transform* following = followingObject.get();
    if (!followed || !following) return;
    const engine::Vector3 now = followed->position();
    // The first tick only records a starting point. Without it the follower would be shifted by
    // the distance between the followed object and whatever position was stored before.
    if (!initialized) {
        lastFollowedObjectPosition = now;
        initialized = true;
        return;
    }
    const engine::Vector3 followerPosition = following->position();
    // Returns the movement to apply on one axis, or 0 if its direction is masked. Equal signs mean
    // outwards: with the follower at 0, a move from 2 to 3 gives movement 1 and side 3, while 3 to
    // 2 gives -1 and 2, which is towards. A zero on either side counts as towards.
    const auto axis = [](float movement, float side, bool mustMoveTowards, bool mustMoveOutwards) {
        const bool outwards = (movement > 0 && side > 0) || (movement < 0 && side < 0);
        if (outwards ? mustMoveOutwards : mustMoveTowards) return 0.0f;
        return movement;
    };
    // Scaling comes before the direction test, so a negative scale also swaps what counts as
    // outwards and towards on that axis.
    const engine::Vector3 movement = engine::Vector3::scale(now - lastFollowedObjectPosition, scale);
    // The side is taken after the move. If the followed object passes a follower at 0 from 1 to
    // -1, movement is -2 and side is -1 at scale 1, so the whole move counts as outwards.
    const engine::Vector3 side = now - followerPosition;
    const engine::Vector3 applied{
        axis(movement.x, side.x, followedMustMoveTowards.x, followedMustMoveOutwards.x),
        axis(movement.y, side.y, followedMustMoveTowards.y, followedMustMoveOutwards.y),
        axis(movement.z, side.z, followedMustMoveTowards.z, followedMustMoveOutwards.z)};
    following->setPosition(followerPosition + applied);
    // Stored even when an axis was masked, so skipped movement is dropped and not made up for on a
    // later tick.
    lastFollowedObjectPosition = now;
}

// ---- SmoothLerpFollow ----

void SmoothLerpFollow::lateUpdate() {
    engine::Transform* goal = followed.get();
    engine::Transform* moved = following.get();
    if (!goal || !moved) return;
    moved->setPosition(TransformUtils::smoothDampVector(moved->position(), goal->position(), time));
}

// ---- SyncTransforms ----

void SyncTransforms::describe(engine::TypeBuilder<SyncTransforms>& t) {
    t.field("from", &SyncTransforms::from)
        .field("to", &SyncTransforms::to)
        .field("position", &SyncTransforms::position)
        .field("rotation", &SyncTransforms::rotation)
        .field("scale", &SyncTransforms::scale)
        .field("maintainOriginalOffset", &SyncTransforms::maintainOriginalOffset)
        .field("updateType", &SyncTransforms::updateType)
        .field("originalPositionOffset", &SyncTransforms::originalPositionOffset)
        .field("smooth", &SyncTransforms::smooth);
}

// The offset is taken once, from the positions at start. With from at x 2 and to at x 5 it is 3,
// so when from reaches 10 the goal is 13. If either end is missing, the stored offset stays as it
// is.
void SyncTransforms::start() {
    if (from && to) originalPositionOffset = to->position() - from->position();
}

void SyncTransforms::update() {
    if (updateType == engine::UpdateType::Normal) sync();
}

void SyncTransforms::lateUpdate() {
    if (updateType == engine::UpdateType::Late) sync();
    // Manual is served at the end of the frame: each late update starts a one-shot task that waits
    // and then syncs once.
    if (updateType == engine::UpdateType::Manual) startTask(doSyncEndOfFrame());
}

engine::Task SyncTransforms::doSyncEndOfFrame() {
    co_await engine::endOfFrame();
    sync();
}

// Turns smoothing off for a single sync, so the position lands on the goal at once, then restores
// it. Without smoothing there is nothing to do, since each sync already goes all the way.
void SyncTransforms::forceSnapOrientationWhileSmoothing() {
    if (!smooth) return;
    smooth = false;
    sync();
    smooth = true;
}

void SyncTransforms::sync() {
    engine::Transform* source = from.get();
    engine::Transform* moved = to.get();
    if (!source || !moved) return;
    if (position) {
        engine::Vector3 goal = source->position();
        if (maintainOriginalOffset) goal = goal + originalPositionOffset;
        // Covers the fixed share kSmoothFraction of the remaining gap per call, with no frame time
        // involved. Rotation and scale below are copied in full even when smooth is set.
        if (smooth) goal = engine::Vector3::lerp(moved->position(), goal, kSmoothFraction);
        moved->setPosition(goal);
    }
    if (rotation) moved->setRotation(source->rotation());
    if (scale) moved->setLocalScale(source->localScale());
}

// Binds both ends at each enabling: to is this object's own transform, from the chosen camera's.
void SyncTransformWithCamera::onEnable() {
    to = &transform();
    std::vector<engine::Camera*> cameras;
    TransformUtils::findAllInScene<engine::Camera>(cameras, 1);
    engine::Camera* chosen = cameras.empty() ? nullptr : cameras.front();
    // The first camera is already the default, so the search starts at the second. The last later
    // name containing "Main" wins: for "UI", "Main A" and "Main B" it is "Main B".
    for (size_t i = 1; i < cameras.size(); ++i)
        if (cameras[i]->gameObject().name().find("Main") != std::string::npos) chosen = cameras[i];
    // Reached only when the search found no camera at all; a camera without "Main" in its name is
    // still accepted above.
    if (!chosen) {
        engine::Log::error("Main camera not found on scene, using fall back but fix it!", this);
        chosen = engine::Camera::main();
    }
    from = chosen ? &chosen->transform() : nullptr;
}

// ---- LineFollower ----

void LineFollower::describe(engine::TypeBuilder<LineFollower>& t) {
    t.field("target", &LineFollower::target)
        .field("maxPoints", &LineFollower::maxPoints)
        .field("lineRenderer", &LineFollower::lineRenderer)
        .field("pointIndex", &LineFollower::pointIndex)
        .field("offset", &LineFollower::offset);
}

void LineFollower::start() {
    lineRenderer = gameObject().getComponent<engine::LineRenderer>();
    if (!lineRenderer) {
        engine::Log::error("LineFollower needs a LineRenderer on its object", this);
        return;
    }
    if (!target) {
        engine::Log::error("LineFollower has no target", this);
        return;
    }
    pointIndex = 0;
    // The trail begins as a single point, which matches pointIndex 0 and gives step a point to
    // compare with.
    lineRenderer->setPositions({target->position()});
}

void LineFollower::step() {
    engine::LineRenderer* line = lineRenderer.get();
    engine::Transform* followed = target.get();
    // An empty line has to leave here: with no points the clamp below would get an upper bound of
    // -1 under its lower bound of 0, which std::clamp does not allow.
    if (!line || !followed || line->positionCount() == 0) return;
    const engine::Vector3 now = followed->position();
    // pointIndex is a described field, so its value may not fit the line's current point count.
    pointIndex = std::clamp(pointIndex, 0, line->positionCount() - 1);
    if ((line->getPosition(pointIndex) - now).sqrMagnitude() < 1e-10f) return;
    // A maxPoints of 0 or less still gives one point.
    const int limit = std::clamp(maxPoints, 1, kMaxLinePoints);
    // With a limit of 3 the index grows from 0 to 1 to 2, adding a point each time; from then on
    // the points move down by one and the oldest is lost.
    if (pointIndex < limit - 1) {
        ++pointIndex;
        line->setPositionCount(pointIndex + 1);
    } else {
        const int last = line->positionCount() - 1;
        // Runs upwards so that each point is read before it is overwritten.
        for (int i = 0; i < last; ++i)
            line->setPosition(i, line->getPosition(i + 1));
    }
    line->setPosition(pointIndex, now + offset);
}

// ---- SnapToClosestPathPoint ----

void SnapToClosestPathPoint::describe(engine::TypeBuilder<SnapToClosestPathPoint>& t) {
    t.field("targetToSnap", &SnapToClosestPathPoint::targetToSnap)
        .field("pathCreator", &SnapToClosestPathPoint::pathCreator)
        .field("smooth", &SnapToClosestPathPoint::smooth)
        .field("maxDistanceMovedPerSecond", &SnapToClosestPathPoint::maxDistanceMovedPerSecond)
        .field("snapImmediatelyWhenEnabled", &SnapToClosestPathPoint::snapImmediatelyWhenEnabled);
}

void SnapToClosestPathPoint::onEnable() {
    engine::PathCreator* creator = pathCreator.get();
    if (!creator || !creator->hasPath()) {
        // Drops the path of an earlier enabling, so update stays idle instead of snapping to it.
        path.reset();
        engine::Log::error("SnapToClosestPathPoint has no path holder with a path in pathCreator", this);
        return;
    }
    path = creator->path();
    // This first snap covers the whole distance, even when smooth is set.
    if (snapImmediatelyWhenEnabled && targetToSnap)
        targetToSnap->setPosition(path->getClosestPointOnPath(targetToSnap->position()));
}

void SnapToClosestPathPoint::update() {
    engine::Transform* snapped = targetToSnap.get();
    if (!path || !snapped) return;
    const engine::Vector3 now = snapped->position();
    engine::Vector3 step = path->getClosestPointOnPath(now) - now;
    // Limits the length of the step but keeps its direction: at 2 units per second and a 0.02
    // second frame it moves at most 0.04. Without smooth the target lands on the path in one
    // update.
    if (smooth)
        step = engine::Vector3::clampMagnitude(step, maxDistanceMovedPerSecond * engine::Time::deltaTime());
    snapped->setPosition(now + step);
}

PP_TYPE_IMPL(FollowMovementDelta)
PP_TYPE_IMPL(SmoothLerpFollow)
PP_TYPE_IMPL(SyncTransforms)
PP_TYPE_IMPL(SyncTransformWithCamera)
PP_TYPE_IMPL(LineFollower)
PP_TYPE_IMPL(SnapToClosestPathPoint)
