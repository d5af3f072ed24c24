/*
 * Keeps a bone's local rotation within a range around a stored default. apply() reads the
 * transform and passes it to limit(), which expresses it relative to the default, lets the
 * subclass's limitRelative() restrict it and converts it back.
 */
#include "engine/ik/rotation_limit.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

void RotationLimit::describe(TypeBuilder<RotationLimit>& t) {
    t.field("axis", &RotationLimit::axis);
}

void RotationLimit::awake() {
    if (!defaultSet_) setDefaultLocalRotation();
}

void RotationLimit::setDefaultLocalRotation() {
    defaultLocalRotation_ = transform().localRotation();
    defaultSet_ = true;
}

Quaternion RotationLimit::limit(Quaternion localRotation) const {
    const Quaternion relative = Quaternion::inverse(defaultLocalRotation_) * localRotation;
    return (defaultLocalRotation_ * limitRelative(relative)).normalized();
}

bool RotationLimit::apply() {
    if (!defaultSet_) setDefaultLocalRotation();
    const Quaternion before = transform().localRotation();
    const Quaternion after = limit(before);
    // q and -q are the same rotation, hence the absolute value; a negligible difference writes
    // nothing to the transform.
    if (std::fabs(Quaternion::dot(before, after)) > 1.f - 1e-7f) return false;  // already within
    transform().setLocalRotation(after);
    return true;
}

void HingeRotationLimit::describe(TypeBuilder<HingeRotationLimit>& t) {
    t.field("useLimits", &HingeRotationLimit::useLimits)
        .field("min", &HingeRotationLimit::min)
        .field("max", &HingeRotationLimit::max);
}

float HingeRotationLimit::angleOf(Quaternion q) const {
    const Vector3 a = axis.normalized();
    if (a == Vector3::zero()) return 0.f;
    // The twist about the axis: the part of the rotation whose vector lies along it.
    const float along = q.x * a.x + q.y * a.y + q.z * a.z;
    float angle = 2.f * std::atan2(along, q.w) * mathf::Rad2Deg;
    // Doubling the half angle can leave the range: a half angle of 100 gives 200, which becomes
    // -160.
    if (angle > 180.f) angle -= 360.f;
    if (angle <= -180.f) angle += 360.f;
    return angle;
}

Quaternion HingeRotationLimit::limitRelative(Quaternion relative) const {
    const Vector3 a = axis.normalized();
    // Without an axis no turn is allowed, so the bone is held at its default.
    if (a == Vector3::zero()) return Quaternion::identity();
    float angle = angleOf(relative);
    // Ordering the bounds accepts min and max swapped. With -45 and 90, an angle of 120 becomes
    // 90.
    if (useLimits) angle = mathf::clamp(angle, mathf::min(min, max), mathf::max(min, max));
    return Quaternion::angleAxis(angle, a);
}

}  // namespace engine

PP_TYPE_IMPL(engine::RotationLimit)
PP_TYPE_IMPL(engine::HingeRotationLimit)
