/*
 * Builds the loop once at start and then moves the rider along it by a running distance. Each
 * physics step reads the speed curve at the current lap fraction, adds to the distance and places
 * the rider from it. Both advance and updateMovedObject do nothing while there is no path, so a
 * failed build needs no other handling.
 */
#include "game/grid/props/RollercoasterPath.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/services/camera/CameraMultiTarget.h"

void RollercoasterPath::describe(engine::TypeBuilder<RollercoasterPath>& t) {
    t.field("movedObject", &RollercoasterPath::movedObject)
        .field("speed", &RollercoasterPath::speed)
        .field("distance", &RollercoasterPath::distance)
        .field("totalDistance", &RollercoasterPath::totalDistance)
        .field("rotationOffset", &RollercoasterPath::rotationOffset)
        .field("yawOffset", &RollercoasterPath::yawOffset)
        .field("speedCurve", &RollercoasterPath::speedCurve)
        .field("updateCameraYawBasedOnPath", &RollercoasterPath::updateCameraYawBasedOnPath)
        .operation("setUpdateCameraYawBasedOnPath", &RollercoasterPath::setUpdateCameraYawBasedOnPath);
}

void RollercoasterPath::start() {
    if (buildPath()) updateMovedObject();
}

bool RollercoasterPath::buildPath() {
    // Cleared first, so a build that fails leaves no earlier loop behind. The children's positions
    // are read only here; moving a child later changes the ride only after another call.
    path.reset();
    totalDistance = 0.0f;
    std::vector<engine::Vector3> anchors;
    const engine::Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i)
        anchors.push_back(own.getChild(i)->localPosition());
    if (anchors.size() < 2) return false;
    const engine::BezierPath loop(anchors, true, engine::PathSpace::xyz);
    path.emplace(loop, own.localToWorldMatrix(), kMaxAngleError, kMinVertexSpacing);
    totalDistance = path->length();
    return true;
}

void RollercoasterPath::fixedUpdate() {
    advance(engine::Time::fixedDeltaTime());
}

void RollercoasterPath::advance(float dt) {
    // Written as a negated comparison so that a NaN length is refused along with zero, which would
    // break the division below.
    if (!path || !(totalDistance > 0.0f)) return;
    // The distance itself keeps growing over the laps: 250 on a loop of 100 leaves 50, a lap
    // fraction of 0.5.
    const float lap = std::fmod(distance, totalDistance) / totalDistance;
    const float rate = speed * speedCurve.evaluate(lap);
    // The distance is a running sum, so a single NaN or infinite step would spoil it for good. An
    // infinite rate is therefore skipped, not clamped.
    if (!std::isfinite(rate) || !std::isfinite(dt)) return;
    distance += std::clamp(rate, -kMaxSpeed, kMaxSpeed) * dt;
    updateMovedObject();
}

void RollercoasterPath::updateMovedObject() {
    engine::Transform* rider = movedObject.get();
    if (!path || !rider) return;
    const engine::VertexPath::Pose pose =
        path->getPoseAtDistance(distance, engine::EndOfPathInstruction::Loop);
    rider->setPosition(pose.point);
    rider->setRotation(pose.rotation * engine::Quaternion::euler(rotationOffset));
    if (!updateCameraYawBasedOnPath) return;
    engine::Camera* camera = engine::Camera::main();
    // Read after the rotation is set, so the camera's yaw includes rotationOffset as well as
    // yawOffset.
    if (CameraMultiTarget* rig = camera ? camera->gameObject().getComponent<CameraMultiTarget>() : nullptr)
        rig->yaw = rider->eulerAngles().y + yawOffset;
}

PP_TYPE_IMPL(RollercoasterPath)
