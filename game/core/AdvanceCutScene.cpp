/*
 * Implements the delayed or immediate advance: initialize picks the path, and both paths end in
 * advanceCutScene, which is also exposed as an operation and so can run independently of the start
 * step.
 */
#include "game/core/AdvanceCutScene.h"

void AdvanceCutScene::describe(engine::TypeBuilder<AdvanceCutScene>& t) {
    t.field("cutScene", &AdvanceCutScene::cutScene)
        .field("delay", &AdvanceCutScene::delay)
        .operation("advanceCutScene", &AdvanceCutScene::advanceCutScene);
}

void AdvanceCutScene::initialize() {
    if (delay == 0)
        advanceCutScene();
    else
        startTask(advanceAfterDelay());
}

void AdvanceCutScene::advanceCutScene() {
    // The lookup waits until it is needed, so a cut scene assigned during the delay is still
    // honoured.
    if (!cutScene) cutScene = getComponentInParent<CutScene>();
    if (CutScene* scene = cutScene.get()) scene->advanceCutScene();
}

engine::Task AdvanceCutScene::advanceAfterDelay() {
    co_await engine::waitSeconds(delay);
    advanceCutScene();
}

PP_TYPE_IMPL(AdvanceCutScene)
