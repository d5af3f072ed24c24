/*
 * Projects the current bone-to-target vector onto the direction captured by start and divides by
 * the starting distance, which gives the share still to cover. start has to run before
 * getProgress, since both captured values come from it.
 */
#include "game/core/CrossNormalProgressProvider.h"

#include <algorithm>

void CrossNormalProgressProvider::describe(engine::TypeBuilder<CrossNormalProgressProvider>& t) {
    t.field("originalPositionNormal", &CrossNormalProgressProvider::originalPositionNormal)
        .field("originalPositionDistance", &CrossNormalProgressProvider::originalPositionDistance)
        .field("targetOrientation", &CrossNormalProgressProvider::targetOrientation)
        .field("boneTransform", &CrossNormalProgressProvider::boneTransform);
}

void CrossNormalProgressProvider::start() {
    engine::Transform* target = targetOrientation.get();
    engine::Transform* bone = boneTransform.get();
    if (!target || !bone) return;
    const engine::Vector3 d = target->position() - bone->position();
    originalPositionDistance = d.magnitude();
    // The guard avoids dividing by a distance near zero; getProgress tests the same limit before
    // its own division.
    originalPositionNormal =
        originalPositionDistance > kMinDistance ? d / originalPositionDistance : engine::Vector3::zero();
}

float CrossNormalProgressProvider::getProgress() {
    engine::Transform* target = targetOrientation.get();
    engine::Transform* bone = boneTransform.get();
    // Without both transforms nothing is measured, so the goal is not reached.
    if (!target || !bone) return 1;
    // A bone that started on its target has nothing left to cover.
    if (originalPositionDistance <= kMinDistance) return 0;
    // With a starting vector of (4, 0, 0), the normal is (1, 0, 0) and the distance 4. A remaining
    // vector of (1, 3, 0) then gives 1 / 4 = 0.25.
    const float along = engine::Vector3::dot(originalPositionNormal, target->position() - bone->position()) /
                        originalPositionDistance;
    return std::max(std::min(along, 1.f), 0.f);
}

PP_TYPE_IMPL(CrossNormalProgressProvider)
