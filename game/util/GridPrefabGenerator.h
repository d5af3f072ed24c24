// Fills its object with a countX by countY grid of templates picked at random from `prefabs`, optionally
// in a brick pattern. It places editor instances of the templates, which the game cannot make, so in the
// game generate() only clears the children.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class GridPrefabGenerator : public engine::Behaviour {
    PP_TYPE(GridPrefabGenerator, engine::Behaviour)
  public:
    int countX = 0;
    int countY = 0;
    // Zero takes the local scale of the first template.
    engine::Vector3 prefabSize;
    std::vector<engine::AssetRef<engine::GameObject>> prefabs;
    // Even rows shift by a quarter of a cell to the left.
    bool brickPattern = false;

    void generate();

    static void describe(engine::TypeBuilder<GridPrefabGenerator>& t) {
        t.field("countX", &GridPrefabGenerator::countX)
            .field("countY", &GridPrefabGenerator::countY)
            .field("prefabSize", &GridPrefabGenerator::prefabSize)
            .field("prefabs", &GridPrefabGenerator::prefabs)
            .field("brickPattern", &GridPrefabGenerator::brickPattern)
            .operation("generate", &GridPrefabGenerator::generate);
    }
};
