/*
 * Moves, turns or scrolls objects a little in each frame. The movers that depend on references
 * check them first and skip the frame if one is missing; then they work out a wanted position and
 * step towards it. The path and circle movers share smoothedStep() for that last part. The circle
 * mover keeps its angle between frames, seeded on enable and also written by the moveToAngle()
 * tween. The conveyor row works out its loop bounds in start(), and its update() does nothing
 * until that has succeeded.
 */
#include "game/util/ConstantMotionBehaviours.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace {

// Logs `what` once for `component` until the reference is given again.
bool reportMissing(bool missing, bool& reported, const engine::Component& component, const char* what) {
    if (!missing) {
        reported = false;
        return false;
    }
    if (!reported) engine::Log::error(component.name() + ": " + what + " is not set", &component);
    reported = true;
    return true;
}

constexpr float kTwoPi = 2.0f * engine::mathf::PI;

}  // namespace

engine::Vector3 constant_motion::smoothedStep(engine::Vector3 current, engine::Vector3 wanted, bool smooth,
                                              float maxPerSecond, float deltaTime) {
    engine::Vector3 step = wanted - current;
    const float limit = maxPerSecond * deltaTime;
    // With a cap of 1 per second and a frame of 0.02 s, a gap of 5 gives a step of 0.02; without
    // smoothing the whole 5 is covered at once. A zero step is not above a limit of 0 or more, so
    // it isn't normalised.
    if (smooth && step.magnitude() > limit) step = step.normalized() * limit;
    return step;
}

// ---- MoveConstantlyTowards ----

void MoveConstantlyTowards::update() {
    if (reportMissing(!target || !movedObject, reportedMissing_, *this, "target or movedObject")) return;
    // Stripping comes before measuring, so distance on an axis that isn't followed neither uses up
    // speed nor delays arrival.
    const engine::Vector3 difference = ignoredAxis.strip(target->position() - movedObject->position());
    const float length = difference.magnitude();
    // Also keeps the division by length below away from zero.
    if (length <= 1e-5f) return;
    // With 0.05 left, speed 5 and a frame of 0.02 s, the step would be 0.1; the minimum makes it
    // 0.05 and lands on the target.
    const float stepLength = std::min(length, speed * engine::Time::deltaTime());
    movedObject->setPosition(movedObject->position() + difference / length * stepLength);
}

// ---- path movers ----

void MoveConstantlyAlongPath::update() {
    // The order matters: pathCreator is tested before hasPath() is called on it.
    if (reportMissing(!targetToSnap || !pathCreator || !pathCreator->hasPath(), reportedMissing_, *this,
                      "targetToSnap or a pathCreator with a path"))
        return;
    const engine::VertexPath& path = pathCreator->path();
    // The wanted point advances whether or not the target keeps up; with smoothing on, a low cap
    // lets the target fall behind and head straight for the point.
    distance += movementDelta * engine::Time::timeScale();
    engine::Vector3 wanted = path.getPointAtDistance(distance, engine::EndOfPathInstruction::Loop);
    // The shift is added before smoothing, so the speed cap covers sideways movement too.
    if (horizontalOffset != 0)
        wanted += path.getNormalAtDistance(distance, engine::EndOfPathInstruction::Loop) * horizontalOffset;
    const engine::Vector3 current = targetToSnap->position();
    targetToSnap->setPosition(current + constant_motion::smoothedStep(current, wanted, smooth,
                                                                      maxDistanceMovedPerSecond,
                                                                      engine::Time::deltaTime()));
}

void MoveConstantlyAroundPath::update() {
    if (reportMissing(!targetToSnap || !pathCreator || !pathCreator->hasPath(), reportedMissing_, *this,
                      "targetToSnap or a pathCreator with a path"))
        return;
    // The distance isn't folded back here; the Reverse instruction does that on lookup. On a path
    // of length 10, a distance of 12 gives the point at 8.
    distance += movementDelta * engine::Time::timeScale();
    const engine::Vector3 wanted =
        pathCreator->path().getPointAtDistance(distance, engine::EndOfPathInstruction::Reverse);
    const engine::Vector3 current = targetToSnap->position();
    targetToSnap->setPosition(current + constant_motion::smoothedStep(current, wanted, smooth,
                                                                      maxDistanceMovedPerSecond,
                                                                      engine::Time::deltaTime()));
}

// ---- MoveConstantlyAroundCircle ----

bool MoveConstantlyAroundCircle::usableRadius() {
    if (radius > 0) {
        reportedRadius_ = false;
        return true;
    }
    if (!reportedRadius_)
        engine::Log::error(name() + ": radius must be above 0; the target stays where it is", this);
    reportedRadius_ = true;
    return false;
}

engine::Vector3 MoveConstantlyAroundCircle::circleOffset(float angle) const {
    // Angle 0 gives (0, 0, radius) and a quarter turn gives (radius, 0, 0). Sine goes with x and
    // cosine with z, matching the atan2(x, z) in onEnable().
    const engine::Vector3 offset{radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
    return localSpace ? transform().transformVector(offset) : offset;
}

void MoveConstantlyAroundCircle::onEnable() {
    if (reportMissing(!targetToSnap, reportedMissing_, *this, "targetToSnap")) return;
    const engine::Vector3 offset = targetToSnap->position() - transform().position();
    // An offset of (2, 0, 0) gives a quarter turn, about 1.57. atan2 can return a negative angle,
    // which update() lifts by a full turn. A target at the centre has no direction and starts at
    // 0.
    currentAngleRadians = offset.magnitude() <= 1e-5f ? 0.0f : std::atan2(offset.x, offset.z);
}

void MoveConstantlyAroundCircle::update() {
    if (reportMissing(!targetToSnap, reportedMissing_, *this, "targetToSnap")) return;
    if (movementDelta == 0 || !usableRadius()) return;
    // The angle per frame is arc length over radius: 0.1 on a radius of 2 gives 0.05 radians. It
    // is cached and refreshed only when movementDelta changes; usableRadius() has already ruled
    // out a division by 0.
    if (!engine::mathf::approximately(movementDelta, currentMoveDelta)) {
        currentMoveDelta = movementDelta;
        angleDeltaRadians = movementDelta / radius;
    }
    currentAngleRadians += angleDeltaRadians * engine::Time::timeScale();
    // A single correction suffices while a frame turns by less than a full circle: 6.30 becomes
    // about 0.017.
    if (currentAngleRadians > kTwoPi)
        currentAngleRadians -= kTwoPi;
    else if (currentAngleRadians < 0)
        currentAngleRadians += kTwoPi;

    const engine::Vector3 current = targetToSnap->position();
    const engine::Vector3 wanted = transform().position() + circleOffset(currentAngleRadians);
    const engine::Vector3 step = constant_motion::smoothedStep(
        current, wanted, smooth, maxDistanceMovedPerSecond, engine::Time::deltaTime());
    targetToSnap->setPosition(current + step);
    // The facing follows the step taken after smoothing, not the circle's tangent.
    if (rotateToMovement) targetToSnap->setRotation(engine::Quaternion::lookRotation(step.normalized()));
}

void MoveConstantlyAroundCircle::moveToAngle(float angle) {
    if (reportMissing(!targetToSnap, reportedMissing_, *this, "targetToSnap")) return;
    if (!usableRadius()) return;
    // The angle is tweened as a plain number, not by the shorter way: from 350 to 10 degrees it
    // swings back through 180. update() moves the target as well while movementDelta isn't 0, so
    // call stop() first if the swing should be the only motion.
    engine::Tweens::to(
        this, [this] { return currentAngleRadians; },
        [this](float value) {
            currentAngleRadians = value;
            // The target may disappear during the tween, so it is tested at each step.
            if (!targetToSnap) return;
            const engine::Vector3 centre = transform().position();
            const engine::Vector3 offset = circleOffset(value);
            const engine::Vector3 position = targetToSnap->position();
            targetToSnap->setPosition({centre.x + offset.x, position.y, centre.z + offset.z});
        },
        angle * engine::mathf::Deg2Rad, 2.0f)
        .setEase(engine::Ease::OutSine);
}

// ---- MoveTextureOffsetConstantly ----

void MoveTextureOffsetConstantly::onEnable() {
    material_ = renderer ? renderer->material() : nullptr;
}

void MoveTextureOffsetConstantly::update() {
    // Covers a renderer that is assigned after enabling. Once a material is held, it is kept until
    // the next enable.
    if (!material_ && renderer) material_ = renderer->material();
    if (reportMissing(!material_, reportedMissing_, *this, "renderer (with a material)")) return;
    material_->setMainTextureOffset(material_->mainTextureOffset() +
                                    speedPerSecond * engine::Time::deltaTime());
}

// ---- PerpetuallyMovingObjects ----

float PerpetuallyMovingObjects::offsetX(const engine::Transform& child) const {
    // The loop bounds are measured with this shift included, so comparisons against them must go
    // through here; the positions written to the children stay plain local ones.
    return child.localPosition().x + (offsetingTransform ? offsetingTransform->localPosition().x : 0.0f);
}

engine::Transform* PerpetuallyMovingObjects::leftmost() const {
    engine::Transform* best = nullptr;
    for (const auto& child : children)
        if (child && (!best || child->localPosition().x < best->localPosition().x)) best = child.get();
    return best;
}

void PerpetuallyMovingObjects::start() {
    children.clear();
    for (engine::Transform* child : transform().children())
        children.emplace_back(child);
    if (children.size() < 2) {
        engine::Log::error(name() + ": a moving row needs at least two children, it has " +
                               std::to_string(children.size()) + "; nothing moves",
                           this);
        return;
    }
    engine::Transform* left = leftmost();
    engine::Transform* right = nullptr;
    for (const auto& child : children)
        if (!right || child->localPosition().x > right->localPosition().x) right = child.get();

    // Two zeros mean that no bounds were set, so they are taken from the row. Bounds from content
    // are used only for the spacing, and originalStartX is then left alone.
    if (localStartX == 0 && localEndX == 0) {
        localStartX = originalStartX = left->localPosition().x;
        localEndX = right->localPosition().x;
    }
    // Children at 0, 2 and 4 have a spacing of 2. With a distance of 4 before moving back, the
    // bounds become 2 and 8, a loop of 6 or three spacings. The check for two children above keeps
    // the divisor at 1 or more.
    const float spacing = (localEndX - localStartX) / float(children.size() - 1);
    localStartX = offsetX(*left) - spacing + localDistanceBeforeMovingBack;
    localEndX = offsetX(*right) + localDistanceBeforeMovingBack;
    usable_ = true;
}

void PerpetuallyMovingObjects::update() {
    if (stopped || !usable_) return;
    const float move = speed * engine::Time::deltaTime();
    const float loopLength = localEndX - localStartX;
    for (const auto& child : children) {
        if (!child) continue;
        engine::Vector3 position = child->localPosition();
        // Tested before the move, so a child wraps in the frame after it crosses the end.
        // Subtracting the loop length keeps the overshoot: with bounds 2 and 8, a child at 8.1
        // moving 0.1 lands at 2.2, and the spacing holds.
        const bool beyondEnd = offsetX(*child) > localEndX;
        position.x += move;
        if (beyondEnd) position.x -= loopLength;
        child->setLocalPosition(position);
    }
}

void PerpetuallyMovingObjects::moveToOrigin() {
    // Set first, so update() no longer moves the children while the tweens run.
    stopped = true;
    engine::Transform* left = usable_ ? leftmost() : nullptr;
    if (!left) return;
    // One shared shift keeps the row's shape: with the leftmost child at 3 and an origin of 0,
    // each child moves by -3.
    const engine::Vector3 by{originalStartX - left->localPosition().x, 0.0f, 0.0f};
    for (const auto& child : children)
        if (child) engine::tween::blendableLocalMoveBy(child.get(), by, 0.5f);
}

// ---- WheelController ----

void WheelController::update() {
    // The direction isn't normalised, so its length scales the speed: (0, 2, 0) with a rotateSpeed
    // of 90 turns 180 degrees per second.
    if (isRotating) transform().rotate(rotateDirection * rotateSpeed * engine::Time::deltaTime());
}

PP_TYPE_IMPL(MoveConstantlyTowards)
PP_TYPE_IMPL(MoveConstantlyAlongPath)
PP_TYPE_IMPL(MoveConstantlyAroundPath)
PP_TYPE_IMPL(MoveConstantlyAroundCircle)
PP_TYPE_IMPL(MoveTextureOffsetConstantly)
PP_TYPE_IMPL(PerpetuallyMovingObjects)
PP_TYPE_IMPL(WheelController)
