/*
 * Contact detection is set up once in initialize; from then on the event's callback sets
 * didCollide and getProgress only reads that flag.
 */
#include "game/ravad/RequireTriggerCollisionProgressProvider.h"

#include "engine/scene/transform.h"
#include "game/util/TriggerEventOnCollision.h"

void RequireTriggerCollisionProgressProvider::describe(
    engine::TypeBuilder<RequireTriggerCollisionProgressProvider>& t) {
    t.field("colliderA", &RequireTriggerCollisionProgressProvider::colliderA)
        .field("colliderB", &RequireTriggerCollisionProgressProvider::colliderB)
        .field("didCollide", &RequireTriggerCollisionProgressProvider::didCollide);
}

void RequireTriggerCollisionProgressProvider::initialize() {
    engine::GameObject* a = colliderA.get();
    engine::GameObject* b = colliderB.get();
    // With either object missing no listener is set up, so progress stays at whatever didCollide
    // already holds, 0 by default.
    if (!a || !b) return;
    auto* events = a->addComponent<TriggerEventOnCollision>();
    events->optionalTargetParent = &b->transform();
    events->listeners.addListener([this] { handleCollision(); }, this);
}

PP_TYPE_IMPL(RequireTriggerCollisionProgressProvider)
