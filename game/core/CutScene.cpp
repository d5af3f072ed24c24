/*
 * Moves a chain on by switching the active flags of the step objects. The other advance methods
 * all end in the virtual advanceCutScene without arguments, so overriding that one affects each
 * route. The level is looked up on demand by resolveLevel, and one that is found stays in `level`.
 */
#include "game/core/CutScene.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"

void CutScene::describe(engine::TypeBuilder<CutScene>& t) {
    t.field("level", &CutScene::level)
        .field("next", &CutScene::next)
        .field("cutSceneIndex", &CutScene::cutSceneIndex)
        .field("activationListeners", &CutScene::activationListeners)
        .operation("advanceCutScene", static_cast<void (CutScene::*)()>(&CutScene::advanceCutScene))
        .operation("forceAdvanceCutScene", &CutScene::forceAdvanceCutScene)
        .operation("advanceCutSceneByContinueButton", &CutScene::advanceCutSceneByContinueButton);
}

Level* CutScene::resolveLevel() {
    if (!level && chainLevelType_) {
        for (engine::Transform* t = &transform(); t; t = t->parent()) {
            // A Level of another type does not end the search; the loop goes on to the parent.
            Level* found = t->gameObject().findComponent<Level>(
                [](const Level& candidate) { return candidate.type().isA(*chainLevelType_); });
            if (found) {
                level = found;
                break;
            }
        }
    }
    return level.get();
}

void CutScene::awake() {
    resolveLevel();
}

void CutScene::onEnable() {
    resolveLevel();
    activationListeners.invoke();
}

void CutScene::onDisable() {
    activationListeners.invoke();
}

void CutScene::registerWithLevel() {
    if (didRegister) return;
    // Set before the lookup, so a step that finds no level does not try to register again.
    didRegister = true;
    if (Level* chainLevel = resolveLevel()) chainLevel->registerLevelLoadingListener(this);
}

void CutScene::advanceCutScene(float delay) {
    if (engine::mathf::approximately(delay, 0)) {
        advanceCutScene();
        return;
    }
    startTask(doAdvanceCutScene(delay));
}

engine::Task CutScene::doAdvanceCutScene(float delay) {
    co_await engine::waitSeconds(delay);
    advanceCutScene();
}

void CutScene::forceAdvanceCutScene() {
    advanceCutScene();
}

void CutScene::advanceCutScene() {
    resolveLevel();
    // This is the object's own flag, so a step under a hidden parent can still advance, while a
    // repeated call stops here and cannot show next twice.
    if (!gameObject().activeSelf()) return;
    gameObject().setActive(false);
    if (CutScene* following = next.get()) following->gameObject().setActive(true);
}

void CutScene::advanceCutSceneByProgressProvider() {
    advanceCutScene();
}

void CutScene::advanceCutSceneByContinueButton() {
    forceAdvanceCutScene();
}

PP_TYPE_IMPL(CutScene)
