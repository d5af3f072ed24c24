/*
 * Offers a provider to its level's HUD and scales the progress values that providers compute.
 */
#include "game/core/ProgressProvider.h"

#include "game/core/GameScreen.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"

void ProgressProvider::describe(engine::TypeBuilder<ProgressProvider>& t) {
    t.field("delayBeforeFinish", &ProgressProvider::delayBeforeFinish)
        .field("ignoredByParentCompositeProgressProvider",
               &ProgressProvider::ignoredByParentCompositeProgressProvider)
        .field("autoAssignToLevel", &ProgressProvider::autoAssignToLevel)
        .field("progressEase", &ProgressProvider::progressEase)
        .field("progressMultiplier", &ProgressProvider::progressMultiplier)
        .field("currentProgressDebug", &ProgressProvider::currentProgressDebug);
}

void ProgressProvider::initialize() {
    if (!autoAssignToLevel) return;
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) return;
    // The cast gives null when the level has no UI or its UI is not a LevelHud, and the offer is
    // then skipped silently.
    if (auto* hud = dynamic_cast<LevelHud*>(level->levelUi.get())) hud->setProgressProvider(this, false);
}

float ProgressProvider::applyEase(float progress) const {
    // The multiplier applies after easing, so the result can leave 0..1: progress 0.8 with
    // multiplier 2 gives 1.6 when linear.
    if (progressEase == engine::Ease::Linear) return progressMultiplier * progress;
    return progressMultiplier * engine::easedValue(progressEase, 0, 1, progress);
}

PP_TYPE_IMPL(ProgressProvider)
