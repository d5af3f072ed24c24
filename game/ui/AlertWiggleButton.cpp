/*
 * Runs the endless scale tween, killing any earlier one first so that two never drive the same
 * scale.
 */
#include "game/ui/AlertWiggleButton.h"

#include "engine/tween/transform_tweens.h"

void AlertWiggleButton::onEnable() {
    tween.kill();
    tween = engine::tween::scale(&transform(), kScale, kSeconds)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setEase(engine::Ease::InOutSine);
}

PP_TYPE_IMPL(AlertWiggleButton)
