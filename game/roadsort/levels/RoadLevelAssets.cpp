#include "game/roadsort/levels/RoadLevelAssets.h"

#include "engine/log/log.h"

namespace RoadSort {

void RoadMapDefinition::onLoaded() {
    const std::string field = map.validate();
    if (field.empty()) return;
    const std::string file = resourcePath().empty() ? std::string("(unnamed map)") : resourcePath();
    engine::Log::error(file + ": map." + field + ": the map is refused (segment grids are 1 to " +
                           std::to_string(RoadLevelMap::kMaxSegmentColumns) +
                           " segments wide, boards lie inside their segment)",
                       this);
    map = RoadLevelMap{};
    rejected = true;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadLevelDefinition)
PP_TYPE_IMPL(RoadSort::RoadCityDefinition)
PP_TYPE_IMPL(RoadSort::RoadMapDefinition)
