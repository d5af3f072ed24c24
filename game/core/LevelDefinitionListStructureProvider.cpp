#include "game/core/LevelDefinitionListStructureProvider.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"

LevelDefinitionList* LevelDefinitionListStructureProvider::getLevels() {
    if (LevelDefinitionList* list = levelsInstance.get()) return list;
    if (!mainRoadReplacement_.empty() && levelsPrefab.path() == kMainRoadList)
        levelsPrefab = engine::AssetRef<engine::GameObject>(mainRoadReplacement_);
    engine::GameObject* prefab = levelsPrefab.get();
    engine::GameObject* copy = prefab ? engine::instantiate(*prefab, &transform()) : nullptr;
    LevelDefinitionList* list = copy ? copy->getComponent<LevelDefinitionList>() : nullptr;
    if (!list) {
        if (!reportedMissingList_)
            engine::Log::error(
                name() + ": levelsPrefab \"" + levelsPrefab.path() + "\" holds no LevelDefinitionList", this);
        reportedMissingList_ = true;
        if (copy) engine::destroy(copy);
        return nullptr;
    }
    levelsInstance = list;
    list->initialize();
    for (const engine::Handle<LevelDefinition>& handle : list->getLevels())
        if (LevelDefinition* definition = handle.get()) definition->structureProvider = this;
    return list;
}

int LevelDefinitionListStructureProvider::getLevelCount() {
    if (levelCount == -1) {
        LevelDefinitionList* list = getLevels();
        levelCount = list ? static_cast<int>(list->getLevels().size()) : 0;
    }
    return levelCount;
}

LevelDefinition* LevelDefinitionListStructureProvider::getLevelDefinition(int index, int) {
    LevelDefinitionList* list = getLevels();
    return list ? list->getLevelDefinition(index) : nullptr;
}

int LevelDefinitionListStructureProvider::getTransitionLevelCount() {
    if (transitionLevelCount == -1) {
        LevelDefinitionList* list = getLevels();
        if (list) list->getLevels();
        transitionLevelCount = list ? list->getTransitionLevelCount() : 0;
    }
    return transitionLevelCount;
}

int LevelDefinitionListStructureProvider::getPlayableLevelCount() {
    LevelDefinitionList* list = getLevels();
    if (!list) return 0;
    const auto& levels = list->getLevels();
    return static_cast<int>(std::count_if(levels.begin(), levels.end(),
                                          [](const auto& d) { return d && !d->isTransitionLevel; }));
}

int LevelDefinitionListStructureProvider::getLocalPlayableLevelIndex(int localIndex) {
    LevelDefinitionList* list = getLevels();
    if (!list) return 1;
    const auto& levels = list->getLevels();
    const auto before = std::clamp<std::ptrdiff_t>(localIndex - 1, 0, std::ssize(levels));
    return 1 + static_cast<int>(std::count_if(levels.begin(), levels.begin() + before,
                                              [](const auto& d) { return d && !d->isTransitionLevel; }));
}

bool LevelDefinitionListStructureProvider::disableLevel(int index, int) {
    if (LevelDefinitionList* list = getLevels()) list->disableLevel(index);
    levelCount = -1;
    return true;
}

PP_TYPE_IMPL(LevelDefinitionListStructureProvider)
