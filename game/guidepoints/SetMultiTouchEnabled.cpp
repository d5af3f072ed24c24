/*
 * Saves the engine-wide multi-touch flag before overwriting it, so that disabling can write the
 * saved value back.
 */
#include "game/guidepoints/SetMultiTouchEnabled.h"

#include "engine/input/input.h"

void SetMultiTouchEnabled::onEnable() {
    originalValue = engine::Input::multiTouchEnabled();
    engine::Input::setMultiTouchEnabled(multiTouchEnabled);
}

void SetMultiTouchEnabled::onDisable() {
    if (restoreOnDisable) engine::Input::setMultiTouchEnabled(originalValue);
}

PP_TYPE_IMPL(SetMultiTouchEnabled)
