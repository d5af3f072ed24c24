/*
 * Turns the depth of a moved object inside a radius into a value from 0 to 1. initialize()
 * launches doInitialize(), which reads the radius and, after a short wait, settles the reference
 * depth that getProgress() measures against. Both go through getDistanceToRadiusBounds(), which
 * needs the radius to be set first.
 */
#include "game/guidepoints/DistanceProgressProvider.h"

#include <algorithm>

#include "engine/scene/transform.h"

void DistanceProgressProvider::describe(engine::TypeBuilder<DistanceProgressProvider>& t) {
    t.field("target", &DistanceProgressProvider::target)
        .field("movedObject", &DistanceProgressProvider::movedObject)
        .field("ignoreXAxisDistance", &DistanceProgressProvider::ignoreXAxisDistance)
        .field("ignoreYAxisDistance", &DistanceProgressProvider::ignoreYAxisDistance)
        .field("ignoreZAxisDistance", &DistanceProgressProvider::ignoreZAxisDistance)
        .field("leniencyDistance", &DistanceProgressProvider::leniencyDistance)
        .field("minOriginalDistanceToRadiusBounds",
               &DistanceProgressProvider::minOriginalDistanceToRadiusBounds);
}

float DistanceProgressProvider::getDistanceToRadiusBounds() {
    const engine::Transform* moved = movedObject.get();
    const engine::Transform* goal = target.get();
    if (!moved || !goal) return 0;
    // Stored before axes are ignored, so the field holds the full world position.
    lastMovedObjectPosition = moved->position();
    engine::Vector3 d = goal->position() - lastMovedObjectPosition;
    if (ignoreXAxisDistance) d.x = 0;
    if (ignoreYAxisDistance) d.y = 0;
    if (ignoreZAxisDistance) d.z = 0;
    // With radius 2, distance 1.2 and leniency 0.3 the result is 0.5; at distance 3 it is -1.3,
    // outside.
    return radius - d.magnitude() - leniencyDistance;
}

void DistanceProgressProvider::initialize() {
    ProgressProvider::initialize();
    startTask(doInitialize());
}

engine::Task DistanceProgressProvider::doInitialize() {
    // Read once, so a later change of scale does not alter the radius.
    radius = 0.5f * transform().lossyScale().x;
    originalDistanceToRadiusBounds = getDistanceToRadiusBounds();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    float reference = getDistanceToRadiusBounds();
    if (leniencyDistance > 0) reference -= leniencyDistance;
    originalDistanceToRadiusBounds = reference > 0 ? reference : minOriginalDistanceToRadiusBounds;
}

float DistanceProgressProvider::getProgress() {
    if (originalDistanceToRadiusBounds == 0) return 0;
    const float depth = getDistanceToRadiusBounds();
    const float span = radius - originalDistanceToRadiusBounds;
    // Written as a negated test so that a NaN span also lands here instead of reaching the
    // division.
    if (!(span > 0)) {
        // Started at the target, or a fallback reference deeper than a small radius: there is no way in to
        // measure; inside the radius counts as done.
        faults_.warnOnce(*this, "DistanceProgressProvider reference depth reaches its radius");
        lastProgress = depth > 0 ? 1.f : 0.f;
        return lastProgress;
    }
    // With radius 2 and reference 0.5 the span is 1.5, so a depth of 0.75 gives 0.5; negative
    // depths clamp to 0.
    lastProgress = std::clamp(depth / span, 0.f, 1.f);
    return lastProgress;
}

PP_TYPE_IMPL(DistanceProgressProvider)
