// The holder of a physics puzzle's obstacles: every collider under colliderHolder.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class PhysicsEnvironmentContext : public engine::Behaviour {
    PP_TYPE(PhysicsEnvironmentContext, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> colliderHolder;

    static void describe(engine::TypeBuilder<PhysicsEnvironmentContext>& t) {
        t.field("colliderHolder", &PhysicsEnvironmentContext::colliderHolder);
    }

    // Every collider on colliderHolder and below it, to any depth, inactive ones included.
    std::vector<engine::Collider*> getColliders() const;
};
