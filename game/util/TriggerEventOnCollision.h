// Fires its listeners on contact events of its own object: solid and trigger-volume entry, stay and exit,
// each kind only while its switch is set, optionally only for one collider (or else for colliders on or
// below one transform), with a cooldown of game time between firings and an optional single firing in
// its whole life. Nothing fires while it is disabled. The last contact stays readable in
// lastCollisionCollider and lastCollision (solid contacts only) while the listeners run.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class TriggerEventOnCollision : public engine::Behaviour, public engine::CollisionListener {
    PP_TYPE(TriggerEventOnCollision, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    bool fireOnlyOnce = false;
    int fireCount = 0;
    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    bool triggerOnStay = false;
    engine::Handle<engine::Collider> optionalTargetCollider;
    engine::Handle<engine::Transform> optionalTargetParent;
    float cooldownBetweenFiring = 0;
    float lastFireTimestamp = 0;
    engine::Handle<engine::Collider> lastCollisionCollider;
    engine::Collision lastCollision;

    void setTriggerOnEnter(bool b) { triggerOnEnter = b; }
    void setTriggerOnStay(bool b) { triggerOnStay = b; }
    void setTriggerOnExit(bool b) { triggerOnExit = b; }

    static void describe(engine::TypeBuilder<TriggerEventOnCollision>& t);

    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    bool isApplicable(const engine::Collider& other) const;
    void handleCollision(bool handled, const engine::Collision& collision);
    void handleTrigger(bool handled, engine::Collider& other);
    void tryFire();
};
