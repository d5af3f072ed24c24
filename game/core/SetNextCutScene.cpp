/*
 * Rewrites one link in a chain of cut scenes from a task started on enable. The waits come first
 * and `previous` is resolved only after them, so the link is made on whatever the handle yields at
 * that moment.
 */
#include "game/core/SetNextCutScene.h"

void SetNextCutScene::describe(engine::TypeBuilder<SetNextCutScene>& t) {
    t.field("previous", &SetNextCutScene::previous)
        .field("next", &SetNextCutScene::next)
        .field("advanceImmediately", &SetNextCutScene::advanceImmediately)
        .field("waitForEndOfFrame", &SetNextCutScene::waitForEndOfFrame)
        .field("delay", &SetNextCutScene::delay);
}

engine::Task SetNextCutScene::rechain() {
    co_await engine::waitSeconds(delay);
    if (waitForEndOfFrame) co_await engine::endOfFrame();
    CutScene* first = previous.get();
    if (!first) co_return;
    // Linking comes before advancing, so advanceCutScene already finds the new `next`. The other
    // order would advance along the old chain.
    first->next = next;
    if (advanceImmediately) first->advanceCutScene();
}

void AssignNextCutScene::describe(engine::TypeBuilder<AssignNextCutScene>& t) {
    t.field("previous", &AssignNextCutScene::previous)
        .field("next", &AssignNextCutScene::next)
        .field("delay", &AssignNextCutScene::delay);
}

engine::Task AssignNextCutScene::rechain() {
    co_await engine::waitSeconds(delay);
    // Without a `previous` at this point the task ends and changes nothing.
    if (CutScene* first = previous.get()) first->next = next;
}

PP_TYPE_IMPL(SetNextCutScene)
PP_TYPE_IMPL(AssignNextCutScene)
