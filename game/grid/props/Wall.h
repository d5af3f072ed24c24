// A wall of a level's scenery: reports the top of its collider (the first on its object at start-up),
// which scene content reads. 0 without a collider.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Wall : public engine::Behaviour {
    PP_TYPE(Wall, engine::Behaviour)
  public:
    engine::Handle<engine::Collider> collider;

    static void describe(engine::TypeBuilder<Wall>& t) { t.field("collider", &Wall::collider); }
    // The top of the collider's world bounds: centre height plus half the height.
    float getTopY() const {
        const engine::Collider* c = collider.get();
        return c ? c->bounds().center.y + c->bounds().extents.y : 0.0f;
    }

  protected:
    void start() override {
        if (!collider) collider = gameObject().getComponent<engine::Collider>();
    }
};
