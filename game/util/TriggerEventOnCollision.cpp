/*
 * Six contact callbacks feed two handlers, each callback passing the switch for its kind of
 * contact. The handlers filter by collider, record the contact and end in tryFire, which applies
 * the enabled, single-firing and cooldown gates. Recording comes before those gates, so
 * lastCollisionCollider can name a contact that fired nothing.
 */
#include "game/util/TriggerEventOnCollision.h"

#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "game/util/TransformUtils.h"

void TriggerEventOnCollision::describe(engine::TypeBuilder<TriggerEventOnCollision>& t) {
    t.field("listeners", &TriggerEventOnCollision::listeners)
        .field("fireOnlyOnce", &TriggerEventOnCollision::fireOnlyOnce)
        .field("fireCount", &TriggerEventOnCollision::fireCount)
        .field("triggerOnEnter", &TriggerEventOnCollision::triggerOnEnter)
        .field("triggerOnExit", &TriggerEventOnCollision::triggerOnExit)
        .field("triggerOnStay", &TriggerEventOnCollision::triggerOnStay)
        .field("optionalTargetCollider", &TriggerEventOnCollision::optionalTargetCollider)
        .field("optionalTargetParent", &TriggerEventOnCollision::optionalTargetParent)
        .field("cooldownBetweenFiring", &TriggerEventOnCollision::cooldownBetweenFiring)
        .field("lastFireTimestamp", &TriggerEventOnCollision::lastFireTimestamp)
        .operation("setTriggerOnEnter", &TriggerEventOnCollision::setTriggerOnEnter)
        .operation("setTriggerOnStay", &TriggerEventOnCollision::setTriggerOnStay)
        .operation("setTriggerOnExit", &TriggerEventOnCollision::setTriggerOnExit);
}

void TriggerEventOnCollision::onCollisionEnter(const engine::Collision& collision) {
    handleCollision(triggerOnEnter, collision);
}
void TriggerEventOnCollision::onCollisionStay(const engine::Collision& collision) {
    handleCollision(triggerOnStay, collision);
}
void TriggerEventOnCollision::onCollisionExit(const engine::Collision& collision) {
    handleCollision(triggerOnExit, collision);
}
void TriggerEventOnCollision::onTriggerEnter(engine::Collider& other) {
    handleTrigger(triggerOnEnter, other);
}
void TriggerEventOnCollision::onTriggerStay(engine::Collider& other) {
    handleTrigger(triggerOnStay, other);
}
void TriggerEventOnCollision::onTriggerExit(engine::Collider& other) {
    handleTrigger(triggerOnExit, other);
}

bool TriggerEventOnCollision::isApplicable(const engine::Collider& other) const {
    // The collider filter, when set, wins over the parent filter.
    if (engine::Collider* target = optionalTargetCollider.get()) return target == &other;
    // Reached only when no collider filter is set; the parent's own collider passes as well as
    // those below it.
    if (engine::Transform* parent = optionalTargetParent.get())
        return &other.transform() == parent || TransformUtils::isParent(&other.transform(), parent);
    return true;
}

void TriggerEventOnCollision::handleCollision(bool handled, const engine::Collision& collision) {
    // The handle may yield null, so it is tested before isApplicable takes a reference.
    engine::Collider* other = collision.collider.get();
    if (!handled || !other || !isApplicable(*other)) return;
    lastCollisionCollider = other;
    lastCollision = collision;
    tryFire();
}

void TriggerEventOnCollision::handleTrigger(bool handled, engine::Collider& other) {
    if (!handled || !isApplicable(other)) return;
    // A trigger contact brings no Collision, so lastCollision keeps the previous solid contact and
    // may be older than lastCollisionCollider.
    lastCollisionCollider = &other;
    tryFire();
}

void TriggerEventOnCollision::tryFire() {
    // The single firing is judged by fireCount, so setting that back to 0 arms the component
    // again.
    if (!enabled() || (fireOnlyOnce && fireCount > 0)) return;
    const float now = engine::Time::time();
    // The first firing skips the cooldown, as lastFireTimestamp marks no firing yet. The
    // comparison is strict: with a cooldown of 2 and a firing at 10, a contact at 12 is refused
    // and one at 12.5 fires. A cooldown of about 0 bypasses the test, which would otherwise refuse
    // a second firing at the same time value.
    if (fireCount > 0 && !engine::mathf::approximately(cooldownBetweenFiring, 0) &&
        !(now - lastFireTimestamp > cooldownBetweenFiring))
        return;
    // Time and count are stored before the call, so a listener that leads back here meets the
    // updated gates.
    lastFireTimestamp = now;
    ++fireCount;
    listeners.invoke();
}

PP_TYPE_IMPL(TriggerEventOnCollision)
