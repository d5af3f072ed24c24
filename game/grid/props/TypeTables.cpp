/*
 * Holds the type information of three props defined entirely in headers.
 */
#include "game/grid/props/PathSnappable.h"
#include "game/grid/props/Wall.h"

PP_TYPE_IMPL(Wall)
PP_TYPE_IMPL(PathSnappable)
PP_TYPE_IMPL(GenerateAlongPath)
