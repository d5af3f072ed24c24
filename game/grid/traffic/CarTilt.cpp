/*
 * Turns the vehicle's frame-to-frame movement into a lean of its body. A warm-up task takes the
 * first reference position and sets initialized; until then step() returns at once. After that
 * each step measures a velocity against previousPosition, smooths it, moves currentTiltAngle
 * towards a target and stores the position for the next step.
 */
#include "game/grid/traffic/CarTilt.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

using engine::Vector3;

namespace {
// Both limits apply per step, not per second, as they are passed on without dt.
constexpr float kMaxTurnDegrees = 1.0f;
constexpr float kMaxLengthChange = 0.1f;
constexpr float kStandingSpeed = 0.01f;
}  // namespace

void CarTilt::describe(engine::TypeBuilder<CarTilt>& t) {
    t.field("maxTiltAngle", &CarTilt::maxTiltAngle)
        .field("tiltSpeed", &CarTilt::tiltSpeed)
        .field("velocitySmoothing", &CarTilt::velocitySmoothing)
        .field("carBody", &CarTilt::carBody)
        .field("velocity", &CarTilt::velocity)
        .field("previousPosition", &CarTilt::previousPosition)
        .field("currentTiltAngle", &CarTilt::currentTiltAngle)
        .field("axis", &CarTilt::axis)
        .field("minVelocity", &CarTilt::minVelocity)
        .field("initialized", &CarTilt::initialized);
}

void CarTilt::start() {
    startTask(doInitialize());
}

engine::Task CarTilt::doInitialize() {
    if (!carBody) engine::Log::error(kMissingBodyError, this);
    co_await engine::waitSeconds(kWarmUpSeconds);
    initialized = true;
    // Taken when the warm-up ends, so the first step does not measure a jump from an outdated
    // position.
    previousPosition = transform().position();
}

void CarTilt::update() {
    step(engine::Time::deltaTime());
}

void CarTilt::step(float dt) {
    // The velocity is a difference over dt: a frame without time (or a bad one) has none to measure.
    if (!initialized || !(dt > 0.0f) || !std::isfinite(dt)) return;
    const engine::Transform& vehicle = transform();
    const Vector3 position = vehicle.position();
    const Vector3 raw = (position - previousPosition) / dt;
    // A standstill clears the velocity at once instead of letting it fade.
    if (engine::mathf::approximately(raw.magnitude(), 0.0f)) {
        velocity = Vector3::zero();
    } else {
        // With a smoothing of 0.1 and a measured speed of 3, a velocity of 0 becomes 0.3 before
        // the turn below.
        velocity += (raw - velocity) * engine::mathf::clamp01(velocitySmoothing);
        velocity = Vector3::rotateTowards(velocity, vehicle.forward(), kMaxTurnDegrees, kMaxLengthChange);
    }

    if (engine::Transform* body = carBody.get()) {
        const Vector3 reference = axis == Axis::X   ? vehicle.forward()
                                  : axis == Axis::Y ? vehicle.up()
                                                    : vehicle.right();
        const float speed = velocity.magnitude();
        // The quotient is the cosine between reference and motion: 1 gives -15 degrees at the
        // default maximum, sideways motion gives 0. The speed test also keeps the division away
        // from zero.
        const float target =
            speed < kStandingSpeed
                ? 0.0f
                : -maxTiltAngle * std::clamp(Vector3::dot(reference, velocity) / speed, -1.0f, 1.0f);
        // At tiltSpeed 5 and dt 0.02 a tenth of the gap closes, 0 to -1.5 for a target of -15.
        // From dt 0.2 on the clamp lands on the target without overshooting.
        currentTiltAngle += (target - currentTiltAngle) * engine::mathf::clamp01(tiltSpeed * dt);
        Vector3 euler = body->localEulerAngles();
        (axis == Axis::X ? euler.x : axis == Axis::Y ? euler.y : euler.z) = currentTiltAngle;
        body->setLocalEulerAngles(euler);
    }
    previousPosition = position;
}

PP_TYPE_IMPL(CarTilt)
