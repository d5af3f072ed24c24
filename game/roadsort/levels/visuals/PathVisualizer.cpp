#include "game/roadsort/levels/visuals/PathVisualizer.h"

#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/Level.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void PathVisualizer::describe(engine::TypeBuilder<PathVisualizer>& t) {
    t.field("paths", &PathVisualizer::paths)
        .field("board", &PathVisualizer::board)
        .field("colorType", &PathVisualizer::colorType)
        .field("roadVisual", &PathVisualizer::roadVisual);
}

void PathVisualizer::initialize() {
    groupConnection_.disconnect();
    if (DrawablePathGroup* group = paths.get())
        groupConnection_ = group->pathStateListeners.connect(
            [this](const std::vector<PathState>&, const std::vector<PathState>&) { refresh(); }, this);
    refresh();
}

void PathVisualizer::refresh() {
    if (!visible) return;
    const DrawablePathGroup* group = paths.get();
    if (!group) return;
    const std::vector<PathWithPivot> pieces = group->getConnectedPathWithPivot();
    connectedPathCount = int(pieces.size());
    size_t next = 0;
    for (const PathWithPivot& piece : pieces) {
        if (next == roads.size()) roads.emplace_back();
        RoadWrapper& wrapper = roads[next++];
        wrapper.pathStates = piece.pathStates;
        draw(piece.cells, wrapper, piece.pivot, true, true);
    }
    while (roads.size() > next)
        removeRoad(roads.size() - 1);
}

void PathVisualizer::draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
                          bool extendStart, bool extendEnd) {
    if (allCells.size() < 2) {
        if (RoadDrawer* drawer = road.roadDrawer.get()) engine::destroy(&drawer->gameObject());
        road.roadDrawer = {};
        return;
    }
    RoadDrawer* drawer = road.roadDrawer.get();
    if (!drawer) {
        Level* level = TransformUtils::findParent<Level>(&transform(), true);
        engine::Transform* parent = level ? &level->transform() : &transform();
        drawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(parent, "RoadDrawer");
        drawer->board = board;
        drawer->color = Common::ColorTypeHelper::getColor(colorType);
        road.roadDrawer = drawer;
    }
    drawer->roadVisual = roadVisual;
    drawer->drawRoad(allCells, true, pivot, extendStart, extendEnd);
}

void PathVisualizer::removeRoad(size_t index) {
    if (index >= roads.size()) return;
    if (RoadDrawer* drawer = roads[index].roadDrawer.get()) engine::destroy(&drawer->gameObject());
    roads.erase(roads.begin() + std::ptrdiff_t(index));
}

void PathVisualizer::onDestroy() {
    groupConnection_.disconnect();
    while (!roads.empty())
        removeRoad(roads.size() - 1);
    LevelStartAwareBehavior::onDestroy();
}

}  // namespace RoadSort
