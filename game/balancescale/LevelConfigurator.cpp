#include "game/balancescale/LevelConfigurator.h"

#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void LevelConfigurator::configure() {
    level = TransformUtils::findParent<BalanceScaleLevel>(&transform(), true);
    BalanceScaleLevel* owner = level.get();
    scaleController = owner ? TransformUtils::find<ScaleController>(&owner->transform(), 5, false) : nullptr;
}

void CountLevelConfigurator::configure() {
    LevelConfigurator::configure();
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureCountLevels();
}

void SortLevelConfigurator::configure() {
    LevelConfigurator::configure();
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureSortLevels();
}

}  // namespace BalanceScale
