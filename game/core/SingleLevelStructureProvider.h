// One level as a segment of the structure: its definition template is instantiated under the provider on
// first use and that one instance is handed out for every index. A disabled provider counts no level.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStructureProvider.h"

class SingleLevelStructureProvider : public LevelStructureProvider {
    PP_TYPE(SingleLevelStructureProvider, LevelStructureProvider)
  public:
    // A template whose root carries the LevelDefinition.
    engine::AssetRef<engine::GameObject> levelDefinition;
    engine::Handle<LevelDefinition> levelDefinitionInstance;
    bool disabled = false;

    static void describe(engine::TypeBuilder<SingleLevelStructureProvider>& t) {
        t.field("levelDefinition", &SingleLevelStructureProvider::levelDefinition)
            .field("disabled", &SingleLevelStructureProvider::disabled);
    }

    int getLevelCount() override { return disabled ? 0 : 1; }
    // The one instance, numbered 1, for any index; none when the template holds no definition.
    LevelDefinition* getLevelDefinition(int index, int loopedCount) override;
    int getTransitionLevelCount() override;
    int getPlayableLevelCount() override { return disabled ? 0 : 1; }
    int getLocalPlayableLevelIndex(int localIndex) override { return localIndex; }
    bool disableLevel(int, int) override {
        disabled = true;
        return true;
    }
};
