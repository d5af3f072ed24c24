#include "game/balancescale/LevelConfigurator.h"

#include "game/balancescale/BalanceGameManager.h"

namespace BalanceScale {

void CountLevelConfigurator::configure() {
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureCountLevels();
}

void SortLevelConfigurator::configure() {
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureSortLevels();
}

}  // namespace BalanceScale
