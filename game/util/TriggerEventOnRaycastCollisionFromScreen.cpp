/*
 * Each physics step projects the target to a screen point and casts the camera's ray back through
 * it, so the collider hit may be another one lying along that ray.
 */
#include "game/util/TriggerEventOnRaycastCollisionFromScreen.h"

#include "game/util/FireCounter.h"

void TriggerEventOnRaycastCollisionFromScreen::describe(
    engine::TypeBuilder<TriggerEventOnRaycastCollisionFromScreen>& t) {
    using Self = TriggerEventOnRaycastCollisionFromScreen;
    t.field("target", &Self::target)
        .field("fireCount", &Self::fireCount)
        .field("fireOnlyOnce", &Self::fireOnlyOnce)
        .field("valueListeners", &Self::valueListeners)
        .field("targetListeners", &Self::targetListeners)
        .field("layerMask", &Self::layerMask)
        .field("camera", &Self::camera);
}

void TriggerEventOnRaycastCollisionFromScreen::fixedUpdate() {
    const engine::Vector3 screenPoint = camera->worldToScreenPoint(target->position());
    lastHitValue = engine::Physics::raycast(camera->screenPointToRay(screenPoint), hitInfo,
                                            engine::Physics::kInfinity, layerMask);
    // The cast comes before this gate, so lastHitValue and hitInfo stay current even when nothing
    // is reported. The counter is asked on misses as well as hits.
    if (!tryFire(fireCount, fireOnlyOnce)) return;
    valueListeners.invoke(lastHitValue);
    // hitInfo is read only after a hit; a null transform skips targetListeners.
    if (engine::Transform* hitTransform = lastHitValue ? hitInfo.transform() : nullptr)
        targetListeners.invoke(engine::Handle<engine::Transform>(hitTransform));
}

PP_TYPE_IMPL(TriggerEventOnRaycastCollisionFromScreen)
