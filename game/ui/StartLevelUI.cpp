/*
 * Closes input before starting the enclosing level, so a second click returns early; without an
 * enclosing Level the screen still hides.
 */
#include "game/ui/StartLevelUI.h"

#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

void StartLevelUI::handlePlayClick() {
    if (!inputEnabled) return;
    inputEnabled = false;
    if (Level* level = TransformUtils::findParent<Level>(&transform(), false)) level->playLevel();
    hideAndDestroy();
}

PP_TYPE_IMPL(StartLevelUI)
