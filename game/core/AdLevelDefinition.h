// A level definition of an ad level; it adds and changes nothing.
#pragma once

#include "game/core/LevelDefinition.h"

class AdLevelDefinition : public LevelDefinition {
    PP_TYPE(AdLevelDefinition, LevelDefinition)
};
