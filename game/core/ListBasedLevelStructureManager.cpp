#include "game/core/ListBasedLevelStructureManager.h"

#include <algorithm>
#include <functional>

#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureProvider.h"

void ListBasedLevelStructureManager::initialize() {
    recount();
}

void ListBasedLevelStructureManager::recount() {
    levelCount = 0;
    transitionLevelCount = 0;
    for (const engine::Handle<LevelStructureProvider>& handle : structureProviders) {
        if (LevelStructureProvider* provider = handle.get()) {
            levelCount += provider->getLevelCount();
            transitionLevelCount += provider->getTransitionLevelCount();
        }
    }
}

LevelDefinition* ListBasedLevelStructureManager::getLevel(int index) {
    if (structureProviders.empty() || index < 1) return nullptr;
    int passes = 0;
    // Not reset between passes: the display number counts on through the loops.
    int playablePassedOver = 0;
    while (true) {
        int levelsInPass = 0;
        for (const engine::Handle<LevelStructureProvider>& handle : structureProviders) {
            LevelStructureProvider* provider = handle.get();
            if (!provider) continue;
            const int count = provider->getLevelCount();
            levelsInPass += std::max(count, 0);
            if (count < index) {
                index -= count;
                playablePassedOver += provider->getPlayableLevelCount();
                continue;
            }
            if (LevelDefinition* definition = provider->getLevelDefinition(index, passes)) {
                definition->loopIndex = passes;
                definition->playableGlobalLevelIndex =
                    playablePassedOver + provider->getLocalPlayableLevelIndex(index);
                return definition;
            }
            index = 0;
        }
        // A pass over providers that hold no level makes no progress.
        if (index < 1 || levelsInPass == 0) return nullptr;
        ++passes;
    }
}

void ListBasedLevelStructureManager::disableLevels(std::vector<int> indexes) {
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    for (int index : indexes)
        disableLevel(index);
    // The providers' own counts change with the removals; so must the totals, or the structure would go
    // on looping at the old length and report a maximum index past its last level.
    recount();
}

bool ListBasedLevelStructureManager::disableLevel(int index) {
    if (structureProviders.empty() || index < 1) return false;
    int loopCount = 0;
    while (true) {
        int levelsInPass = 0;
        for (const engine::Handle<LevelStructureProvider>& handle : structureProviders) {
            LevelStructureProvider* provider = handle.get();
            if (!provider) continue;
            const int count = provider->getLevelCount();
            if (count < 1) continue;
            levelsInPass += count;
            if (count < index) {
                index -= count;
                continue;
            }
            return provider->disableLevel(index, loopCount);
        }
        if (index < 1 || levelsInPass == 0) return false;
        ++loopCount;
    }
}
