// Spawns an effect (confetti and the like) from an effect model's template under its own transform.
// Here: one spawn on demand, as the level's confetti asks for it.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/util/EffectModel.h"

class SpawnEffectModel : public engine::Behaviour {
    PP_TYPE(SpawnEffectModel, engine::Behaviour)
  public:
    engine::AssetRef<EffectModel> model;
    // Moves each spawned effect under the level that owns the spawner.
    bool setLevelParent = false;

    static void describe(engine::TypeBuilder<SpawnEffectModel>& t) {
        t.field("model", &SpawnEffectModel::model).field("setLevelParent", &SpawnEffectModel::setLevelParent);
    }

    // One effect instance at the spawner's world pose as its child, with the template's local rotation;
    // nothing when the model has no template. Returns the instance.
    virtual engine::GameObject* spawn();
};
