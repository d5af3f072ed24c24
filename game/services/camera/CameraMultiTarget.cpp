/*
 * Places a camera so that all its targets fit in view from a chosen pitch, yaw and roll, and eases
 * it there step by step. Whichever engine callback matches updateType calls updateCamera, which
 * asks framingPose for the goal, blends in a second framing while fadeTo is set, runs one
 * smoothing step and writes the transform and field of view. The pose queries and
 * alignCameraImmediately use the same framing without smoothing or fade. The targets list is
 * shared by all of these, and awake must have found a camera before updateCamera can move
 * anything.
 */
#include "game/services/camera/CameraMultiTarget.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

namespace {

using engine::Vector3;

// The extent of view cones along one axis, gathered in one pass. A target at depth z with coordinate c
// reaches c + (plane - z) * t and c - (plane - z) * t on the plane; their maximum and minimum are
// plane * t + max(c - z * t) and min(c + z * t) - plane * t, so the plane need not be known while the
// targets are visited.
struct EdgeExtent {
    float tanHalf;
    // The infinities are neutral starting values, so the first target added replaces both. With no
    // target added, hits returns an infinite, inverted extent.
    float highest = -CameraMultiTarget::kInfinity;  // max(c - z * t)
    float lowest = CameraMultiTarget::kInfinity;    // min(c + z * t)

    // Both c and z must be in the view's own space. With tanHalf 0.5, a target at c = 2, z = 10
    // gives highest -3 and lowest 7; for a plane at 12, hits then returns 3 and 1, the same as 2
    // plus and minus (12 - 10) * 0.5.
    void add(float c, float z) {
        highest = std::max(highest, c - z * tanHalf);
        lowest = std::min(lowest, c + z * tanHalf);
    }
    ProjectionHits hits(float planeZ) const {
        return {planeZ * tanHalf + highest, lowest - planeZ * tanHalf};
    }
};

float axisValue(Vector3 p, CameraMultiTarget::ProjectionEdgeHits axis) {
    return axis == CameraMultiTarget::ProjectionEdgeHits::LEFT_RIGHT ? p.x : p.y;
}

}  // namespace

// The camera and the transform to move are not registered here, because awake finds them. A stored
// debugProjection is replaced there too.
void CameraMultiTarget::describe(engine::TypeBuilder<CameraMultiTarget>& t) {
    t.field("fadeTo", &CameraMultiTarget::fadeTo)
        .field("fadeTime", &CameraMultiTarget::fadeTime)
        .field("pitch", &CameraMultiTarget::pitch)
        .field("yaw", &CameraMultiTarget::yaw)
        .field("roll", &CameraMultiTarget::roll)
        .field("paddingLeft", &CameraMultiTarget::paddingLeft)
        .field("paddingRight", &CameraMultiTarget::paddingRight)
        .field("paddingUp", &CameraMultiTarget::paddingUp)
        .field("paddingDown", &CameraMultiTarget::paddingDown)
        .field("fieldOfView", &CameraMultiTarget::fieldOfView)
        .field("moveSmoothTime", &CameraMultiTarget::moveSmoothTime)
        .field("minMoveSmoothTime", &CameraMultiTarget::minMoveSmoothTime)
        .field("targets", &CameraMultiTarget::targets)
        .field("debugProjection", &CameraMultiTarget::debugProjection)
        .field("paused", &CameraMultiTarget::paused)
        .field("updateType", &CameraMultiTarget::updateType)
        .field("updateCameraTransform", &CameraMultiTarget::updateCameraTransform)
        .field("maxPositionDampSpeed", &CameraMultiTarget::maxPositionDampSpeed)
        .field("maxRotationDampSpeed", &CameraMultiTarget::maxRotationDampSpeed)
        .field("updateCameraInEditor", &CameraMultiTarget::updateCameraInEditor)
        .field("originalFieldOfView", &CameraMultiTarget::originalFieldOfView)
        .field("lockFov", &CameraMultiTarget::lockFov)
        .operation("alignCameraImmediately", &CameraMultiTarget::alignCameraImmediately)
        .operation("clearTargets", &CameraMultiTarget::clearTargets)
        .operation("normalizeYaw", &CameraMultiTarget::normalizeYaw);
}

// A camera on this object wins over the main one. The rig becomes the shared instance only when
// the camera it drives is the main camera, so rigs for other cameras leave instance_ alone.
void CameraMultiTarget::awake() {
    engine::Camera* own = getComponent<engine::Camera>();
    engine::Camera* main = engine::Camera::main();
    camera = own ? own : main;
    if (camera && camera.get() == main) instance_ = this;
    objectToOrient = camera ? &camera->transform() : nullptr;
    debugProjection = DebugProjection::ROTATED;
}

void CameraMultiTarget::start() {
    startTask(doUpdateAtEndOfFrame());
}

// Runs beside the other three callbacks and tests updateType anew each frame, so the type can be
// switched while the game runs without restarting the task.
engine::Task CameraMultiTarget::doUpdateAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        if (updateType == UpdateType::EndOfFrame) updateCamera();
    }
}

void CameraMultiTarget::update() {
    if (updateType == UpdateType::Update) updateCamera();
}

// Passes the fixed step explicitly, where the other callbacks use the frame's delta time.
void CameraMultiTarget::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) updateCamera(engine::Time::fixedDeltaTime());
}

void CameraMultiTarget::lateUpdate() {
    if (updateType == UpdateType::LateUpdate) updateCamera();
}

// Duplicates are kept. They do not alter the framing, which depends only on extremes, and
// removeTarget takes out every matching entry at once.
void CameraMultiTarget::addTargets(std::span<engine::GameObject* const> objects) {
    for (engine::GameObject* o : objects)
        targets.emplace_back(o);
}

void CameraMultiTarget::removeTarget(engine::GameObject* object) {
    std::erase_if(targets, [object](const engine::Handle<engine::GameObject>& h) { return h == object; });
}

bool CameraMultiTarget::containsTarget(engine::GameObject* object) const {
    return std::any_of(targets.begin(), targets.end(),
                       [object](const engine::Handle<engine::GameObject>& h) { return h == object; });
}

// The pose the rig is heading for, before fading and smoothing; empty when there is no camera or
// no target.
std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation() const {
    const engine::Camera* c = camera.get();
    if (!c) return std::nullopt;
    return targetPositionAndRotation(*c, targets);
}

std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation(
    const engine::Camera& c, const std::vector<engine::Handle<engine::GameObject>>& list) const {
    return framingPose(c, framing(), list, false);
}

namespace {

// Filled by position, so the order must follow the fields of Framing. The definition's field of
// view is not part of it; updateCamera blends that separately.
CameraMultiTarget::Framing framingOf(const CameraMultiTargetDefinition& d) {
    return {d.pitch, d.yaw, d.roll, d.paddingLeft, d.paddingRight, d.paddingUp, d.paddingDown};
}

}  // namespace

// Unlike the overload taking a list, this throws MissingReferenceError when one of the
// definition's objects is gone.
std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation(
    const engine::Camera& c, const CameraMultiTargetDefinition& d) {
    return framingPose(c, framingOf(d), d.cameraGameObjects, true);
}

// Starts with an empty cache on each call, which suits one-off queries; updateCamera passes caches
// that live across steps, one for each framing.
std::optional<PositionAndRotation> CameraMultiTarget::framingPose(
    const engine::Camera& c, const Framing& f, const std::vector<engine::Handle<engine::GameObject>>& list,
    bool missingFails) {
    FramingCache cache;
    return framingPose(c, f, list, missingFails, cache);
}

// Turns the targets into view space, finds the extent of their view cones on a plane behind them,
// then backs the camera off until both axes fit. The distance follows from the field of view c has
// now, not from the one a rig or definition asks for.
std::optional<PositionAndRotation> CameraMultiTarget::framingPose(
    const engine::Camera& c, const Framing& f, const std::vector<engine::Handle<engine::GameObject>>& list,
    bool missingFails, FramingCache& cache) {
    // Without this, the extents would stay infinite and the pose would not be finite.
    if (list.empty()) return std::nullopt;
    // tan of the horizontal half angle atan(tan(vHalf) * aspect) is tan(vHalf) * aspect.
    const float tanV = cache.tanHalfFov.get(
        c.fieldOfView, [](float fov) { return std::tan(fov * engine::mathf::Deg2Rad * 0.5f); });
    const float tanH = tanV * c.aspect();
    // Applying the inverse rotation to the three axes once lets each target be turned with plain
    // multiplications and additions in the loop below.
    const FramingBasis& basis = cache.basis.get(Vector3{f.pitch, f.yaw, f.roll}, [](Vector3 angles) {
        const engine::Quaternion r = engine::Quaternion::euler(angles.x, angles.y, angles.z);
        const engine::Quaternion rInv = engine::Quaternion::inverse(r);
        // Into the view's own space as a matrix: where the world axes go under the inverse rotation.
        return FramingBasis{r, rInv * Vector3::right(), rInv * Vector3::up(), rInv * Vector3::forward()};
    });
    const engine::Quaternion r = basis.rotation;
    const Vector3 ax = basis.ax, ay = basis.ay, az = basis.az;

    EdgeExtent leftRight{tanH};
    EdgeExtent topBottom{tanV};
    float farthest = -kInfinity;
    // The positions are gathered a chunk at a time before the arithmetic, so the running extremes stay in
    // registers instead of being saved around every lookup call.
    // Left uninitialised: only the entries just written are read.
    constexpr size_t kChunk = 64;
    float xs[kChunk], ys[kChunk], zs[kChunk];
    for (size_t first = 0; first < list.size(); first += kChunk) {
        // The last chunk may be short: 150 targets are taken as 64, 64 and 22.
        const size_t count = std::min(kChunk, list.size() - first);
        for (size_t i = 0; i < count; ++i) {
            // A missing object in a list that tolerates it still counts, as a target at the world
            // origin.
            Vector3 w = Vector3::zero();
            if (const engine::GameObject* o = list[first + i].get())
                w = o->transform().position();
            else if (missingFails)
                throw engine::MissingReferenceError("a camera target of the definition has been destroyed");
            xs[i] = w.x;
            ys[i] = w.y;
            zs[i] = w.z;
        }
        for (size_t i = 0; i < count; ++i) {
            const Vector3 w{xs[i], ys[i], zs[i]};
            const Vector3 p = ax * w.x + ay * w.y + az * w.z;
            farthest = std::max(farthest, p.z);
            leftRight.add(p.x, p.z);
            topBottom.add(p.y, p.z);
        }
    }
    // The plane must lie beyond the farthest target so that each cone reaches it with a positive
    // width.
    const float planeZ = farthest + kProjectionPlaneMargin;
    const ProjectionHits lr = leftRight.hits(planeZ).addPadding(f.paddingRight, f.paddingLeft);
    const ProjectionHits tb = topBottom.hits(planeZ).addPadding(f.paddingUp, f.paddingDown);
    // Distance at which the padded extent exactly fills the view. Take targets at x = -5 and 5, y
    // = 0, z = 0, with tanH 1, tanV 0.5, no padding and the plane at P: the width is 2P + 10, so
    // dH is P + 5, while dV is P. The camera lands at z = -5, where both targets touch the edges,
    // and P has cancelled out.
    const float dV = (tb.max - tb.min) * 0.5f / tanV;
    const float dH = (lr.max - lr.min) * 0.5f / tanH;
    // The larger distance wins; the smaller would cut off targets along the other axis.
    const float d = dH > dV ? dH : dV;
    // Still in view space, centred between the edges; multiplying by r takes it back to the world.
    const Vector3 inView{(lr.min + lr.max) * 0.5f, (tb.max + tb.min) * 0.5f, planeZ - d};
    return PositionAndRotation{r * inView, r};
}

// Jumps straight to the framing, ignoring paused, fadeTo and smoothing. It acts only on a camera
// on this same object, so a rig that drives the main camera from elsewhere does nothing here.
void CameraMultiTarget::alignCameraImmediately() {
    if (targets.empty()) return;
    engine::Camera* own = getComponent<engine::Camera>();
    if (!own) return;
    const std::optional<PositionAndRotation> pose = targetPositionAndRotation(*own, targets);
    if (!pose) return;
    own->transform().setPosition(pose->position);
    own->transform().setRotation(pose->rotation);
    if (!lockFov) own->fieldOfView = normalizeFieldOfView(fieldOfView);
}

void CameraMultiTarget::updateCamera() {
    updateCamera(engine::Time::deltaTime());
}

// With no targets, or while paused, the camera keeps its last pose and field of view.
void CameraMultiTarget::updateCamera(float deltaTime) {
    if (targets.empty() || paused || !updateCameraTransform) return;
    try {
        engine::Camera& cam = camera.require();
        engine::Transform& moved = objectToOrient.require();
        std::optional<PositionAndRotation> goal = framingPose(cam, framing(), targets, false, ownFraming_);
        if (!goal) return;
        float fov = normalizeFieldOfView(fieldOfView);
        if (const CameraMultiTargetDefinition* fade = fadeTo.get()) {
            // A fade definition without objects has no framing to fade to.
            if (const std::optional<PositionAndRotation> other =
                    framingPose(cam, framingOf(*fade), fade->cameraGameObjects, true, fadeFraming_)) {
                // fadeTime is a blend weight, not seconds. At 0.25, fields of view of 60 and 40
                // give 55. The goal is what gets blended, so the camera still eases towards the
                // mixture.
                const float t = engine::mathf::clamp01(fadeTime);
                goal->rotation = engine::Quaternion::lerpUnclamped(goal->rotation, other->rotation, t);
                goal->position = goal->position + (other->position - goal->position) * t;
                fov = fov + (normalizeFieldOfView(fade->fieldOfView) - fov) * t;
            }
        }
        const SmoothingInput in{moved.position(), moved.rotation(),     goal->position,       goal->rotation,
                                getSmoothTime(),  maxPositionDampSpeed, maxRotationDampSpeed, deltaTime};
        // The result is looked up by its inputs, so smoothingStep must depend on nothing outside
        // them; anything new that affects the step has to be added to SmoothingInput.
        const PositionAndRotation& step =
            smoothing_.get(in, [this](const SmoothingInput& i) { return smoothingStep(i); });
        const Vector3 position = step.position;
        const engine::Quaternion rotation = step.rotation;
        moved.setPosition(position);
        moved.setRotation(rotation);
        // Written after the pose was computed, so a changed field of view affects the framing from
        // the next step on.
        if (!lockFov) cam.fieldOfView = fov;
    } catch (const std::exception& e) {
        // Clearing the targets makes later updates return early, so a lasting failure is not
        // logged at every frame. The rig then stands still until targets are added again. An
        // object missing from the fade definition ends up here as well.
        engine::Log::error(std::string("Error updating CameraMultiTarget ") + e.what(), this);
        targets.clear();
    }
}

// Both velocities start from zero at each call and are dropped afterwards, so no momentum carries
// over and the same input gives the same step.
PositionAndRotation CameraMultiTarget::smoothingStep(const SmoothingInput& in) {
    Vector3 positionVelocity;
    const Vector3 position = Vector3::smoothDamp(in.position, in.goalPosition, positionVelocity,
                                                 in.smoothTime, in.maxPositionDampSpeed, in.deltaTime);
    // smoothDampQuaternion, with the goal's angles kept while the goal does not turn.
    Vector3 rotationVelocity;
    const Vector3 angles = smoothDampAngles(
        in.rotation.eulerAngles(),
        goalAngles_.get(in.goalRotation, [](engine::Quaternion q) { return q.eulerAngles(); }),
        rotationVelocity, in.smoothTime * kRotationSmoothFactor, in.maxRotationDampSpeed, in.deltaTime);
    return {position, engine::Quaternion::euler(angles)};
}

// Zero means "not set" and yields originalFieldOfView unclamped. Other values are held to 10..150,
// so 5 becomes 10 and 200 becomes 150.
float CameraMultiTarget::normalizeFieldOfView(float fov) const {
    if (fov == 0) return originalFieldOfView;
    return engine::mathf::clamp(fov, 10.0f, 150.0f);
}

// The minimum counts only when it is above zero: a time of 0.02 with a minimum of 0.05 gives 0.05,
// and with a minimum of 0 it stays 0.02.
float CameraMultiTarget::getSmoothTime() const {
    if (moveSmoothTime < minMoveSmoothTime && minMoveSmoothTime > 0) return minMoveSmoothTime;
    return moveSmoothTime;
}

// Shifts by whole turns, so the view direction is unchanged: 725 becomes 5, -90 becomes 270, and
// exactly 360 stays.
void CameraMultiTarget::normalizeYaw() {
    while (yaw > 360)
        yaw -= 360;
    while (yaw < 0)
        yaw += 360;
}

// The points must already be turned by the inverse camera rotation, and halfFovRad must belong to
// the chosen axis. An empty span gives an infinite, inverted extent.
ProjectionHits CameraMultiTarget::viewProjectionEdgeHits(
    std::span<const Vector3> targetsRotatedToCameraIdentity, ProjectionEdgeHits alongAxis,
    float projectionPlaneZ, float halfFovRad) {
    EdgeExtent extent{std::tan(halfFovRad)};
    for (const Vector3& p : targetsRotatedToCameraIdentity)
        extent.add(axisValue(p, alongAxis), p.z);
    return extent.hits(projectionPlaneZ);
}

// The single-target form of the same projection. The plane is given by its view-space z, from
// which the target's own depth is subtracted; the first value is the larger while the target lies
// in front of the plane.
std::pair<float, float> CameraMultiTarget::targetProjectionHits(Vector3 target, ProjectionEdgeHits alongAxis,
                                                                float projectionPlaneDistance,
                                                                float halfFovRad) {
    const float d = (projectionPlaneDistance - target.z) * std::tan(halfFovRad);
    const float c = axisValue(target, alongAxis);
    return {c + d, c - d};
}

// A view of half angle a spans 2 * d * tan(a) at distance d, and this solves for d: an extent of
// 20 with a tangent of 0.5 needs a distance of 20.
float CameraMultiTarget::requiredCameraPerpedicularDistanceFromProjectionPlane(ProjectionHits hits,
                                                                               float halfFovRad) {
    return (hits.max - hits.min) * 0.5f / std::tan(halfFovRad);
}

engine::Quaternion CameraMultiTarget::smoothDampQuaternion(engine::Quaternion current,
                                                           engine::Quaternion target,
                                                           Vector3& currentVelocity, float smoothTime,
                                                           float maxRotationDampSpeed, float deltaTime) {
    return engine::Quaternion::euler(smoothDampAngles(current.eulerAngles(), target.eulerAngles(),
                                                      currentVelocity, smoothTime, maxRotationDampSpeed,
                                                      deltaTime));
}

// Eases each Euler angle on its own along the shorter way round. From 350 to 10 the difference is
// 20, so the aim is 370 rather than 10 and the angle does not swing back through 180. Results can
// therefore leave 0..360, which is harmless once they are made into a quaternion. currentVelocity
// is updated per axis, so a caller wanting continuous motion must keep it between calls.
Vector3 CameraMultiTarget::smoothDampAngles(Vector3 from, Vector3 to, Vector3& currentVelocity,
                                            float smoothTime, float maxRotationDampSpeed, float deltaTime) {
    Vector3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        const float delta = engine::mathf::deltaAngle(from[axis], to[axis]);
        angles[axis] = engine::mathf::smoothDamp(from[axis], from[axis] + delta, currentVelocity[axis],
                                                 smoothTime, maxRotationDampSpeed, deltaTime);
    }
    return angles;
}

PP_TYPE_IMPL(CameraMultiTarget)
