/*
 * Adds up the distance covered by a set of objects and the time spent inside a box, and turns both
 * into one progress value. update() adds the time each frame, while tick() samples positions and
 * recomputes lastProgress. tick() is driven either by an end-of-frame task or by getProgress()
 * itself, depending on waitForEndOfFrameToMeasure.
 */
#include "game/guidepoints/AccumulatedMovementProgressProvider.h"

#include "engine/time/time.h"
#include "game/guidepoints/ProgressCondition.h"
#include "game/util/TransformUtils.h"

void AccumulatedMovementProgressProvider::describe(
    engine::TypeBuilder<AccumulatedMovementProgressProvider>& t) {
    t.field("movedTransforms", &AccumulatedMovementProgressProvider::movedTransforms)
        .field("requiredDistance", &AccumulatedMovementProgressProvider::requiredDistance)
        .field("mustBeWithinBounds", &AccumulatedMovementProgressProvider::mustBeWithinBounds)
        .field("timeAccumulationScale", &AccumulatedMovementProgressProvider::timeAccumulationScale)
        .field("waitForEndOfFrameToMeasure", &AccumulatedMovementProgressProvider::waitForEndOfFrameToMeasure)
        .field("condition", &AccumulatedMovementProgressProvider::condition);
}

void AccumulatedMovementProgressProvider::initialize() {
    ProgressProvider::initialize();
    // Computed once: moving or scaling the transform later does not move the box.
    bounds = TransformUtils::getBoundsFromTransform(transform());
    initialized = true;
    // One zero entry per object, matched by index with movedTransforms; zero marks an object not
    // sampled yet.
    positions.insert(positions.end(), movedTransforms.size(), engine::Vector3{});
    if (waitForEndOfFrameToMeasure) startTask(measureAtEndOfFrames());
}

engine::Task AccumulatedMovementProgressProvider::measureAtEndOfFrames() {
    while (true) {
        co_await engine::endOfFrame();
        if (!isActiveAndEnabled()) co_return;
        tick();
    }
}

bool AccumulatedMovementProgressProvider::isWithinBounds(const engine::Transform& t) const {
    return !mustBeWithinBounds || bounds.contains(t.position());
}

bool AccumulatedMovementProgressProvider::isAnyWithinBounds() const {
    if (!initialized) return false;
    for (const engine::Handle<engine::Transform>& handle : movedTransforms)
        if (const engine::Transform* t = handle.get(); t && isWithinBounds(*t)) return true;
    return false;
}

void AccumulatedMovementProgressProvider::accumulateTime() {
    // Counts the frame once however many objects are inside; with mustBeWithinBounds off, no time
    // is added.
    if (mustBeWithinBounds && isAnyWithinBounds())
        accumulatedTimeWithinBounds += engine::Time::deltaTime() * timeAccumulationScale;
}

void AccumulatedMovementProgressProvider::tick() {
    if (!initialized) return;
    if (ProgressCondition* gate = condition.get(); gate && !gate->checkProgressCondition()) return;
    for (size_t i = 0; i < movedTransforms.size() && i < positions.size(); ++i) {
        const engine::Transform* t = movedTransforms[i].get();
        // An object outside keeps its last inside sample, so one that leaves at x = 2 and returns
        // at x = 5 adds the straight 3 units.
        if (!t || !isWithinBounds(*t)) continue;
        const engine::Vector3 previous = positions[i];
        const engine::Vector3 current = t->position();
        positions[i] = current;
        // Skips the first sample, whose previous position is still zero; otherwise the object's
        // distance from the world origin would count as movement.
        if (previous.sqrMagnitude() >= 1e-10f)
            accumulatedDistance += engine::Vector3::distance(previous, current);
    }
    // With 10 required, 5 covered and 4 s inside, this gives 0.5 + 0.2 = 0.7. A required distance
    // of 0 counts as complete and avoids the division.
    lastProgress = requiredDistance == 0 ? 1.f
                                         : accumulatedDistance / requiredDistance +
                                               accumulatedTimeWithinBounds / kSecondsPerUnit;
}

float AccumulatedMovementProgressProvider::getProgress() {
    if (!initialized) return 0;
    // In this mode each query takes a sample, so movement between two queries counts as a straight
    // line.
    if (!waitForEndOfFrameToMeasure) tick();
    return lastProgress;
}

PP_TYPE_IMPL(AccumulatedMovementProgressProvider)
