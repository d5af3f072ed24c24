// Each physics step casts a ray from `from` to `to` (optionally extendedLength further) against
// layerMask. Normally a hit fires the listeners (through the fire counter) and reports true; with
// `reverse` a miss fires and reports true, a hit only reports false. Without `reverse` a miss reports
// nothing.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class TriggerEventOnRaycastCollisionBetweenTwoPoints : public engine::Behaviour {
    PP_TYPE(TriggerEventOnRaycastCollisionBetweenTwoPoints, engine::Behaviour)
  public:
    // This behaviour's own hit report, kept apart from the kit's BoolEvent.
    using BoolEvent = engine::PersistentEvent<bool>;

    static constexpr float kSamePointDistance = 0.00001f;

    engine::PersistentEvent<> listeners;
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    int fireCount = 0;
    bool fireOnlyOnce = false;
    bool reverse = false;
    float extendedLength = 0;
    BoolEvent valueListeners;
    int layerMask = engine::Physics::kDefaultRaycastLayers;
    bool didHitLastTime = false;
    engine::RaycastHit hit;

    static void describe(engine::TypeBuilder<TriggerEventOnRaycastCollisionBetweenTwoPoints>& t);

  protected:
    void fixedUpdate() override;
};
