// A whole level list as one segment of the structure. The list template is instantiated under the
// provider on first use, built, and its definitions told that they belong to this provider. The level
// count is cached (-1: not computed yet) and recomputed after a level is disabled.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStructureProvider.h"

class LevelDefinitionList;

class LevelDefinitionListStructureProvider : public LevelStructureProvider {
    PP_TYPE(LevelDefinitionListStructureProvider, LevelStructureProvider)
  public:
    // A template whose root carries the LevelDefinitionList.
    engine::AssetRef<engine::GameObject> levelsPrefab;
    engine::Handle<LevelDefinitionList> levelsInstance;
    int levelCount = -1;
    int transitionLevelCount = -1;

    static constexpr const char* kMainRoadList = "levels/main_road";
    // A level list played in place of the main road by every provider that names it (the app's
    // --level-list option); empty for none. Read when a provider first builds its list.
    static void setMainRoadReplacement(std::string path) { mainRoadReplacement_ = std::move(path); }
    static const std::string& mainRoadReplacement() { return mainRoadReplacement_; }

    static void describe(engine::TypeBuilder<LevelDefinitionListStructureProvider>& t) {
        t.field("levelsPrefab", &LevelDefinitionListStructureProvider::levelsPrefab);
    }

    // The list instance, made on first use; none (logged once) when the template holds no list.
    LevelDefinitionList* getLevels();

    int getLevelCount() override;
    // The list's definition at that index (loopedCount is not used).
    LevelDefinition* getLevelDefinition(int index, int loopedCount) override;
    int getTransitionLevelCount() override;
    // Both read one count of the playable levels before each position, made once per sequence.
    int getPlayableLevelCount() override;
    int getLocalPlayableLevelIndex(int localIndex) override;
    bool disableLevel(int index, int loopCount) override;

  private:
    // The playable levels among the first k definitions, for k from 0 to the count.
    const std::vector<int>& playableBefore();
    std::vector<int> playableBefore_;
    bool reportedMissingList_ = false;
    static inline std::string mainRoadReplacement_;
};
