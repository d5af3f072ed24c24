/*
 * Looks up the object and transform through the collider handle on each call instead of storing
 * them, so a record kept after its collider is destroyed answers nullptr; callers must test the
 * result.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace engine
