/*
 * Keeps one drawer child for a road and hands it the current point list at each drawing, the first
 * time when the path starts; colour and points must be set by then.
 */
#include "game/roadsort/levels/splineroad/SplinePath.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"

namespace SplineRoad {

void SplinePath::describe(engine::TypeBuilder<SplinePath>& t) {
    t.field("color", &SplinePath::color)
        .field("entrance", &SplinePath::entrance)
        .field("exit", &SplinePath::exit)
        .field("pathPoints", &SplinePath::pathPoints)
        .field("drawer", &SplinePath::drawer);
}

void SplinePath::createPath() {
    if (!drawer) {
        drawer = engine::GameObject::create("RoadDrawer", &transform())->addComponent<SplineRoadDrawer>();
        // The colour reaches the drawer only here, so an existing drawer keeps its own.
        drawer->color = Common::ColorTypeHelper::getColor(color);
    }
    drawRoad();
}

void SplinePath::drawRoad() {
    if (SplineRoadDrawer* d = drawer.get()) d->drawRoad(pathPoints);
}

void SplinePath::generate() {
    if (drawer) drawRoad();
}

}  // namespace SplineRoad

PP_TYPE_IMPL(SplineRoad::SplinePath)
