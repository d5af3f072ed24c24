#include "game/balancescale/BalanceLevelStructureManagers.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinitionList.h"

namespace BalanceScale {

namespace {

BalanceScaleLevel* loadedBalanceLevel() {
    GameManager* manager = GameManager::Instance();
    return manager ? dynamic_cast<BalanceScaleLevel*>(manager->level.get()) : nullptr;
}

}  // namespace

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
