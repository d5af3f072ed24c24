/*
 * Holds only the type registration of SpecialPedestrian, whose members are defined in its header.
 */
#include "game/roadsort/levels/agents/SpecialPedestrian.h"

PP_TYPE_IMPL(RoadSort::SpecialPedestrian)
