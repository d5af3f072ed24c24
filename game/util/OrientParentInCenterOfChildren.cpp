#include "game/util/OrientParentInCenterOfChildren.h"

PP_REGISTER_TYPE(OrientParentInCenterOfChildren)
