/*
 * Replaces the sprite of the Image on the same object once, at start, if the flag is on at that
 * moment.
 */
#include "game/core/SwapSpriteOnFeatureFlag.h"

#include "engine/ui/image.h"

void SwapSpriteOnFeatureFlag::start() {
    if (!flag.enabled()) return;
    auto* image = getComponent<engine::Image>();
    // The flag is tested first, so a missing Image goes unnoticed while the flag is off and throws
    // only when it is on.
    if (!image) throw engine::MissingReferenceError("SwapSpriteOnFeatureFlag needs an Image on its object");
    image->sprite = sprite.get();
}

PP_TYPE_IMPL(SwapSpriteOnFeatureFlag)
