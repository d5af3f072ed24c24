/*
 * Binds a road point to its enclosing board level and registers the type.
 */
#include "game/roadsort/board/RoadPoint.h"

#include "game/util/TransformUtils.h"

namespace RoadSort {

void RoadPoint::initialize() {
    level = TransformUtils::findParent<BoardLevel>(&transform(), true);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadPoint)
