/*
 * Supplies what a spring drag needs from an object: its body, a place to grab it and news of its
 * touching state, plus the search for obstacle colliders. The collision switch is added in awake()
 * and the body looked up in start(), so listeners can be added from awake() on, while the body is
 * there only after start(). The box kind extends start() with its collider and grab zones, which
 * getClosestPoint() then reads for each touch.
 */
#include "game/ravad/PhysicsMovableObject.h"

#include "engine/scene/game_object.h"
#include "game/ravad/PhysicsEnvironmentContext.h"
#include "game/util/TransformUtils.h"

std::vector<engine::Collider*> PhysicsEnvironmentContext::getColliders() const {
    std::vector<engine::Collider*> found;
    // The depth limit of 1 << 20 (1,048,576) levels stands for no limit; without a holder the list
    // stays empty.
    if (engine::GameObject* holder = colliderHolder.get())
        TransformUtils::findAll<engine::Collider>(&holder->transform(), found, 1 << 20, true);
    return found;
}

void PhysicsMovableObject::describe(engine::TypeBuilder<PhysicsMovableObject>& t) {
    t.field("nonPenetrablePoints", &PhysicsMovableObject::nonPenetrablePoints);
}

void PhysicsMovableObject::awake() {
    collisionSwitch = gameObject().addComponent<CollisionSwitch>();
}

void PhysicsMovableObject::start() {
    rb = gameObject().getComponent<engine::Rigidbody>();
}

engine::Connection PhysicsMovableObject::addCollisionStateListener(std::function<void(bool)> listener) {
    CollisionSwitch* s = collisionSwitch.get();
    if (!s || !listener) return {};
    // The current state goes out first because the next line moves the listener away.
    listener(s->flag->getValue());
    return s->flag->stateListeners().connect(std::move(listener));
}

void CubePhysicsMovableObject::describe(engine::TypeBuilder<CubePhysicsMovableObject>& t) {
    t.field("collider", &CubePhysicsMovableObject::collider)
        .field("touchTransforms", &CubePhysicsMovableObject::touchTransforms);
}

void CubePhysicsMovableObject::start() {
    PhysicsMovableObject::start();
    collider = gameObject().getComponent<engine::BoxCollider>();
    bool any = false;
    for (const engine::Handle<engine::Transform>& t : touchTransforms)
        any = any || t.get();
    // With no live zone configured, the object's own transform becomes the single grab zone.
    if (!any) touchTransforms = {&transform()};
}

engine::Vector3 CubePhysicsMovableObject::getClosestPoint(engine::Vector3 position) {
    float best = kFarDistance;
    engine::Vector3 result = position;
    for (const engine::Handle<engine::Transform>& t : touchTransforms) {
        const engine::Transform* zone = t.get();
        if (!zone) continue;
        bounds = TransformUtils::getBoundsFromTransform(*zone);
        if (bounds.contains(position)) return position;
        const engine::Vector3 c = bounds.closestPoint(position);
        const float d = (c - position).magnitude();
        // Zones 3 and 1.5 away give the point at 1.5; the strict comparison keeps the earlier zone
        // on a tie and leaves out one exactly kFarDistance away.
        if (d < best) {
            best = d;
            result = c;
        }
    }
    return result;
}

PP_TYPE_IMPL(PhysicsEnvironmentContext)
PP_TYPE_IMPL(PhysicsMovableObject)
PP_TYPE_IMPL(CubePhysicsMovableObject)
