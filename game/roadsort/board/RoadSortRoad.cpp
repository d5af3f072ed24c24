/*
 * Gets a point list, either given or computed from the waypoints, puts it into a Bézier path
 * component and lets the view draw from that. The path is replaced before the view is asked to
 * draw, and the component, its object and the view stay for the next call. The default view maker
 * is shared by all roads and is consulted only while a road has no view.
 */
#include "game/roadsort/board/RoadSortRoad.h"

#include <utility>

#include "engine/bezier/bezier_path.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

RoadSortRoad::ViewMaker& defaultViewMaker() {
    // Created at first use, so a maker can be installed no matter in which order other statics are
    // initialised.
    static RoadSortRoad::ViewMaker maker;
    return maker;
}

}  // namespace

void RoadSortRoad::describe(engine::TypeBuilder<RoadSortRoad>& t) {
    t.field("board", &RoadSortRoad::board)
        .field("waypoints", &RoadSortRoad::waypoints)
        .field("visual", &RoadSortRoad::visual)
        .field("color", &RoadSortRoad::color)
        .field("bezierPath", &RoadSortRoad::bezierPath)
        .field("useCellPivot", &RoadSortRoad::useCellPivot)
        .field("endPivot", &RoadSortRoad::endPivot)
        .field("extendStart", &RoadSortRoad::extendStart)
        .field("extendEnd", &RoadSortRoad::extendEnd);
}

RoadSortRoad::ViewMaker RoadSortRoad::setDefaultViewMaker(ViewMaker maker) {
    return std::exchange(defaultViewMaker(), std::move(maker));
}

void RoadSortRoad::createView(std::optional<std::span<const engine::Vector3>> points) {
    // Declared outside the branch because points becomes a span over it and must stay valid until
    // the path is built.
    std::vector<engine::Vector3> built;
    if (!points) {
        if (waypoints.size() < 2 || !board || !board->grid) return;
        built = PathUtils::getPathPoints(*board, waypoints, true, engine::Vector2{0.0f, 0.0f}, endPivot,
                                         extendStart, extendEnd, false);
        points = built;
    }
    // A Bézier path needs two points; fewer keep what was drawn before.
    if (points->size() < 2) return;

    engine::GameObject* pathObject =
        bezierPath ? &bezierPath->gameObject() : PrefabUtils::newGameObject(&transform(), "RoadPath");
    if (!bezierPath) {
        bezierPath = pathObject->addComponent<engine::PathCreator>();
        bezierPath->initializeEditorData();
        bezierPath->setVertexPathAccuracy(0.0f, 0.0f);
    }
    bezierPath->setBezierPath(engine::BezierPath(*points, false, engine::PathSpace::xyz));

    // The maker may return null; the path is then still updated, and the next createView asks the
    // maker again.
    if (!visual && defaultViewMaker()) visual = defaultViewMaker()(*pathObject);
    if (!visual) return;
    // Set before draw, since the view reads the path and colour through its road.
    visual->road = this;
    visual->draw();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortRoad)
