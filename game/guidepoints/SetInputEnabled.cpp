/*
 * On each enable, looks up the parent level and copies the flag to its hub, changing nothing
 * without either.
 */
#include "game/guidepoints/SetInputEnabled.h"

#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void SetInputEnabled::onEnable() {
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) return;
    if (Vimbel::InputManager* hub = level->inputManager.get()) hub->inputEnabled = inputEnabled;
}

PP_TYPE_IMPL(SetInputEnabled)
