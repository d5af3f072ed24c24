/*
 * Registers the sorter's type; its generate() is empty and inline.
 */
#include "game/util/ChildrenSorter.h"

PP_REGISTER_TYPE(ChildrenSorter)
