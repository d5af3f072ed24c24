#include "game/guidepoints/GuidePointSprite.h"

PP_REGISTER_TYPE(GuidePointSprite)
