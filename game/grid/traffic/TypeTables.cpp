/*
 * Exposes the registry's two template references to content by name and supplies the type
 * information for four classes otherwise written in headers.
 */
#include "game/grid/traffic/TrafficLevel.h"
#include "game/grid/traffic/TrafficMarkers.h"
#include "game/grid/traffic/TrafficPrefRefs.h"

void Traffic::TrafficPrefRefs::describe(engine::TypeBuilder<TrafficPrefRefs>& t) {
    t.field("car", &TrafficPrefRefs::car).field("carExplisionEffect", &TrafficPrefRefs::carExplisionEffect);
}

PP_TYPE_IMPL(TrafficLevel)
PP_TYPE_IMPL(Traffic::TrafficPrefRefs)
PP_TYPE_IMPL(Traffic::Road)
PP_TYPE_IMPL(Behavior::CarBehavior)
