/*
 * Divides the current gap between the two rectangles by the gap measured at start: 50 left of 200
 * gives 0.25.
 */
#include "game/guidepoints/AnimatorBonePinRotationProgressProvider.h"

float AnimatorBonePinRotationProgressProvider::getDistance() const {
    const engine::RectTransform* a = target.get();
    const engine::RectTransform* b = movedObject.get();
    if (!a || !b) return 0;
    return (a->anchoredPosition() - b->anchoredPosition()).magnitude();
}

float AnimatorBonePinRotationProgressProvider::getProgress() {
    const float current = getDistance();
    if (current > originalDistance) return 1;
    // A positive distance has already returned 1, so current is 0 here and the division below
    // would be 0 / 0.
    if (originalDistance == 0) {
        // The rectangles started together: they are met while they coincide.
        faults_.warnOnce(*this, "AnimatorBonePinRotationProgressProvider rectangles started together");
        return 0;
    }
    return current / originalDistance;
}

PP_TYPE_IMPL(AnimatorBonePinRotationProgressProvider)
