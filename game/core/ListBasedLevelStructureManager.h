// The level structure as a chain of segments (providers) played in order. An index past the last segment
// starts again from the first and counts the passes (the definition's loopIndex); the number shown to the
// player (playableGlobalLevelIndex) keeps counting up through the passes. Disabling levels recounts the
// structure, so the maximum index and the looping follow the levels that are left.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/LevelStructureManager.h"

class LevelStructureProvider;

class ListBasedLevelStructureManager : public LevelStructureManager {
    PP_TYPE(ListBasedLevelStructureManager, LevelStructureManager)
  public:
    std::vector<engine::Handle<LevelStructureProvider>> structureProviders;
    // Totals over the providers, computed by initialize and after levels are disabled.
    int levelCount = 0;
    int transitionLevelCount = 0;

    static void describe(engine::TypeBuilder<ListBasedLevelStructureManager>& t) {
        t.field("structureProviders", &ListBasedLevelStructureManager::structureProviders);
    }

    // Sums the providers' counts (which builds their lists).
    void initialize() override;
    int getMaxLevelIndex() override { return levelCount; }
    LevelDefinition* getLevel(int index) override;
    LevelDefinition* findLevel(int index) override { return locate(index).definition; }

    int getLevelCount() { return getMaxLevelIndex(); }
    bool isLevelsLooped(int levelIndex) const { return levelCount != 0 && levelCount < levelIndex; }
    int getLoopCount(int levelIndex) const { return levelCount == 0 ? 0 : (levelIndex - 1) / levelCount; }
    // Disables the levels at these 1-based indexes, highest first, so that earlier removals do not shift
    // the later ones; then recounts.
    void disableLevels(std::vector<int> indexes);

  private:
    // An index reduced into the first pass: how many whole passes lie before it and how many playable
    // levels they held.
    struct WholePasses {
        int index = 0;
        int passes = 0;
        int playablePassedOver = 0;
    };
    WholePasses skipWholePasses(int index);
    // Where a 1-based index lands: its definition, the pass it is in and its playable number overall.
    struct Located {
        LevelDefinition* definition = nullptr;
        int passes = 0;
        int playableGlobalLevelIndex = 0;
    };
    Located locate(int index);
    bool disableLevel(int index);
    void recount();
};
