#include "game/roadsort/levels/RoadSortPrefRefs.h"

PP_REGISTER_TYPE(RoadSort::RoadSortPrefRefs)
