/*
 * Only registers the type; the behaviour itself is inline in the class.
 */
#include "game/util/GenerateInGrid.h"

PP_REGISTER_TYPE(GenerateInGrid)
