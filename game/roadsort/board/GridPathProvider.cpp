/*
 * Builds a Bézier path component from the waypoint cells on first use and hands out the same one
 * afterwards. Both getters go through createPath, which returns at once while a path exists, so
 * changed settings show only after generate has dropped the old path. When no path can be built,
 * getBezierPath gives null and getVertexPath throws.
 */
#include "game/roadsort/board/GridPathProvider.h"

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void GridPathProvider::describe(engine::TypeBuilder<GridPathProvider>& t) {
    t.field("board", &GridPathProvider::board)
        .field("gridPathWaypoints", &GridPathProvider::gridPathWaypoints)
        .field("bezierPath", &GridPathProvider::bezierPath)
        .field("expandToEdges", &GridPathProvider::expandToEdges)
        .field("edgePadding", &GridPathProvider::edgePadding)
        .field("roundCorners", &GridPathProvider::roundCorners)
        .field("pivot", &GridPathProvider::pivot);
}

const std::vector<IntVec2>* GridPathProvider::waypoints() const {
    return gridPathWaypoints ? &gridPathWaypoints->waypoints : nullptr;
}

void GridPathProvider::createPath() {
    if (bezierPath) return;
    const std::vector<IntVec2>* cells = waypoints();
    if (!board || !cells) {
        engine::Log::error("GridPathProvider needs a board and waypoints", this);
        return;
    }
    const std::vector<engine::Vector3> points =
        board->getPathPoints(*cells, expandToEdges, edgePadding, roundCorners, false, IntVec2{0, 0});
    // Checked before the child object is made, so a failed attempt leaves nothing in the scene and
    // a later call can try again.
    if (points.size() < 2) {
        engine::Log::error("GridPathProvider: too few waypoints for a path", this);
        return;
    }
    engine::GameObject* object = PrefabUtils::newGameObject(&transform(), "Path");
    bezierPath = object->addComponent<engine::PathCreator>();
    engine::BezierPath path(points, false, engine::PathSpace::xyz);
    path.setAutoControlLength(kAutoControlLength);
    bezierPath->setBezierPath(std::move(path));
    bezierPath->initializeEditorData();
    bezierPath->setVertexPathAccuracy(0.0f, 0.0f);
}

const engine::VertexPath& GridPathProvider::getVertexPath() {
    createPath();
    // The result is a reference, so there is no empty value to return here.
    if (!bezierPath) throw std::logic_error("GridPathProvider has no path to give");
    return bezierPath->path();
}

engine::PathCreator* GridPathProvider::getBezierPath() {
    createPath();
    return bezierPath.get();
}

void GridPathProvider::generate() {
    if (bezierPath) engine::destroyImmediate(&bezierPath->gameObject());
    // createPath builds only while this handle is empty, so it must be cleared first.
    bezierPath = {};
    createPath();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::GridPathProvider)
