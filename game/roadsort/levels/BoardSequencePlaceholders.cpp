/*
 * Looks up the level among one sequence's parents, and gives the other a task that sleeps in
 * two-second steps until its component is inactive or disabled.
 */
#include "game/roadsort/levels/BoardSequencePlaceholders.h"

#include "game/roadsort/levels/RoadSortLevel.h"

namespace RoadSort {

void HammerSmashBoardSequence::initialize() {
    level = getComponentInParent<RoadSortLevel>(true);
}

engine::Task MoveBetweenBoardsSequence::doMoveAround() {
    while (isActiveAndEnabled())
        co_await engine::waitSeconds(kStepSeconds);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::HammerSmashBoardSequence)
PP_TYPE_IMPL(RoadSort::MoveBetweenBoardsSequence)
