#include "game/core/ListBasedLevelStructureManager.h"

#include <algorithm>
#include <functional>
#include <limits>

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

ListBasedLevelStructureManager::WholePasses ListBasedLevelStructureManager::skipWholePasses(int index) {
    int64_t levelsInPass = 0;
    int64_t playableInPass = 0;
    for (const engine::Handle<LevelStructureProvider>& handle : structureProviders) {
        LevelStructureProvider* provider = handle.get();
        if (!provider) continue;
        const int count = provider->getLevelCount();
        // A provider that reports a negative count is stepped over one pass at a time, as before.
        if (count < 0) return {index, 0, 0};
        levelsInPass += count;
        playableInPass += provider->getPlayableLevelCount();
    }
    if (levelsInPass == 0 || index <= levelsInPass) return {index, 0, 0};
    const int64_t passes = (int64_t(index) - 1) / levelsInPass;
    const int64_t playable = std::min<int64_t>(passes * playableInPass, std::numeric_limits<int>::max());
    return {int(int64_t(index) - passes * levelsInPass), int(passes), int(playable)};
}

LevelDefinition* ListBasedLevelStructureManager::getLevel(int index) {
    const Located found = locate(index);
    if (LevelDefinition* definition = found.definition) {
        definition->loopIndex = found.passes;
        definition->playableGlobalLevelIndex = found.playableGlobalLevelIndex;
    }
    return found.definition;
}

ListBasedLevelStructureManager::Located ListBasedLevelStructureManager::locate(int index) {
    if (structureProviders.empty() || index < 1) return {};
    // Whole passes are skipped by remainder, so a stored index near the int limit costs no more than 1.
    const WholePasses skipped = skipWholePasses(index);
    index = skipped.index;
    int passes = skipped.passes;
    // Not reset between passes: the display number counts on through the loops.
    int playablePassedOver = skipped.playablePassedOver;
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
            if (LevelDefinition* definition = provider->getLevelDefinition(index, passes))
                return {definition, passes, playablePassedOver + provider->getLocalPlayableLevelIndex(index)};
            index = 0;
        }
        // A pass over providers that hold no level makes no progress.
        if (index < 1 || levelsInPass == 0) return {};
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
    const WholePasses skipped = skipWholePasses(index);
    index = skipped.index;
    int loopCount = skipped.passes;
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

PP_TYPE_IMPL(ListBasedLevelStructureManager)
