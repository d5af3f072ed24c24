/*
 * Connects the idle screen's two buttons to the board's generation steps. Each click asks the
 * iterator for one more road or stop, then refreshes both buttons from the remaining counts.
 */
#include "game/roadsort/levels/ui/RoadIdleUI.h"

#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/LevelGenerationIterator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void RoadIdleUI::start() {
    UIManager::start();
    // Found before the refresh, which reaches the board through it.
    level = TransformUtils::findParent<RoadSortLevel>(&transform(), true);
    refreshButtons();
}

// Looked up on each use, so a replaced board is followed. Null when there is no level or board, or
// its iterator is of another kind.
LevelGenerationIterator* RoadIdleUI::iterator() {
    RoadSortLevel* owner = level.get();
    RoadSortBoard* board = owner ? owner->board.get() : nullptr;
    return board ? dynamic_cast<LevelGenerationIterator*>(board->generationIterator.get()) : nullptr;
}

void RoadIdleUI::refreshButtons() {
    LevelGenerationIterator* steps = iterator();
    // Without an iterator both counts are 0, so the buttons show 0 and cannot be pressed.
    const int roads = steps ? steps->getRemainingRoadCount() : 0;
    const int stops = steps ? steps->getRemainingPedestrianCount() : 0;
    if (RoadIdleUpgradeButton* b = roadButton.get()) {
        b->setEnabled(roads > 0);
        b->setNumber(roads);
    }
    if (RoadIdleUpgradeButton* b = pedestrianButton.get()) {
        b->setEnabled(stops > 0);
        b->setNumber(stops);
    }
}

void RoadIdleUI::handleRoadClick() {
    if (LevelGenerationIterator* steps = iterator()) steps->handleAddRoad();
    refreshButtons();
}

void RoadIdleUI::handleBusStopClick() {
    if (LevelGenerationIterator* steps = iterator()) steps->handleAddPedestrian();
    refreshButtons();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadIdleUI)
PP_TYPE_IMPL(RoadSort::RoadIdleUpgradeButton)
