/*
 * Turns waypoint cells into an ordered list of path point objects, then hangs a drawn path and a
 * car queue on that list. Guide points store indices into it, so points are only appended, and the
 * path takes the handles once the list is complete. A later drag runs the other way: the guide
 * point reports its control point, the builder moves the indexed point, has the road redrawn and
 * tells the queue to refresh.
 */
#include "game/roadsort/levels/splineroad/SplinePathBuilder.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/roadsort/levels/splineroad/CarQueue.h"
#include "game/roadsort/levels/splineroad/SplinePath.h"
#include "game/roadsort/levels/splineroad/SplinePathGuidePoint.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"
#include "game/roadsort/levels/splineroad/Tunnels.h"

using engine::Vector3;

namespace SplineRoad {

void SplinePathGuidePoint::describe(engine::TypeBuilder<SplinePathGuidePoint>& t) {
    t.field("pathBuilder", &SplinePathGuidePoint::pathBuilder)
        .field("pathPointIndex", &SplinePathGuidePoint::pathPointIndex);
}

void SplinePathGuidePoint::handleTouchMoved(Vector3 worldPosition, Vector3 touchDelta) {
    // The base handling runs first, because the path point takes the control point's position as
    // that handling leaves it, not the touch position.
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    SplinePathBuilder* builder = pathBuilder.get();
    engine::Transform* point = controlPoint.get();
    if (builder && point) builder->setPathPointPosition(pathPointIndex, point->position());
}

void SplinePathBuilder::describe(engine::TypeBuilder<SplinePathBuilder>& t) {
    t.field("grid", &SplinePathBuilder::grid)
        .field("waypoints", &SplinePathBuilder::waypoints)
        .field("movableGuidePoints", &SplinePathBuilder::movableGuidePoints)
        .field("color", &SplinePathBuilder::color)
        .field("points", &SplinePathBuilder::points)
        .field("splinePath", &SplinePathBuilder::splinePath)
        .field("carQueue", &SplinePathBuilder::carQueue)
        .field("entranceDirection", &SplinePathBuilder::entranceDirection)
        .field("exitDirection", &SplinePathBuilder::exitDirection);
}

SplinePathPoint* SplinePathBuilder::addPoint(Vector3 position) {
    engine::GameObject* object = engine::GameObject::create("PathPoint", &transform());
    object->transform().setPosition(position);
    auto* point = object->addComponent<SplinePathPoint>();
    points.emplace_back(point);
    return point;
}

void SplinePathBuilder::initialize() {
    const SplineRoadPrefRefs* refs = SplineRoadPrefRefs::getInstance();
    const Jam::Grid* cells = grid ? grid.get() : (waypoints ? waypoints->grid.get() : nullptr);
    engine::GameObject* entranceTemplate = refs ? refs->entrance.get() : nullptr;
    engine::GameObject* exitTemplate = refs ? refs->exit.get() : nullptr;
    // Names the first missing item in this order; null means that nothing is missing, so
    // fixed.front() below has a cell to read. Movable points are optional and not checked.
    const char* missing = !refs                                        ? "a SplineRoad.SplineRoadPrefRefs"
                          : !cells                                     ? "a grid"
                          : !waypoints || waypoints->waypoints.empty() ? "waypoints"
                          : !entranceTemplate                          ? "the entrance tunnel template"
                          : !exitTemplate                              ? "the exit tunnel template"
                                                                       : nullptr;
    if (missing) {
        engine::Log::error(std::string("SplineRoad.SplinePathBuilder: no road without ") + missing, this);
        return;
    }

    const auto centre = [cells](IntVec2 cell) { return cells->getWorldCellPosition(cell, true, true); };
    const std::vector<IntVec2>& fixed = waypoints->waypoints;
    const std::vector<IntVec2> movable =
        movableGuidePoints ? movableGuidePoints->waypoints : std::vector<IntVec2>{};

    engine::GameObject* entranceObject = engine::instantiate(*entranceTemplate, &transform());
    auto* entrance = entranceObject->getComponent<TunnelEntrance>();
    entranceObject->transform().setPosition(centre(fixed.front()));
    // A template without the component is still placed, but the road then begins at its first
    // waypoint.
    if (entrance) {
        entrance->direction = entranceDirection;
        std::vector<Vector3> entrancePoints = entrance->getPathEntrancePoints();
        // Reversed so that the tunnel's first listed point is added last and comes right before
        // the first waypoint.
        std::reverse(entrancePoints.begin(), entrancePoints.end());
        for (const Vector3& p : entrancePoints)
            addPoint(p);
    }

    for (size_t a = 0; a < fixed.size(); ++a) {
        // Waypoint 5, for example, is raised by 5 x 0.0005 = 0.0025, and the movable points after
        // it share that lift.
        const float lift = float(a) * kHeightStep;
        const Vector3 w = centre(fixed[a]);
        addPoint({w.x, w.y + lift, w.z});
        // The matching cell is only an anchor: its waypoint is already in, so adding starts with
        // the cell after it. With waypoint (3, 5) and movable cells (3, 5), (4, 5), (4, 6), two
        // points follow.
        const auto first = std::find(movable.begin(), movable.end(), fixed[a]);
        if (first == movable.end()) continue;
        for (auto m = first + 1; m != movable.end(); ++m) {
            const Vector3 p = centre(*m);
            addPoint({p.x, p.y + lift, p.z});
            engine::GameObject* handle = engine::GameObject::create("GuidePoint", &transform());
            handle->transform().setPosition(p);
            handle->transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
            handle->addComponent<TouchPlane>();
            auto* guide = handle->addComponent<SplinePathGuidePoint>();
            guide->pathBuilder = this;
            // The point added above is the last one. With two tunnel points in front, waypoint 5
            // has index 7 and its two movable points get 8 and 9.
            guide->pathPointIndex = int(points.size()) - 1;
        }
    }

    engine::GameObject* exitObject = engine::instantiate(*exitTemplate, &transform());
    // There is at least one waypoint, so a last point exists; the exit takes its position, lift
    // included.
    exitObject->transform().setPosition(points.back()->transform().position());
    if (auto* exit = exitObject->getComponent<TunnelExit>()) {
        exit->direction = exitDirection;
        for (const Vector3& p : exit->getPathExitPoints())
            addPoint(p);
    }

    engine::GameObject* pathObject = engine::GameObject::create("Path", &transform());
    auto* path = pathObject->addComponent<SplinePath>();
    path->color = color;
    // Copies the handles, not the positions: moving a point's object later still shows when the
    // path is redrawn.
    path->pathPoints = points;
    splinePath = path;

    if (auto* level = getComponentInParent<SplineRoadLevel>()) level->updateGuidePoints();
    createCarQueue();
}

// Puts provider and queue on the builder's own object. splinePath must be set beforehand, because
// the provider receives it here once.
void SplinePathBuilder::createCarQueue() {
    auto* provider = gameObject().addComponent<SplinePathProvider>();
    provider->path = splinePath;
    auto* queue = gameObject().addComponent<CarQueue>();
    queue->speed = kQueueSpeed;
    queue->pathProvider = provider;
    queue->color = color;
    carQueue = queue;
}

void SplinePathBuilder::setPathPointPosition(int pathPointIndex, Vector3 worldPosition) {
    // The sign is tested before the cast to size_t; a point whose object is gone is skipped too.
    if (pathPointIndex < 0 || pathPointIndex >= int(points.size()) || !points[size_t(pathPointIndex)]) return;
    points[size_t(pathPointIndex)]->transform().setPosition(worldPosition);
    if (SplinePath* path = splinePath.get()) path->drawRoad();
    if (CarQueue* queue = carQueue.get()) queue->refreshPath();
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::SplinePathGuidePoint)
PP_TYPE_IMPL(SplineRoad::SplinePathBuilder)
