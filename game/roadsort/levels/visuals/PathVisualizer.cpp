#include "game/roadsort/levels/visuals/PathVisualizer.h"

#include <string>

#include "game/core/ColorTypeHelper.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void PathVisualizer::describe(engine::TypeBuilder<PathVisualizer>& t) {
    t.field("paths", &PathVisualizer::paths)
        .field("board", &PathVisualizer::board)
        .field("colorType", &PathVisualizer::colorType);
}

void PathVisualizer::start() {
    if (DrawablePathGroup* group = paths.get())
        stateConnection_ = group->pathStateListeners.connect(
            [this](const std::vector<PathState>&, const std::vector<PathState>&) { redraw(); }, this);
    redraw();
}

void PathVisualizer::onDestroy() {
    stateConnection_.disconnect();
}

void PathVisualizer::redraw() {
    DrawablePathGroup* group = paths.get();
    if (!group) return;
    std::vector<std::vector<IntVec2>> chains;
    for (const PathWithPivot& chain : group->getConnectedPathWithPivot())
        if (!chain.cells.empty()) chains.push_back(chain.cells);
    // An unjoined road shows each of its parts.
    if (chains.empty())
        for (const auto& part : group->drawablePaths)
            if (part && !part->cells().empty()) chains.push_back(part->cells());
    while (drawers.size() < chains.size()) {
        auto* drawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(
            &transform(), "Road Drawer " + std::to_string(drawers.size() + 1));
        drawer->board = board;
        drawer->color = Common::ColorTypeHelper::getColor(colorType);
        drawers.emplace_back(drawer);
    }
    for (size_t i = 0; i < drawers.size(); ++i) {
        RoadDrawer* drawer = drawers[i].get();
        if (!drawer) continue;
        const bool shown = i < chains.size();
        drawer->gameObject().setActive(shown);
        if (shown) drawer->drawRoad(chains[i], false, engine::Vector2{}, true, true);
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathVisualizer)
PP_TYPE_IMPL(RoadSort::BusStopPathVisualizer)
PP_TYPE_IMPL(RoadSort::CarPathVisualizer)
PP_TYPE_IMPL(RoadSort::BulletTrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::TrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::WideLinePathVisualizer)
PP_TYPE_IMPL(RoadSort::SubwayMapPathVisualizer)
