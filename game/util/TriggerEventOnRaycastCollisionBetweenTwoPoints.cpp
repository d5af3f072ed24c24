/*
 * Each physics step builds a segment from the two transforms, lengthens it if asked, casts it and
 * turns the result into listener calls. The fire counter gates only listeners; valueListeners
 * keeps reporting after a single firing is used up.
 */
#include "game/util/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"

#include "game/util/FireCounter.h"

void TriggerEventOnRaycastCollisionBetweenTwoPoints::describe(
    engine::TypeBuilder<TriggerEventOnRaycastCollisionBetweenTwoPoints>& t) {
    using Self = TriggerEventOnRaycastCollisionBetweenTwoPoints;
    t.field("listeners", &Self::listeners)
        .field("from", &Self::from)
        .field("to", &Self::to)
        .field("fireCount", &Self::fireCount)
        .field("fireOnlyOnce", &Self::fireOnlyOnce)
        .field("reverse", &Self::reverse)
        .field("extendedLength", &Self::extendedLength)
        .field("valueListeners", &Self::valueListeners)
        .field("layerMask", &Self::layerMask);
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::fixedUpdate() {
    const engine::Vector3 origin = from->position();
    engine::Vector3 end = to->position();
    if (extendedLength > 0) {
        const engine::Vector3 along = end - origin;
        // Nearly coincident points give no usable direction, so they get no extension. From x = 0
        // to x = 4 with extendedLength 2, the end moves to x = 6.
        if (along.magnitude() > kSamePointDistance) end = end + along.normalized() * extendedLength;
    }
    const engine::Vector3 ray = end - origin;
    // The direction is not normalised, so the reach is passed separately as its magnitude.
    if (engine::Physics::raycast(origin, ray, hit, ray.magnitude(), layerMask)) {
        didHitLastTime = true;
        if (!reverse && tryFire(fireCount, fireOnlyOnce)) listeners.invoke();
        valueListeners.invoke(!reverse);
    } else {
        didHitLastTime = false;
        if (!reverse) return;
        if (tryFire(fireCount, fireOnlyOnce)) listeners.invoke();
        valueListeners.invoke(true);
    }
}

PP_TYPE_IMPL(TriggerEventOnRaycastCollisionBetweenTwoPoints)
