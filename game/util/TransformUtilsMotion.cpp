// The smoothing steps and the screen snap of TransformUtils.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/util/TransformUtils.h"

namespace {

// The signed turn from `from` to `to` in -180 .. 180 (180 stays 180).
float shortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn < 0) turn += 360.0f;
    return turn > 180.0f ? turn - 360.0f : turn;
}

float dampFromRest(float current, float target, float smoothTime) {
    float velocity = 0;
    return engine::mathf::smoothDamp(current, target, velocity, smoothTime, engine::mathf::Infinity,
                                     engine::Time::deltaTime());
}

// Whether the move to `now` (outside 0..1) came from further out on that side.
bool cameFromFurtherOut(float now, float before) {
    return (now < 0.0f && before < now) || (now > 1.0f && before > now);
}

bool outsideViewport(float v) {
    return v < 0.0f || v > 1.0f;
}

}  // namespace

engine::Vector3 TransformUtils::smoothDampVector(engine::Vector3 current, engine::Vector3 target,
                                                 float smoothTime) {
    engine::Vector3 velocity{0, 0, 0};
    return engine::Vector3::smoothDamp(current, target, velocity, smoothTime, engine::mathf::Infinity,
                                       engine::Time::deltaTime());
}

engine::Vector3 TransformUtils::smoothDampEuler(engine::Vector3 current, engine::Vector3 target,
                                                float smoothTime) {
    return {dampFromRest(current.x, current.x + shortestTurn(current.x, target.x), smoothTime),
            dampFromRest(current.y, current.y + shortestTurn(current.y, target.y), smoothTime),
            dampFromRest(current.z, current.z + shortestTurn(current.z, target.z), smoothTime)};
}

engine::Quaternion TransformUtils::smoothDampQuaternion(engine::Quaternion current, engine::Quaternion target,
                                                        float smoothTime) {
    return engine::Quaternion::euler(
        smoothDampEuler(current.eulerAngles(), target.eulerAngles(), smoothTime));
}

void TransformUtils::snapToScreen(engine::Vector3& newPosition, engine::Vector3 delta) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Both tests judge the one move that led here, from where it started.
    const engine::Vector3 now = camera->worldToViewportPoint(newPosition);
    if (!outsideViewport(now.x) && !outsideViewport(now.y)) return;
    const engine::Vector3 before = camera->worldToViewportPoint(newPosition - delta);
    if (outsideViewport(now.x) && !cameFromFurtherOut(now.x, before.x)) {
        newPosition.x -= delta.x;
        newPosition.z -= delta.z;
    }
    if (outsideViewport(now.y) && !cameFromFurtherOut(now.y, before.y)) newPosition.y -= delta.y;
}
