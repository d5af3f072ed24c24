// The placeholder mechanism for object templates that are not characters: at Preloading it spawns its
// model's template (with the PlaceholderInstanceCreated configs), then lets every
// PrefabPlaceholderCustomization on its own object adjust the new instance. PlaceholderAwarePrefab sits on
// the root of such templates.
#pragma once

#include <string>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "game/core/LevelLoadingPlaceholder.h"
#include "game/core/PrefabPlaceholderModel.h"

class PlaceholderAwarePrefab : public engine::Behaviour {
    PP_TYPE(PlaceholderAwarePrefab, engine::Behaviour)
  public:
    engine::AssetRef<PrefabPlaceholderModel> model;

    static void describe(engine::TypeBuilder<PlaceholderAwarePrefab>& t) {
        t.field("model", &PlaceholderAwarePrefab::model);
    }
};

class PrefabPlaceholder : public LevelLoadingPlaceholder {
    PP_TYPE(PrefabPlaceholder, LevelLoadingPlaceholder)
  public:
    engine::AssetRef<PrefabPlaceholderModel> model;

    static void describe(engine::TypeBuilder<PrefabPlaceholder>& t);

    // "Prefab-" and the model's id ("Prefab" without a model).
    std::string getGizmoText() override;
    engine::GameObject* getPrefab() override;
    engine::GameObject* instantiatePlaceholder() override;
    // Twice the model's extents; zero without a model.
    engine::Vector3 getPlaceholderSize() override;
    std::string getNameSlug() override;
    // Every PrefabPlaceholderCustomization on the placeholder's object, in component order, adjusts the
    // instance (when there is one).
    void applyCustomizations();
};
