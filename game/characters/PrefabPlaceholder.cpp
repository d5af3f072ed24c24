/*
 * Spawns the prefab named by a placeholder's model and then lets the customization components on
 * the placeholder's own object change the new instance. Without a model there is no prefab, the
 * size is zero and the names fall back to defaults.
 */
#include "game/characters/PrefabPlaceholder.h"

#include "engine/scene/game_object.h"
#include "game/core/PrefabPlaceholderCustomization.h"

void PrefabPlaceholder::describe(engine::TypeBuilder<PrefabPlaceholder>& t) {
    t.field("model", &PrefabPlaceholder::model);
}

std::string PrefabPlaceholder::getGizmoText() {
    const PrefabPlaceholderModel* m = model.get();
    return m ? "Prefab-" + m->modelId : "Prefab";
}

engine::GameObject* PrefabPlaceholder::getPrefab() {
    const PrefabPlaceholderModel* m = model.get();
    return m ? m->prefab.get() : nullptr;
}

engine::GameObject* PrefabPlaceholder::instantiatePlaceholder() {
    engine::GameObject* made = LevelLoadingPlaceholder::instantiatePlaceholder(true);
    // Must follow the base call, since it works on `instance` and does nothing while that is
    // empty.
    applyCustomizations();
    return made;
}

engine::Vector3 PrefabPlaceholder::getPlaceholderSize() {
    const PrefabPlaceholderModel* m = model.get();
    // Extents are half sizes: (1, 0.5, 2) gives a size of (2, 1, 4).
    return m ? m->bounds.extents * 2.0f : engine::Vector3{};
}

std::string PrefabPlaceholder::getNameSlug() {
    const PrefabPlaceholderModel* m = model.get();
    return m ? m->modelId : std::string();
}

void PrefabPlaceholder::applyCustomizations() {
    engine::GameObject* made = instance.get();
    if (!made) return;
    for (PrefabPlaceholderCustomization* customization :
         gameObject().getComponents<PrefabPlaceholderCustomization>())
        customization->customize(*made);
}

PP_TYPE_IMPL(PlaceholderAwarePrefab)
PP_TYPE_IMPL(PrefabPlaceholder)
