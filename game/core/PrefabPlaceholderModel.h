// Describes an object template that a level placeholder instantiates: its id (the placeholder's name slug),
// its bounds (size and editor outline) and the template.
#pragma once

#include <string>

#include "engine/content/asset_ref.h"
#include "engine/math/bounds.h"
#include "game/core/ManagedObject.h"

class PrefabPlaceholderModel : public ManagedObject {
    PP_TYPE(PrefabPlaceholderModel, ManagedObject)
  public:
    std::string modelId;  // stored as "id" (id() is the object id)
    engine::Bounds bounds;
    engine::AssetRef<engine::GameObject> prefab;

    void onBegin() override {}
    void onEnd() override {}

    static void describe(engine::TypeBuilder<PrefabPlaceholderModel>& t) {
        t.field("id", &PrefabPlaceholderModel::modelId)
            .field("bounds", &PrefabPlaceholderModel::bounds)
            .field("prefab", &PrefabPlaceholderModel::prefab);
    }
};
