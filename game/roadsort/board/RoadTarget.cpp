/*
 * Sets up an authored road when the level starts: draws it, registers this object on its cells,
 * then places the object and its view. Without a GridPathWaypoints component nothing beyond the
 * base setup happens; with a single waypoint the road is skipped but the cell and view remain. The
 * registered cells are remembered so that onDestroy can undo exactly those registrations.
 */
#include "game/roadsort/board/RoadTarget.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/core/ColorTypeHelper.h"
#include "game/util/EditorUtils.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void RoadTarget::describe(engine::TypeBuilder<RoadTarget>& t) {
    t.field("board", &RoadTarget::board)
        .field("colorType", &RoadTarget::colorType)
        .field("gridPathWaypoints", &RoadTarget::gridPathWaypoints)
        .field("view", &RoadTarget::view)
        .field("roadDrawer", &RoadTarget::roadDrawer);
}

IntVec2 RoadTarget::getExitCell() const {
    return gridPathWaypoints && !gridPathWaypoints->waypoints.empty() ? gridPathWaypoints->waypoints.front()
                                                                      : IntVec2{};
}

void RoadTarget::initialize() {
    RoadPoint::initialize();
    if (!gridPathWaypoints) gridPathWaypoints = gameObject().getComponent<GridPathWaypoints>();
    if (!gridPathWaypoints) return;
    const std::vector<IntVec2>& waypoints = gridPathWaypoints->waypoints;
    if (waypoints.size() > 1) {
        engine::Transform* parent = level ? &level->transform() : transform().parent();
        // The drawer hangs under the level, or else under this object's parent, and not under this
        // object, which createView moves afterwards.
        roadDrawer = PrefabUtils::newGameObjectWithComponent<RoadDrawer>(parent, "RoadDrawer");
        roadDrawer->board = board;
        roadDrawer->color = Common::ColorTypeHelper::getColor(colorType);
        path = gameObject().addComponent<RoadSortPath>();
        path->board = board;
        // addCell fills gaps between waypoints, so the drawn path can hold more cells than the
        // list: (0,0) and (3,0) give four. The registration below covers the listed waypoints
        // only.
        for (IntVec2 c : waypoints)
            path->addCell(c);
        roadDrawer->drawRoad(path->path, true, path->endPivot, true, true);
    }
    if (board && board->grid) {
        for (IntVec2 c : waypoints) {
            board->grid->registerCellComponent(c.x, c.y, this);
            // A copy of its own, so later edits to the waypoint list do not affect what onDestroy
            // unregisters.
            registeredCells_.push_back(c);
        }
    }
    createView();
}

void RoadTarget::onDestroy() {
    if (board && board->grid)
        for (IntVec2 c : registeredCells_)
            board->grid->unregisterCellComponent(c.x, c.y, this);
    registeredCells_.clear();
}

void RoadTarget::createView() {
    // At run time the first view stays.
    if (view) return;
    // The emptiness check matters because getExitCell would otherwise answer with a default cell
    // and move the object there.
    if (board && board->grid && gridPathWaypoints && !gridPathWaypoints->waypoints.empty())
        transform().setPosition(board->grid->getWorldCellPosition(getExitCell(), true, true));
    const engine::GameObject* source = level ? level->roadTargetViewTemplate() : nullptr;
    if (source) {
        engine::GameObject* made = engine::instantiate(*source, &transform());
        // The view is a child of this object, so a zero local position puts it on the exit cell
        // set above.
        made->transform().setLocalPosition(engine::Vector3::zero());
        view = &made->transform();
    }
    EditorUtils::setDirty(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadTarget)
