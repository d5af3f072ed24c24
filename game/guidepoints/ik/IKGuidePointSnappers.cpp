/*
 * Tests a proposed drag position against one rule per snapper and writes back the position to use.
 * Each rule copies the new position into the output first, so a step that meets the rule, or a
 * rule whose reference transform is unset, answers false with the step unchanged. The height,
 * radius and axis rules correct a step by moving it onto their limit and ignore the old position;
 * the minimum distance rule goes back to the old position instead. Nothing is remembered between
 * steps.
 */
#include "game/guidepoints/ik/IKGuidePointSnappers.h"

#include "engine/scene/game_object.h"

namespace {

// At or below this distance from the centre a point counts as being on it, with no usable
// direction.
constexpr float kMinCenterDistance = 0.00001f;

// The point at `radius` from the centre towards p; the centre itself when p is on it.
engine::Vector3 onRadius(engine::Vector3 centre, engine::Vector3 p, float radius, float distance) {
    // Dividing by a zero distance would give coordinates that are not numbers.
    if (distance <= kMinCenterDistance) return centre;
    // The caller passes the distance it has already measured for its own test, and it must be the
    // length of p - centre. With the centre at the origin, p (3, 0, 4), distance 5 and radius 2,
    // the result is (1.2, 0, 1.6).
    return centre + (p - centre) / distance * radius;
}

// Only y is raised; x and z keep the drag's values, so the point slides along the floor instead of
// sticking to it. With minY 0.5, (1, 0.2, 3) becomes (1, 0.5, 3) and the answer is true; a y of
// exactly 0.5 passes.
bool snapToHeight(engine::Vector3 newPosition, float minY, engine::Vector3& snappedPosition) {
    snappedPosition = newPosition;
    if (newPosition.y >= minY) return false;
    snappedPosition.y = minY;
    return true;
}

}  // namespace

void IKGuidePointYAboveZeroSnapper::describe(engine::TypeBuilder<IKGuidePointYAboveZeroSnapper>& t) {
    t.field("guidePoint", &IKGuidePointYAboveZeroSnapper::guidePoint);
}

void IKGuidePointYAboveZeroSnapper::start() {
    // Replaces whatever the described field held: the guide point is the one on this same object.
    guidePoint = gameObject().getComponent<IKGuidePoint>();
}

bool IKGuidePointYAboveZeroSnapper::snapPosition(engine::Vector3, engine::Vector3 newPosition,
                                                 engine::Vector3& snappedPosition) {
    return snapToHeight(newPosition, 0, snappedPosition);
}

void IKGuidePointYAboveSnapper::describe(engine::TypeBuilder<IKGuidePointYAboveSnapper>& t) {
    t.field("guidePoint", &IKGuidePointYAboveSnapper::guidePoint).field("y", &IKGuidePointYAboveSnapper::y);
}

void IKGuidePointYAboveSnapper::start() {
    guidePoint = gameObject().getComponent<IKGuidePoint>();
}

bool IKGuidePointYAboveSnapper::snapPosition(engine::Vector3, engine::Vector3 newPosition,
                                             engine::Vector3& snappedPosition) {
    return snapToHeight(newPosition, y, snappedPosition);
}

void IKGuidePointSnapperKeepWithinRadius::describe(
    engine::TypeBuilder<IKGuidePointSnapperKeepWithinRadius>& t) {
    t.field("center", &IKGuidePointSnapperKeepWithinRadius::center)
        .field("radius", &IKGuidePointSnapperKeepWithinRadius::radius);
}

bool IKGuidePointSnapperKeepWithinRadius::snapPosition(engine::Vector3, engine::Vector3 newPosition,
                                                       engine::Vector3& snappedPosition) {
    snappedPosition = newPosition;
    engine::Transform* middle = center.get();
    if (!middle) return false;
    // Read again on each step, so the sphere travels with a moving centre transform.
    const engine::Vector3 centre = middle->position();
    const float d = engine::Vector3::distance(centre, newPosition);
    // With the default radius of 0, only a point exactly on the centre passes and others are
    // pulled onto it.
    if (d <= radius) return false;
    snappedPosition = onRadius(centre, newPosition, radius, d);
    return true;
}

void IKGuidePointSnapperKeepOutsideOfRadius::describe(
    engine::TypeBuilder<IKGuidePointSnapperKeepOutsideOfRadius>& t) {
    t.field("center", &IKGuidePointSnapperKeepOutsideOfRadius::center)
        .field("radius", &IKGuidePointSnapperKeepOutsideOfRadius::radius);
}

bool IKGuidePointSnapperKeepOutsideOfRadius::snapPosition(engine::Vector3, engine::Vector3 newPosition,
                                                          engine::Vector3& snappedPosition) {
    snappedPosition = newPosition;
    engine::Transform* middle = center.get();
    if (!middle) return false;
    const engine::Vector3 centre = middle->position();
    const float d = engine::Vector3::distance(centre, newPosition);
    // The test mirrors the one for keeping within. With radius 2 and a point 1 to the right of the
    // centre, the point is pushed out to 2 on the same side. The default radius of 0 corrects
    // nothing, since no distance is below 0.
    if (d >= radius) return false;
    snappedPosition = onRadius(centre, newPosition, radius, d);
    return true;
}

void IKGuidePointDoNotCrossAxisSnapper::describe(engine::TypeBuilder<IKGuidePointDoNotCrossAxisSnapper>& t) {
    t.field("axis", &IKGuidePointDoNotCrossAxisSnapper::axis)
        .field("boundary", &IKGuidePointDoNotCrossAxisSnapper::boundary)
        .field("mustBeGreaterThan", &IKGuidePointDoNotCrossAxisSnapper::mustBeGreaterThan);
}

float IKGuidePointDoNotCrossAxisSnapper::getValue(engine::Vector3 p) const {
    return VectorUtils::getValueForAxis(p, axis);
}

void IKGuidePointDoNotCrossAxisSnapper::setValue(engine::Vector3& p, float value) const {
    VectorUtils::setValueForAxis(p, axis, value);
}

bool IKGuidePointDoNotCrossAxisSnapper::snapPosition(engine::Vector3, engine::Vector3 newPosition,
                                                     engine::Vector3& snappedPosition) {
    snappedPosition = newPosition;
    engine::Transform* limit = boundary.get();
    const int axisIndex = static_cast<int>(axis);
    // An axis index outside 0 to 2 names no coordinate to compare, so the step passes.
    if (!limit || axisIndex < 0 || axisIndex > 2) return false;
    const float value = getValue(newPosition);
    const float boundaryValue = getValue(limit->position());
    // With a boundary at 2 and a value of 1.5, mustBeGreaterThan reports a crossing and the
    // coordinate becomes 2; with the flag off the same value passes and 2.5 would be brought back
    // to 2. The other two coordinates stay as dragged.
    const bool crossed = mustBeGreaterThan ? value < boundaryValue : value > boundaryValue;
    if (!crossed) return false;
    setValue(snappedPosition, boundaryValue);
    return true;
}

void IKGuidePointMaintainMinimumDistanceCondition::describe(
    engine::TypeBuilder<IKGuidePointMaintainMinimumDistanceCondition>& t) {
    t.field("maintainMinDistanceFromTransform",
            &IKGuidePointMaintainMinimumDistanceCondition::maintainMinDistanceFromTransform)
        .field("distance", &IKGuidePointMaintainMinimumDistanceCondition::distance)
        .field("guidePoint", &IKGuidePointMaintainMinimumDistanceCondition::guidePoint);
}

void IKGuidePointMaintainMinimumDistanceCondition::start() {
    guidePoint = gameObject().getComponent<IKGuidePoint>();
}

bool IKGuidePointMaintainMinimumDistanceCondition::snapPosition(engine::Vector3 oldPosition,
                                                                engine::Vector3 newPosition,
                                                                engine::Vector3& snappedPosition) {
    snappedPosition = newPosition;
    engine::Transform* keepAwayFrom = maintainMinDistanceFromTransform.get();
    if (!keepAwayFrom) return false;
    if (engine::Vector3::distance(keepAwayFrom->position(), newPosition) >= distance) return false;
    // The whole step is dropped, so the point stops rather than sliding round the transform. With
    // distance 1 and the transform at the origin, a step from x 1.2 to x 0.8 stays at 1.2. The old
    // position is handed back untested, so the rule relies on it being acceptable already.
    snappedPosition = oldPosition;
    return true;
}

PP_TYPE_IMPL(IKGuidePointYAboveZeroSnapper)
PP_TYPE_IMPL(IKGuidePointYAboveSnapper)
PP_TYPE_IMPL(IKGuidePointSnapperKeepWithinRadius)
PP_TYPE_IMPL(IKGuidePointSnapperKeepOutsideOfRadius)
PP_TYPE_IMPL(IKGuidePointDoNotCrossAxisSnapper)
PP_TYPE_IMPL(IKGuidePointMaintainMinimumDistanceCondition)
