/*
 * Logs which of the registry's definition lists are empty when it wakes, and leaves it in use
 * either way.
 */
#include "game/roadsort/levels/RoadSortPrefRefs.h"

#include "engine/log/log.h"

namespace RoadSort {

void RoadSortPrefRefs::reportEmptyLists() const {
    // A new definition list goes unchecked until it gets a row here.
    const std::pair<const char*, bool> lists[] = {
        {"tutorialLevelDefinitions", tutorialLevelDefinitions.empty()},
        {"cityDefinitions", cityDefinitions.empty()},
        {"unlockCarBodyTypeLevelDefinitions", unlockCarBodyTypeLevelDefinitions.empty()},
    };
    for (const auto& [name, empty] : lists)
        if (empty) engine::Log::error(std::string("RoadSortPrefRefs: ") + name + " is empty", this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortPrefRefs)
