/*
 * Turns a count or sort click into two calls on the game manager, first the choice of sequence and
 * then the level selection that shows it.
 */
#include "game/balancescale/BalanceMenuUI.h"

#include "game/balancescale/BalanceGameManager.h"

namespace BalanceScale {

void BalanceMenuUI::describe(engine::TypeBuilder<BalanceMenuUI>& t) {
    t.operation("handlePlayCountClick", &BalanceMenuUI::handlePlayCountClick)
        .operation("handlePlaySortClick", &BalanceMenuUI::handlePlaySortClick)
        .operation("handlePlayClick", &BalanceMenuUI::handlePlayClick);
}

void BalanceMenuUI::handlePlayCountClick() {
    BalanceGameManager* manager = BalanceGameManager::Instance();
    if (!inputEnabled || !manager) return;
    // Cleared before the manager is called, so a second click on either button is ignored. A click
    // that finds no manager returns earlier and leaves input enabled.
    inputEnabled = false;
    manager->configureCountLevels();
    manager->showLevelSelectionUi();
}

void BalanceMenuUI::handlePlaySortClick() {
    BalanceGameManager* manager = BalanceGameManager::Instance();
    if (!inputEnabled || !manager) return;
    inputEnabled = false;
    manager->configureSortLevels();
    manager->showLevelSelectionUi();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceMenuUI)
