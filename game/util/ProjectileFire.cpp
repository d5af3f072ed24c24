/*
 * Solves a ballistic arc and launches a body along it, and separately moves an object along a
 * drawn path. fire() picks the aim point, moves and turns the launcher to the projectile's start,
 * asks launchSpeed() for a speed in that frame, then sets the body's velocity. The launcher has
 * already been moved when a speed is refused, but the body is touched only after one is found.
 */
#include "game/util/ProjectileFire.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/util/DrawRenderLineAlongPath.h"

void ProjectileFire::describe(engine::TypeBuilder<ProjectileFire>& t) {
    using Self = ProjectileFire;
    t.field("projectile", &Self::projectile)
        .field("initialAngle", &Self::initialAngle)
        .field("targetPoint", &Self::targetPoint)
        .field("positionVarianceAsRatioOfDistance", &Self::positionVarianceAsRatioOfDistance)
        .field("velocityScale", &Self::velocityScale)
        .operation("setPositionVarianceAsRatioOfDistance", &Self::setPositionVarianceAsRatioOfDistance);
}

std::optional<float> ProjectileFire::launchSpeed(float horizontalDistance, float height, float g,
                                                 float angleDegrees) {
    const float angle = angleDegrees * engine::mathf::Deg2Rad;
    const float cosine = std::cos(angle);
    // This is how far the straight launch line passes above the target. For distance 10, height 0,
    // g 10 and 45 degrees it is 10, the radicand is 50 and the speed 10.
    const float denominator = horizontalDistance * std::tan(angle) - height;
    // At 45 degrees a target 10 away and 10 up gives 0: gravity bends each arc below the launch
    // line, so none reaches it. The negated comparisons refuse NaN as well.
    if (!(std::fabs(cosine) > 1e-6f) || !(denominator > 0)) return std::nullopt;
    const float radicand = horizontalDistance * horizontalDistance * g / 2 / denominator;
    if (!(radicand >= 0) || !std::isfinite(radicand)) return std::nullopt;
    const float speed = std::sqrt(radicand) / cosine;
    if (!std::isfinite(speed)) return std::nullopt;
    return speed;
}

void ProjectileFire::start() {
    fire();
}

bool ProjectileFire::fire() {
    if (!projectile || !targetPoint) {
        engine::Log::error("ProjectileFire on " + gameObject().name() +
                           " needs a projectile and a targetPoint");
        return false;
    }
    engine::Vector3 aim = targetPoint->position();
    const engine::Vector3 start = projectile->position();
    if (positionVarianceAsRatioOfDistance > 0) {
        // Taken from the full distance, height included: a target 20 away with a ratio of 0.1
        // shifts by up to 2 on each of x and z.
        const float reach = (aim - start).magnitude() * positionVarianceAsRatioOfDistance;
        aim.x += engine::Rand::range(-reach, reach);
        aim.z += engine::Rand::range(-reach, reach);
    }
    transform().setPosition(start);
    engine::Vector3 flat = aim - start;
    flat.y = 0;
    // An aim point straight above or below gives no horizontal heading, so the launcher keeps its
    // rotation.
    if (flat.magnitude() > 1e-6f)
        transform().setRotation(engine::Quaternion::lookRotation(flat.normalized()));

    // In the launcher's frame, which now faces the aim point horizontally.
    const engine::Vector3 local = transform().inverseTransformDirection(aim - start);
    const float distance = std::sqrt(local.x * local.x + local.z * local.z);
    const float g = engine::Physics::gravity().magnitude();
    const std::optional<float> speed = launchSpeed(distance, local.y, g, initialAngle);
    if (!speed) {
        engine::Log::error("ProjectileFire on " + gameObject().name() +
                           ": the target point is out of reach at " + std::to_string(initialAngle) +
                           " degrees");
        return false;
    }
    const float angle = initialAngle * engine::mathf::Deg2Rad;
    const engine::Vector3 launch(0, *speed * std::sin(angle), *speed * std::cos(angle));
    // The launcher already faces the aim point, so this angle stays near 0 and only takes up
    // rounding.
    const float turn = distance > 1e-6f ? std::atan2(local.x, local.z) * engine::mathf::Rad2Deg : 0.0f;
    const engine::Vector3 turned = engine::Quaternion::angleAxis(turn, engine::Vector3::up()) * launch;
    // A kinematic body is not driven by its velocity, so this is cleared first.
    projectile->setIsKinematic(false);
    // The scale is applied after the solving, so only 1 keeps the computed arc; the field's
    // default of 0 gives the body no velocity.
    projectile->setVelocity(transform().transformDirection(turned * velocityScale));
    return true;
}

void ProjectileMovingObject::describe(engine::TypeBuilder<ProjectileMovingObject>& t) {
    using Self = ProjectileMovingObject;
    t.field("line", &Self::line)
        .field("movedObject", &Self::movedObject)
        .operation("setTime", &Self::setTime)
        .operation("moveToEnd", &Self::moveToEnd);
}

void ProjectileMovingObject::setTime(float time) {
    // Recorded before the checks, so a tween reading lastTime still sees progress when a reference
    // is missing.
    lastTime = time;
    if (!line || !movedObject || !line->path) {
        engine::Log::error("ProjectileMovingObject on " + gameObject().name() +
                           " needs a line with a path and a movedObject");
        return;
    }
    movedObject->setPosition(line->path->getPointAtTime(time, engine::EndOfPathInstruction::Stop));
}

void ProjectileMovingObject::moveToEnd(float duration) {
    // Puts lastTime back to 0, the value the tween's getter reports as its start.
    setTime(0);
    engine::Tweens::to(
        this, [this] { return lastTime; }, [this](float time) { setTime(time); }, 1.0f, duration);
}

PP_TYPE_IMPL(ProjectileFire)
PP_TYPE_IMPL(ProjectileMovingObject)
