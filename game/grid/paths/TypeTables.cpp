// The type information of this module's types whose headers have no source file of their own.
#include "game/grid/paths/MockRoadOriginView.h"

PP_TYPE_IMPL(RoadSort::View::MockRoadOriginView)
