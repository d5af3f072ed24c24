/*
 * Finds the enclosing step once, in initialize, and turns its activation event, which carries no
 * arguments, into a call that passes the step's active flag.
 */
#include "game/core/CutSceneAware.h"

#include "engine/scene/game_object.h"
#include "game/core/CutScene.h"
#include "game/util/TransformUtils.h"

void CutSceneAware::describe(engine::TypeBuilder<CutSceneAware>& t) {
    t.field("cutScene", &CutSceneAware::cutScene);
}

void CutSceneAware::initialize() {
    CutScene* found = TransformUtils::findParent<CutScene>(&transform(), true);
    cutScene = found;
    if (!found) return;
    found->activationListeners.addListener(
        [this] {
            // Read through the handle at each call, so nothing is reported without a step.
            if (CutScene* step = cutScene.get())
                handleCutSceneActiveStateChange(step->gameObject().activeSelf());
        },
        this);
}

PP_TYPE_IMPL(CutSceneAware)
