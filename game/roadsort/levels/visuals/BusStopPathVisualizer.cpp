/*
 * Draws a pedestrian road as floor tiles with walls around them and a pole at the last cell, in
 * the normal or the subway map look. Each draw replaces the tiles and walls but keeps an existing
 * pole, which is removed when the road stops being observed. Without a tile prefab the drawing
 * falls back to the base class's path. The tutorial variant draws the same road and adds a speech
 * bubble.
 */
#include <algorithm>

#include "engine/scene/instantiate.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/WallsVisualizer.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

bool subwayMap() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->subwayMapGraphics.enabled();
}

}  // namespace

void BusStopPathVisualizer::setObserved(bool observed) {
    PathVisualizer::setObserved(observed);
    // Clearing the handle together with the object lets the next draw make a new pole.
    if (!observed && busStopPole) {
        engine::destroy(&busStopPole->gameObject());
        busStopPole = {};
    }
}

void BusStopPathVisualizer::draw(const std::vector<IntVec2>& allCells, RoadWrapper& road,
                                 engine::Vector2 pivot, bool extendStart, bool extendEnd) {
    if (allCells.empty() || !board || !board->grid) return;
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const bool subway = subwayMap();
    const engine::GameObject* tile = nullptr;
    if (refs) tile = subway ? refs->subwayPedestrianCellVisual.get() : refs->pedestrianCellVisual.get();
    // A null tile also covers missing refs, so past this point refs is known to be set and is used
    // without a check.
    if (!tile) {
        PathVisualizer::draw(allCells, road, pivot, extendStart, extendEnd);
        return;
    }
    const Jam::Grid& grid = *board->grid;
    const float c = grid.totalCellSize();
    const engine::Vector3 p = grid.getWorldCellPosition(allCells.back(), true, true);

    if (!busStopPole) {
        const engine::GameObject* prefab = subway ? refs->subwayBusStopPole.get() : refs->busStopPole.get();
        engine::GameObject* made =
            prefab ? engine::instantiate(*prefab, p, prefab->transform().rotation(), &transform()) : nullptr;
        if (BusStopPole* pole = made ? made->getComponent<BusStopPole>() : nullptr) {
            busStopPole = pole;
            // The pole stands beside the cell position, kPoleOffset cells towards smaller x and
            // larger z, at the same height.
            if (pole->pole) pole->pole->setPosition({p.x - kPoleOffset * c, p.y, p.z + kPoleOffset * c});
            Common::ColorTypeHelper::setColor(*made, colorType);
        } else if (made) {
            // An instance without a BusStopPole is removed at once; the handle stays empty, so
            // otherwise each later draw would leave another copy behind.
            engine::destroy(made);
        }
    }

    // The corners do not depend on the order of the cells: (2,5), (2,4), (2,3) give low (2,3) and
    // high (2,5).
    IntVec2 low = allCells.front(), high = allCells.front();
    for (IntVec2 cell : allCells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    if (cellVisualizer) engine::destroy(cellVisualizer.get());
    if (wallsVisualizer) engine::destroy(wallsVisualizer.get());
    auto* cells = gameObject().addComponent<CellVisualizer>();
    cells->rect = IntRect::fromLTRB(low.x, low.y, high.x, high.y);
    cells->grid = board->grid;
    cells->cellVisualPrefab = subway ? refs->subwayPedestrianCellVisual : refs->pedestrianCellVisual;
    cells->visualizeBoard();
    cellVisualizer = cells;

    if (const engine::GameObject* walls = refs->wallsVisualizer.get()) {
        const engine::Vector3 a = grid.getWorldCellPosition(low, true, true);
        const engine::Vector3 b = grid.getWorldCellPosition(high, true, true);
        engine::GameObject* made = engine::instantiate(*walls, &transform());
        if (auto* laid = made ? made->getComponent<WallsVisualizer>() : nullptr) {
            laid->center = (a + b) * 0.5f;
            // The distance between two cell positions is one cell short of the full extent, so a
            // cell size is added in x and z: a row of three cells of size 1 has positions 2 apart
            // but is 3 wide.
            laid->size = {b.x - a.x + c, b.y - a.y, b.z - a.z + c};
        }
        wallsVisualizer = made;
    }
}

void TutorialBusStopPathVisualizer::draw(const std::vector<IntVec2>& allCells, RoadWrapper& road,
                                         engine::Vector2 pivot, bool extendStart, bool extendEnd) {
    (void)extendStart;
    (void)extendEnd;
    // The extension flags reach only the base class's fallback drawing, and for a tutorial road
    // they are off whatever the caller passes.
    BusStopPathVisualizer::draw(allCells, road, pivot, false, false);
    // While a bubble exists no second one is made, however often the road is redrawn.
    if (textSpeechBubble || allCells.empty() || !board || !board->grid) return;
    auto* bubble =
        PrefabUtils::newGameObjectWithComponent<TextSpeechBubble>(&transform(), "TextSpeechBubble");
    bubble->message = kMessage;
    bubble->life = kBubbleLife;
    bubble->transform().setPosition(board->grid->getWorldCellPosition(allCells.back(), true, true) +
                                    engine::Vector3::up() * kBubbleHeight);
    textSpeechBubble = &bubble->gameObject();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::BusStopPole)
PP_TYPE_IMPL(RoadSort::TutorialBusStopPathVisualizer)
