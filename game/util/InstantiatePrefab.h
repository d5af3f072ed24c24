// instantiate() puts a copy of `prefab` under `parent`, placed in the parent's frame as this component's
// object is placed in its own parent's (local position, rotation and scale). Bound to designer events.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class InstantiatePrefab : public engine::Behaviour {
    PP_TYPE(InstantiatePrefab, engine::Behaviour)
  public:
    engine::AssetRef<engine::GameObject> prefab;
    engine::Handle<engine::Transform> parent;

    void instantiate();

    static void describe(engine::TypeBuilder<InstantiatePrefab>& t) {
        t.field("prefab", &InstantiatePrefab::prefab)
            .field("parent", &InstantiatePrefab::parent)
            .operation("instantiate", &InstantiatePrefab::instantiate);
    }
};
