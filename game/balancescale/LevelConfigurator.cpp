#include "game/balancescale/LevelConfigurator.h"

#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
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

void CountLevelConfigurator::handleHintButton() {
    auto* solver = getComponent<CountScaleAutosolver>();
    if (!solver) solver = gameObject().addComponent<CountScaleAutosolver>();
    solver->autosolveNextMove();
}

void SortLevelConfigurator::configure() {
    LevelConfigurator::configure();
    if (BalanceGameManager* manager = BalanceGameManager::Instance()) manager->configureSortLevels();
}

void SortLevelConfigurator::handleHintButton() {
    auto* solver = getComponent<SortScaleAutosolver>();
    if (!solver) solver = gameObject().addComponent<SortScaleAutosolver>();
    solver->autosolveNextMove();
}

}  // namespace BalanceScale
