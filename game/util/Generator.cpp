/*
 * Only registers the type, whose members are defined inline or pure virtual.
 */
#include "game/util/Generator.h"

PP_REGISTER_TYPE(Generator)
