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
    float highest = -CameraMultiTarget::kInfinity;  // max(c - z * t)
    float lowest = CameraMultiTarget::kInfinity;    // min(c + z * t)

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

engine::Task CameraMultiTarget::doUpdateAtEndOfFrame() {
    for (;;) {
        co_await engine::endOfFrame();
        if (updateType == UpdateType::EndOfFrame) updateCamera();
    }
}

void CameraMultiTarget::update() {
    if (updateType == UpdateType::Update) updateCamera();
}

void CameraMultiTarget::fixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) updateCamera(engine::Time::fixedDeltaTime());
}

void CameraMultiTarget::lateUpdate() {
    if (updateType == UpdateType::LateUpdate) updateCamera();
}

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

std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation() const {
    const engine::Camera* c = camera.get();
    if (!c) return std::nullopt;
    return targetPositionAndRotation(*c, targets);
}

std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation(
    const engine::Camera& c, const std::vector<engine::Handle<engine::GameObject>>& list) const {
    return framingPose(c, framing(), list, false);
}

std::optional<PositionAndRotation> CameraMultiTarget::targetPositionAndRotation(
    const engine::Camera& c, const CameraMultiTargetDefinition& d) {
    const Framing f{d.pitch, d.yaw, d.roll, d.paddingLeft, d.paddingRight, d.paddingUp, d.paddingDown};
    return framingPose(c, f, d.cameraGameObjects, true);
}

std::optional<PositionAndRotation> CameraMultiTarget::framingPose(
    const engine::Camera& c, const Framing& f, const std::vector<engine::Handle<engine::GameObject>>& list,
    bool missingFails) {
    if (list.empty()) return std::nullopt;
    // tan of the horizontal half angle atan(tan(vHalf) * aspect) is tan(vHalf) * aspect.
    const float tanV = std::tan(c.fieldOfView * engine::mathf::Deg2Rad * 0.5f);
    const float tanH = tanV * c.aspect();
    const engine::Quaternion r = engine::Quaternion::euler(f.pitch, f.yaw, f.roll);
    const engine::Quaternion rInv = engine::Quaternion::inverse(r);
    // Into the view's own space as a matrix: where the world axes go under the inverse rotation.
    const Vector3 ax = rInv * Vector3::right(), ay = rInv * Vector3::up(), az = rInv * Vector3::forward();

    EdgeExtent leftRight{tanH};
    EdgeExtent topBottom{tanV};
    float farthest = -kInfinity;
    // The positions are gathered a chunk at a time before the arithmetic, so the running extremes stay in
    // registers instead of being saved around every lookup call.
    constexpr size_t kChunk = 64;
    Vector3 chunk[kChunk];
    for (size_t first = 0; first < list.size(); first += kChunk) {
        const size_t count = std::min(kChunk, list.size() - first);
        for (size_t i = 0; i < count; ++i) {
            if (const engine::GameObject* o = list[first + i].get())
                chunk[i] = o->transform().position();
            else if (missingFails)
                throw engine::MissingReferenceError("a camera target of the definition has been destroyed");
            else
                chunk[i] = Vector3::zero();
        }
        for (size_t i = 0; i < count; ++i) {
            const Vector3 w = chunk[i];
            const Vector3 p = ax * w.x + ay * w.y + az * w.z;
            farthest = std::max(farthest, p.z);
            leftRight.add(p.x, p.z);
            topBottom.add(p.y, p.z);
        }
    }
    const float planeZ = farthest + kProjectionPlaneMargin;
    const ProjectionHits lr = leftRight.hits(planeZ).addPadding(f.paddingRight, f.paddingLeft);
    const ProjectionHits tb = topBottom.hits(planeZ).addPadding(f.paddingUp, f.paddingDown);
    const float dV = (tb.max - tb.min) * 0.5f / tanV;
    const float dH = (lr.max - lr.min) * 0.5f / tanH;
    const float d = dH > dV ? dH : dV;
    const Vector3 inView{(lr.min + lr.max) * 0.5f, (tb.max + tb.min) * 0.5f, planeZ - d};
    return PositionAndRotation{r * inView, r};
}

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

void CameraMultiTarget::updateCamera(float deltaTime) {
    if (targets.empty() || paused || !updateCameraTransform) return;
    try {
        engine::Camera& cam = camera.require();
        engine::Transform& moved = objectToOrient.require();
        std::optional<PositionAndRotation> goal = targetPositionAndRotation(cam, targets);
        if (!goal) return;
        float fov = normalizeFieldOfView(fieldOfView);
        if (const CameraMultiTargetDefinition* fade = fadeTo.get()) {
            // A fade definition without objects has no framing to fade to.
            if (const std::optional<PositionAndRotation> other = targetPositionAndRotation(cam, *fade)) {
                const float t = engine::mathf::clamp01(fadeTime);
                goal->rotation = engine::Quaternion::lerpUnclamped(goal->rotation, other->rotation, t);
                goal->position = goal->position + (other->position - goal->position) * t;
                fov = fov + (normalizeFieldOfView(fade->fieldOfView) - fov) * t;
            }
        }
        const float smoothTime = getSmoothTime();
        Vector3 positionVelocity;
        const Vector3 position = Vector3::smoothDamp(moved.position(), goal->position, positionVelocity,
                                                     smoothTime, maxPositionDampSpeed, deltaTime);
        Vector3 rotationVelocity;
        const engine::Quaternion rotation =
            smoothDampQuaternion(moved.rotation(), goal->rotation, rotationVelocity,
                                 smoothTime * kRotationSmoothFactor, maxRotationDampSpeed, deltaTime);
        moved.setPosition(position);
        moved.setRotation(rotation);
        if (!lockFov) cam.fieldOfView = fov;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error updating CameraMultiTarget ") + e.what(), this);
        targets.clear();
    }
}

float CameraMultiTarget::normalizeFieldOfView(float fov) const {
    if (fov == 0) return originalFieldOfView;
    return engine::mathf::clamp(fov, 10.0f, 150.0f);
}

float CameraMultiTarget::getSmoothTime() const {
    if (moveSmoothTime < minMoveSmoothTime && minMoveSmoothTime > 0) return minMoveSmoothTime;
    return moveSmoothTime;
}

void CameraMultiTarget::normalizeYaw() {
    while (yaw > 360)
        yaw -= 360;
    while (yaw < 0)
        yaw += 360;
}

ProjectionHits CameraMultiTarget::viewProjectionEdgeHits(
    std::span<const Vector3> targetsRotatedToCameraIdentity, ProjectionEdgeHits alongAxis,
    float projectionPlaneZ, float halfFovRad) {
    EdgeExtent extent{std::tan(halfFovRad)};
    for (const Vector3& p : targetsRotatedToCameraIdentity)
        extent.add(axisValue(p, alongAxis), p.z);
    return extent.hits(projectionPlaneZ);
}

std::pair<float, float> CameraMultiTarget::targetProjectionHits(Vector3 target, ProjectionEdgeHits alongAxis,
                                                                float projectionPlaneDistance,
                                                                float halfFovRad) {
    const float d = (projectionPlaneDistance - target.z) * std::tan(halfFovRad);
    const float c = axisValue(target, alongAxis);
    return {c + d, c - d};
}

float CameraMultiTarget::requiredCameraPerpedicularDistanceFromProjectionPlane(ProjectionHits hits,
                                                                               float halfFovRad) {
    return (hits.max - hits.min) * 0.5f / std::tan(halfFovRad);
}

engine::Quaternion CameraMultiTarget::smoothDampQuaternion(engine::Quaternion current,
                                                           engine::Quaternion target,
                                                           Vector3& currentVelocity, float smoothTime,
                                                           float maxRotationDampSpeed, float deltaTime) {
    const Vector3 from = current.eulerAngles();
    const Vector3 to = target.eulerAngles();
    Vector3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        const float delta = engine::mathf::deltaAngle(from[axis], to[axis]);
        angles[axis] = engine::mathf::smoothDamp(from[axis], from[axis] + delta, currentVelocity[axis],
                                                 smoothTime, maxRotationDampSpeed, deltaTime);
    }
    return engine::Quaternion::euler(angles);
}

PP_TYPE_IMPL(CameraMultiTarget)
