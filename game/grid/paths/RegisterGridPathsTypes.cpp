/*
 * Registers the grid module's types and then this module's two behaviours, so that both sets are
 * in the engine's type registry.
 */
#include "game/grid/paths/RegisterGridPathsTypes.h"

#include "engine/scene/type_info.h"
#include "game/grid/RegisterGridTypes.h"
#include "game/grid/paths/MockRoadOriginView.h"
#include "game/grid/paths/MomentumMotionFollower.h"

namespace game {

void registerGridPathsTypes() {
    registerGridTypes();
    engine::TypeRegistry::add<RoadSort::Utils::MomentumMotionFollower>();
    engine::TypeRegistry::add<RoadSort::View::MockRoadOriginView>();
}

}  // namespace game
