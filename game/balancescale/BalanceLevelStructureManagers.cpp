/*
 * Serves the level definitions of both sequences and has the current level configure itself when
 * it starts. The getLevel overrides let the base class find the definition and then write the
 * index on its loaded template; the startLevel overrides go back through the game manager to the
 * level that is starting.
 */
#include "game/balancescale/BalanceLevelStructureManagers.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinitionList.h"

namespace BalanceScale {

namespace {

BalanceScaleLevel* loadedBalanceLevel() {
    GameManager* manager = GameManager::Instance();
    // A current level of another type gives null here just as no level does, and startLevel then
    // does nothing.
    return manager ? dynamic_cast<BalanceScaleLevel*>(manager->level.get()) : nullptr;
}

// The definition of level `index`, with its loaded template (when it has one) set to that index.
LevelDefinition* withTemplateIndex(LevelDefinition* definition, int index) {
    // A null definition, or one whose template is not loaded, passes through unchanged. On a
    // shared template the last call wins: getLevel(4) followed by getLevel(7) leaves index 7.
    if (Level* prefab = definition ? definition->cachedLevelPrefab.get() : nullptr)
        prefab->levelIndex = index;
    return definition;
}

}  // namespace

LevelDefinition* CountBalanceLevelStructureManager::getLevel(int index) {
    return withTemplateIndex(DynamicLevelStructureManager::getLevel(index), index);
}

LevelDefinition* SortBalanceLevelStructureManager::getLevel(int index) {
    return withTemplateIndex(DynamicLevelStructureManager::getLevel(index), index);
}

void CountBalanceLevelStructureManager::initialize() {
    DynamicLevelStructureManager::initialize();
    if (LevelDefinitionList* list = levels.get()) list->getLevels();
}

void CountBalanceLevelStructureManager::startLevel() {
    if (BalanceScaleLevel* level = loadedBalanceLevel()) level->configureCountLevel();
}

void SortBalanceLevelStructureManager::startLevel() {
    if (BalanceScaleLevel* level = loadedBalanceLevel()) level->configureSortLevel();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CountBalanceLevelStructureManager)
PP_TYPE_IMPL(BalanceScale::SortBalanceLevelStructureManager)
PP_TYPE_IMPL(BalanceScale::CountScaleLevelDefinition)
