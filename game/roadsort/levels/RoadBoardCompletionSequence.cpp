#include "game/roadsort/levels/RoadBoardCompletionSequence.h"

#include "game/roadsort/levels/RoadSortLevel.h"

namespace RoadSort {

void RoadBoardCompletionSequence::handleGoalCompleted(bool completed) {
    goalCompleted_ = completed;
    tryComplete();
}

void RoadBoardCompletionSequence::setAllowCompletion(bool allow) {
    allowCompletion_ = allow;
    tryComplete();
}

void RoadBoardCompletionSequence::tryComplete() {
    if (didComplete_ || !goalCompleted_ || !allowCompletion_ || !currentLevel) return;
    RoadSortBoard* board = currentLevel->board.get();
    RoadSortLevel* level = board ? board->getComponentInParent<RoadSortLevel>(true) : nullptr;
    if (!level) return;
    didComplete_ = true;
    board->completed = true;
    board->refreshInput();
    level->handleBoardComplete(board);
    RoadSortBoard* next = nextLevel ? nextLevel->board.get() : nullptr;
    if (next)
        level->setBoard(next);
    else
        level->finishLevelWithSuccess();
}

}  // namespace RoadSort
