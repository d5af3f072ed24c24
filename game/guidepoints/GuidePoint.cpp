#include "game/guidepoints/GuidePoint.h"

PP_REGISTER_TYPE(GuidePoint)
