/*
 * Turns the distance from one object to the nearest of several others into progress, from 0 at a
 * far distance to 1 once within maxDistance. The far end is stretched in start() to the actual
 * starting distance, and getProgress() measures again at each call, so the value falls when the
 * objects part.
 */
#include "game/ravad/RequireMaxDistanceBetweenObjectProgressProvider.h"

#include <algorithm>

void RequireMaxDistanceBetweenObjectProgressProvider::describe(
    engine::TypeBuilder<RequireMaxDistanceBetweenObjectProgressProvider>& t) {
    t.field("objectA", &RequireMaxDistanceBetweenObjectProgressProvider::objectA)
        .field("objectsB", &RequireMaxDistanceBetweenObjectProgressProvider::objectsB)
        .field("minDistanceToMeasureProgress",
               &RequireMaxDistanceBetweenObjectProgressProvider::minDistanceToMeasureProgress)
        .field("maxDistance", &RequireMaxDistanceBetweenObjectProgressProvider::maxDistance);
}

void RequireMaxDistanceBetweenObjectProgressProvider::start() {
    const float d = getClosestDistance();
    // The far end is only ever raised: with 5 configured, a start at 8 moves it to 8, while a
    // start at 3 leaves it at 5, so progress may begin above 0.
    if (d > minDistanceToMeasureProgress) minDistanceToMeasureProgress = d;
}

float RequireMaxDistanceBetweenObjectProgressProvider::getClosestDistance() const {
    float best = kFarDistance;
    const engine::Transform* a = objectA.get();
    if (!a) return best;
    const engine::Vector3 from = a->position();
    for (const engine::Handle<engine::Transform>& b : objectsB) {
        const engine::Transform* other = b.get();
        if (!other) continue;
        const float d = (other->position() - from).magnitude();
        if (d < best) best = d;
    }
    return best;
}

float RequireMaxDistanceBetweenObjectProgressProvider::getProgress() {
    if (!objectA.get() || objectsB.empty()) return 0;
    const float d = getClosestDistance();
    if (d <= maxDistance) return 1;
    const float span = minDistanceToMeasureProgress - maxDistance;
    // Equal distances leave nothing to measure: not met until within maxDistance.
    if (!(span > 0)) return 0;
    // With a far end of 10 and maxDistance 2, a distance of 4 gives 6 / 8 = 0.75; beyond 10 the
    // quotient is negative and the clamp holds it at 0.
    return std::clamp((minDistanceToMeasureProgress - d) / span, 0.f, 1.f);
}

PP_TYPE_IMPL(RequireMaxDistanceBetweenObjectProgressProvider)
