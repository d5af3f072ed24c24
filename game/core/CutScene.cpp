#include "game/core/CutScene.h"

PP_REGISTER_TYPE(CutScene)
