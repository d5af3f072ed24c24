/*
 * Measures how much of the way to a line is left, in two phases. start() reads the line and
 * launches takeReference(), which stores the starting distance and sets initialized; until then
 * evaluate() answers 1. After that, getProgress() on an active object queues an evaluate() for the
 * end of the frame and hands back lastProgress at once, so reading and measuring meet only through
 * that field.
 */
#include "game/guidepoints/CrossLineProgressProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

void CrossLineProgressProvider::describe(engine::TypeBuilder<CrossLineProgressProvider>& t) {
    t.field("targetPoint", &CrossLineProgressProvider::targetPoint)
        .field("optionalOriginReferenceTransform",
               &CrossLineProgressProvider::optionalOriginReferenceTransform)
        .field("mustBeGreaterThan", &CrossLineProgressProvider::mustBeGreaterThan)
        .field("movedObject", &CrossLineProgressProvider::movedObject)
        .field("axis", &CrossLineProgressProvider::axis)
        .field("optionalRelativeLocalSpaceTransform",
               &CrossLineProgressProvider::optionalRelativeLocalSpaceTransform);
}

engine::Vector3 CrossLineProgressProvider::getPosition(const engine::Transform* t) const {
    if (!t) return {};
    const engine::Vector3 p = t->position();
    const engine::Transform* space = optionalRelativeLocalSpaceTransform.get();
    return space ? space->inverseTransformPoint(p) : p;
}

// World space in either setup, unlike getPosition(): the relative transform affects the threshold
// but not this point.
engine::Vector3 CrossLineProgressProvider::getTargetPosition() const {
    const engine::Transform* point = targetPoint.get();
    return point ? point->position() : engine::Vector3{};
}

void CrossLineProgressProvider::recalculateThreshold() {
    threshold = getValue(getPosition(targetPoint.get()));
}

void CrossLineProgressProvider::start() {
    ProgressProvider::start();
    recalculateThreshold();
    lastProgress = 1;
    startTask(takeReference());
}

engine::Task CrossLineProgressProvider::takeReference() {
    for (int k = 0; k < kReferenceFrames; ++k)
        co_await engine::endOfFrame();
    const engine::Transform* origin = optionalOriginReferenceTransform.get();
    const float start = origin ? getValue(origin->position()) : currentValue();
    originalDistanceBetweenMovedObjectAndTargetAxisPoint = threshold - start;
    initialized = true;
}

float CrossLineProgressProvider::getProgress() {
    if (gameObject().activeInHierarchy()) startTask(evaluateAtEndOfFrame());
    return lastProgress;
}

engine::Task CrossLineProgressProvider::evaluateAtEndOfFrame() {
    co_await engine::endOfFrame();
    evaluate();
}

void CrossLineProgressProvider::evaluate() {
    if (!initialized) {
        lastProgress = 1;
        return;
    }
    // Follows a moving target, while the reference distance stays as it was taken.
    recalculateThreshold();
    const float v = currentValue();
    // Tested before the zero reference, so an object already past the line reads 0 even if it
    // began on it.
    if (isCrossedLine(v, threshold)) {
        lastProgress = 0;
        return;
    }
    // With mustBeGreaterThan off, the line at 2 and a start at 10, the reference is -8: an object
    // at 6 gives 4 / 8 = 0.5, and one pushed back to 14 gives 12 / 8, capped at 1.
    const float reference = originalDistanceBetweenMovedObjectAndTargetAxisPoint;
    if (reference == 0) {
        // Started on the line: nothing to measure until it is crossed.
        faults_.warnOnce(*this, "CrossLineProgressProvider reference distance is 0");
        lastProgress = 1;
        return;
    }
    // An object that must fall below the line starts above it, so its reference is negative: the share
    // of the way left is measured against its size.
    lastProgress = std::min(std::abs(threshold - v) / std::abs(reference), 1.f);
}

PP_TYPE_IMPL(CrossLineProgressProvider)
