/*
 * Reapplies the bar's scale at once whenever its height or multiplier is set through the setters.
 */
#include "game/services/AudioBar.h"

#include "engine/scene/transform.h"

void AudioBar::setHeight(float value) {
    height = value;
    applyScale();
}

void AudioBar::setHeightScaleMultiplier(float m) {
    heightScaleMultiplier = m;
    applyScale();
}

void AudioBar::applyScale() {
    // Height 0.5 with multiplier 4 gives a vertical scale of 2.
    transform().setLocalScale({1, height * heightScaleMultiplier, 1});
}

PP_TYPE_IMPL(AudioBar)
