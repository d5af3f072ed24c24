#include "game/grid/paths/RegisterGridPathsTypes.h"

#include "engine/scene/type_info.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/MockRoadOriginView.h"
#include "game/grid/paths/MomentumMotionFollower.h"

namespace game {

void registerGridPathsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set first: modules that depend on each other call each other's registration.
    registered = true;
    registerGridTypes();
    engine::TypeRegistry::add<RoadSort::Utils::MomentumMotionFollower>();
    engine::TypeRegistry::add<RoadSort::View::MockRoadOriginView>();
}

}  // namespace game
