/*
 * Checks a layout or map once its asset has loaded and, on a fault, logs one error, swaps the
 * content for an empty value and sets rejected, so that a reader can tell refused content from
 * content that was stored empty.
 */
#include "game/roadsort/levels/RoadLevelAssets.h"

#include "engine/content/resource_path.h"
#include "engine/log/log.h"

namespace RoadSort {

namespace {

// One line in the content loader's form: "<file>: <JSON path>: <what was expected>", and what is refused.
void reportRefusal(const engine::DataAsset& asset, const std::string& field, const RecordFault& fault,
                   const char* what) {
    const std::string file = asset.resourcePath().empty() ? std::string("(unnamed record)")
                                                          : engine::contentFileName(asset.resourcePath());
    // The fault path follows the field name with nothing between them: a path of "/paths/0" under
    // "layout" reads "/fields/layout/paths/0".
    engine::Log::error(
        file + ": /fields/" + field + fault.path + ": " + fault.reason + "; the " + what + " is refused",
        &asset);
}

}  // namespace

void RoadLevelDefinition::onLoaded() {
    const RecordFault fault = layout.findFault();
    if (!fault) return;
    reportRefusal(*this, "layout", fault, "layout");
    layout = BoardLayoutDefinition{};
    rejected = true;
}

void RoadMapDefinition::onLoaded() {
    const RecordFault fault = map.validate();
    if (!fault) return;
    reportRefusal(*this, "map", fault, "map");
    map = RoadLevelMap{};
    rejected = true;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadLevelDefinition)
PP_TYPE_IMPL(RoadSort::RoadCityDefinition)
PP_TYPE_IMPL(RoadSort::RoadMapDefinition)
