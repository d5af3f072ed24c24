// Level-editor settings kept on objects placed along paths: whether the editor snaps the object to its
// path, and what a generator lays along a path at which gap. The game reads neither.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/util/Generator.h"

class PathSnappable : public engine::Behaviour {
    PP_TYPE(PathSnappable, engine::Behaviour)
  public:
    bool enableSnapping = true;

    static void describe(engine::TypeBuilder<PathSnappable>& t) {
        t.field("enableSnapping", &PathSnappable::enableSnapping);
    }
};

class GenerateAlongPath : public Generator {
    PP_TYPE(GenerateAlongPath, Generator)
  public:
    engine::AssetRef<engine::GameObject> prefab;
    float gap = 1.0f;

    static void describe(engine::TypeBuilder<GenerateAlongPath>& t) {
        t.field("prefab", &GenerateAlongPath::prefab).field("gap", &GenerateAlongPath::gap);
    }
    // Laying objects along a path is a level-building step; nothing happens in the game.
    void generate() override {}
};
