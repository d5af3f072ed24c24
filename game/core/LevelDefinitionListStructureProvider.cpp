/*
 * Serves one level list as a segment of the structure. Each query goes through getLevels, which
 * makes and builds the list instance once, or reads a count cached from it. Counts are filled on
 * first request, and disabling a level resets the level count and the playable counts so that they
 * are taken again from the shortened sequence.
 */
#include "game/core/LevelDefinitionListStructureProvider.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"

LevelDefinitionList* LevelDefinitionListStructureProvider::getLevels() {
    if (LevelDefinitionList* list = levelsInstance.get()) return list;
    // The path is swapped before the reference is resolved, so the replacement list is the one
    // instantiated. Providers naming another list keep their own.
    if (!mainRoadReplacement_.empty() && levelsPrefab.path() == kMainRoadList)
        levelsPrefab = engine::AssetRef<engine::GameObject>(mainRoadReplacement_);
    engine::GameObject* prefab = levelsPrefab.get();
    engine::GameObject* copy = prefab ? engine::instantiate(*prefab, &transform()) : nullptr;
    LevelDefinitionList* list = copy ? copy->getComponent<LevelDefinitionList>() : nullptr;
    if (!list) {
        // levelsInstance stays empty on failure, so each later call tries again; the flag keeps
        // the error to one line, and the useless copy is destroyed each time.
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
        // The list's transition count reads the sequence as built, so it is built first.
        if (list) list->getLevels();
        transitionLevelCount = list ? list->getTransitionLevelCount() : 0;
    }
    return transitionLevelCount;
}

const std::vector<int>& LevelDefinitionListStructureProvider::playableBefore() {
    LevelDefinitionList* list = getLevels();
    if (!list) {
        playableBefore_.assign(1, 0);
        return playableBefore_;
    }
    const auto& levels = list->getLevels();
    // Counted once per sequence: the structure asks for these on every lookup.
    if (playableBefore_.size() != levels.size() + 1) {
        // Entry k counts the playable levels before position k: regular, transition, regular gives
        // 0, 1, 1, 2. The extra entry makes the last one the total, and a cleared vector can never
        // match the size test.
        playableBefore_.assign(1, 0);
        playableBefore_.reserve(levels.size() + 1);
        for (const auto& d : levels)
            playableBefore_.push_back(playableBefore_.back() + (d && !d->isTransitionLevel ? 1 : 0));
    }
    return playableBefore_;
}

int LevelDefinitionListStructureProvider::getPlayableLevelCount() {
    return playableBefore().back();
}

int LevelDefinitionListStructureProvider::getLocalPlayableLevelIndex(int localIndex) {
    if (!getLevels()) return 1;
    const std::vector<int>& before = playableBefore();
    // For that sequence, index 3 reads entry 2 and gives 2, as the list's own numbering does. An
    // index below 1 gives 1, and one past the end gives the total plus one.
    const auto at = std::clamp<std::ptrdiff_t>(localIndex - 1, 0, std::ssize(before) - 1);
    return 1 + before[static_cast<size_t>(at)];
}

bool LevelDefinitionListStructureProvider::disableLevel(int index, int) {
    if (LevelDefinitionList* list = getLevels()) list->disableLevel(index);
    // Back to "not computed", so the next request counts the remaining levels.
    levelCount = -1;
    playableBefore_.clear();
    return true;
}

PP_TYPE_IMPL(LevelDefinitionListStructureProvider)
