#include "game/guidepoints/ik/IKHeadGuidePoint.h"

#include <algorithm>

#include "engine/scene/transform.h"

void IKHeadGuidePoint::describe(engine::TypeBuilder<IKHeadGuidePoint>& t) {
    t.field("headOrientation", &IKHeadGuidePoint::headOrientation)
        .field("measureUsingCrossLine", &IKHeadGuidePoint::measureUsingCrossLine)
        .field("originalPositionDistance", &IKHeadGuidePoint::originalPositionDistance)
        .field("originalPositionNormal", &IKHeadGuidePoint::originalPositionNormal);
}

float IKHeadGuidePoint::getProgress() {
    IKBoneOrientation* target = headOrientation.get();
    engine::Transform* head = target ? target->bone.get() : nullptr;
    if (!head) return 1;
    engine::Vector3 headPosition = head->position();
    if (TouchPlane* plane = touchPlane.get()) headPosition = plane->snapToPlane(headPosition);
    const engine::Vector3 d = target->transform().position() - headPosition;
    const float distance = d.magnitude();
    if (originalPositionDistance == 0) {
        originalPositionDistance = distance;
        originalPositionNormal = distance > kMinDistance ? d / distance : engine::Vector3::zero();
    }
    if (originalPositionDistance <= kMinDistance) return 0;
    if (measureUsingCrossLine)
        return engine::Vector3::dot(originalPositionNormal, d) / originalPositionDistance;
    return std::min(distance / originalPositionDistance, 1.f);
}
