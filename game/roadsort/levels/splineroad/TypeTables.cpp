/*
 * Binds the spline road's shared references to field names and holds the type definitions for
 * those references, the path point, the entrance, the exit and the level.
 */
#include "game/roadsort/levels/splineroad/SplinePathPoint.h"
#include "game/roadsort/levels/splineroad/SplineRoadLevel.h"
#include "game/roadsort/levels/splineroad/SplineRoadPrefRefs.h"

// Each key matches its member letter for letter, carExplisionEffect included. The compiler does
// not check the strings, so renaming a member leaves its key as it was.
void SplineRoad::SplineRoadPrefRefs::describe(engine::TypeBuilder<SplineRoadPrefRefs>& t) {
    t.field("roadInnerMaterial", &SplineRoadPrefRefs::roadInnerMaterial)
        .field("roadOuterMaterial", &SplineRoadPrefRefs::roadOuterMaterial)
        .field("roadUnderMaterial", &SplineRoadPrefRefs::roadUnderMaterial)
        .field("obstacleMaterial", &SplineRoadPrefRefs::obstacleMaterial)
        .field("car", &SplineRoadPrefRefs::car)
        .field("gateColorGreen", &SplineRoadPrefRefs::gateColorGreen)
        .field("gateColorRed", &SplineRoadPrefRefs::gateColorRed)
        .field("gateColorYellow", &SplineRoadPrefRefs::gateColorYellow)
        .field("gateColorGray", &SplineRoadPrefRefs::gateColorGray)
        .field("carExplisionEffect", &SplineRoadPrefRefs::carExplisionEffect)
        .field("exit", &SplineRoadPrefRefs::exit)
        .field("entrance", &SplineRoadPrefRefs::entrance);
}

PP_TYPE_IMPL(SplineRoad::SplineRoadPrefRefs)
PP_TYPE_IMPL(SplineRoad::SplinePathPoint)
PP_TYPE_IMPL(SplineRoad::SplineEntrance)
PP_TYPE_IMPL(SplineRoad::SplineExit)
PP_TYPE_IMPL(SplineRoad::SplineRoadLevel)
