/*
 * Compares the flag with `value` once, at start, and on a match gives every listed object the same
 * active state.
 */
#include "game/core/ToggleObjectForFeature.h"

#include "engine/scene/game_object.h"

void ToggleObjectForFeature::start() {
    // With `value` left at false, it is the flag being off that lets the loop run; a flag that is
    // on returns here.
    if (condition.enabled() != value) return;
    for (auto& obj : objects)
        obj->setActive(enabledStateWhenValueMatchesCondition);
}

PP_TYPE_IMPL(ToggleObjectForFeature)
