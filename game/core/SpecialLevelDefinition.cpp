/*
 * Lets the base class handle the new level first and then marks it as special, so the mark is set
 * by the time the call returns.
 */
#include "game/core/SpecialLevelDefinition.h"

#include "game/core/Level.h"

void SpecialLevelDefinition::handleLevelInstanceCreated(Level* instance) {
    LevelDefinition::handleLevelInstanceCreated(instance);
    if (instance) instance->isSpecialLevel = true;
}

PP_TYPE_IMPL(SpecialLevelDefinition)
