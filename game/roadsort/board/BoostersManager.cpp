/*
 * Adds one to each spent booster counter when a city is completed, skipping unresolved references.
 */
#include "game/roadsort/board/BoostersManager.h"

namespace RoadSort {

void BoostersManager::handleCityCompleted() {
    for (const auto& count : boosterCounts)
        if (PersistedInt* counter = count.get(); counter && counter->getValue() == 0) counter->increment();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BoostersManager)
