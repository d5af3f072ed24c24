// Names the template of an effect (confetti and the like) that effect spawners instantiate.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"

class EffectModel : public engine::DataAsset {
    PP_TYPE(EffectModel, engine::DataAsset)
  public:
    engine::AssetRef<engine::GameObject> effectPrefab;

    static void describe(engine::TypeBuilder<EffectModel>& t) {
        t.field("effectPrefab", &EffectModel::effectPrefab);
    }
};
