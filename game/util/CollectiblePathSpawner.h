// A level-building step that spawns collectibles along a Bezier path; it does nothing in the game.
#pragma once

#include "engine/content/asset_ref.h"
#include "game/util/Generator.h"

class CollectiblePathSpawner : public Generator {
    PP_TYPE(CollectiblePathSpawner, Generator)
  public:
    // The path the collectibles are spread along is edited with the path tool, which the game does not
    // carry; the component keeps only its spawning settings.
    float collectibleSize = 0.5f;
    float spawnProbability = 0.35f;
    engine::AssetRef<engine::GameObject> collectiblePrefab;

    void generate() override {}
    using Generator::clearGenerated;
    void clearGenerated() override {
        if (clearOnGenerate) clearGenerated(&transform());
    }

    static void describe(engine::TypeBuilder<CollectiblePathSpawner>& t) {
        t.field("collectibleSize", &CollectiblePathSpawner::collectibleSize)
            .field("spawnProbability", &CollectiblePathSpawner::spawnProbability)
            .field("collectiblePrefab", &CollectiblePathSpawner::collectiblePrefab);
    }
};
