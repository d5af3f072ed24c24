/*
 * Polls the provider on each update and copies its value to the image, so no change event is
 * needed.
 */
#include "game/core/LevelProgressBar.h"

#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "game/core/ProgressProvider.h"

void LevelProgressBar::describe(engine::TypeBuilder<LevelProgressBar>& t) {
    t.field("progressProvider", &LevelProgressBar::progressProvider)
        .field("progressBarFill", &LevelProgressBar::progressBarFill);
}

void LevelProgressBar::update() {
    engine::Image* fill = progressBarFill.get();
    ProgressProvider* provider = progressProvider.get();
    // Either reference may be unset; the image then keeps its last fill.
    if (!fill || !provider) return;
    // Providers may report values outside 0 to 1: 1.2 draws as a full bar, -0.1 as an empty one.
    fill->setFillAmount(engine::mathf::clamp01(provider->getProgress()));
}

PP_TYPE_IMPL(LevelProgressBar)
