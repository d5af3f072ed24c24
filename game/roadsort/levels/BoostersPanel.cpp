#include "game/roadsort/levels/BoostersPanel.h"

PP_REGISTER_TYPE(RoadSort::BoostersPanel)
