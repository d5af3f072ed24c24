/*
 * Draws a road through one child RoadSortRoad that is made on first use and reused by later draws,
 * either from grid cells or from world points.
 */
#include "game/roadsort/board/RoadDrawer.h"

#include "game/util/PrefabUtils.h"

namespace RoadSort {

void RoadDrawer::describe(engine::TypeBuilder<RoadDrawer>& t) {
    t.field("board", &RoadDrawer::board)
        .field("road", &RoadDrawer::road)
        .field("color", &RoadDrawer::color)
        .field("roadVisual", &RoadDrawer::roadVisual);
}

RoadSortRoad* RoadDrawer::ensureRoad(bool withStyle) {
    if (!road) {
        road = PrefabUtils::newGameObjectWithComponent<RoadSortRoad>(&transform(), "Road");
        road->board = board;
        // The style is given only at creation, so a point draw that follows a cell draw keeps the
        // road's existing style.
        if (withStyle) road->visual = roadVisual;
    }
    return road.get();
}

void RoadDrawer::drawRoad(std::span<const IntVec2> waypoints, bool useCellPivot, engine::Vector2 endPivot,
                          bool extendStart, bool extendEnd) {
    RoadSortRoad* r = ensureRoad(false);
    r->endPivot = endPivot;
    r->waypoints.assign(waypoints.begin(), waypoints.end());
    r->extendStart = extendStart;
    r->extendEnd = extendEnd;
    r->color = color;
    r->useCellPivot = useCellPivot;
    // Builds the view last, once the road holds all the new values.
    r->createView();
}

void RoadDrawer::drawRoad(std::span<const engine::Vector3> points) {
    RoadSortRoad* r = ensureRoad(true);
    r->color = color;
    r->createView(points);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadDrawer)
