/*
 * Rebuilds the grid from scratch: the old children go first, then each cell gets a random
 * template, column by column, with the template's own local rotation and scale.
 */
#include "game/util/GridPrefabGenerator.h"

#include "engine/scene/transform.h"
#include "game/util/CollectionUtils.h"
#include "game/util/EditorUtils.h"

void GridPrefabGenerator::generate() {
    EditorUtils::removeAllChildren(&transform());
    // The size is stored, so later calls keep it even if the first template changes. With no
    // templates and a zero size, at() throws after the children were removed.
    if (prefabSize == engine::Vector3::zero()) prefabSize = prefabs.at(0)->transform().localScale();
    for (int i = 0; i < countX; ++i) {
        for (int j = 0; j < countY; ++j) {
            const engine::AssetRef<engine::GameObject>& prefab = CollectionUtils::random(prefabs);
            engine::GameObject* copy = EditorUtils::instantiatePrefab(*prefab, &transform());
            // Linked instantiation gives no object in the game, so nothing is placed.
            if (!copy) continue;
            engine::Transform& placed = copy->transform();
            placed.setLocalRotation(prefab->transform().localRotation());
            placed.setLocalScale(prefab->transform().localScale());
            // With prefabSize.x 2, column 0 sits at x -1.5 in even rows and at -1 in odd ones.
            const float shift = (brickPattern && j % 2 == 0) ? -0.25f * prefabSize.x : 0.0f;
            placed.setLocalPosition(
                {shift + (float(i) - 0.5f) * prefabSize.x, (float(j) - 0.5f) * prefabSize.y, 0});
            EditorUtils::setDirty(copy);
        }
    }
}

PP_TYPE_IMPL(GridPrefabGenerator)
