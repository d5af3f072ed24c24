/*
 * Finishes the owning level after a first delay, with sound, confetti and vibration, and hands
 * over to the game manager after a second one. start launches the sequence as a task of this
 * component, and showConfetti can also be triggered on its own as an operation.
 */
#include "game/core/LevelCompletionCutScene.h"

#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"
#include "game/core/SpawnEffectModel.h"
#include "game/core/TransformExtensionsPR.h"

void LevelCompletionCutScene::describe(engine::TypeBuilder<LevelCompletionCutScene>& t) {
    t.field("delayBeforeShowingConfetti", &LevelCompletionCutScene::delayBeforeShowingConfetti)
        .field("delayBeforeCompletion", &LevelCompletionCutScene::delayBeforeCompletion)
        .field("playRandomHappyVoice", &LevelCompletionCutScene::playRandomHappyVoice)
        .field("celebrationType", &LevelCompletionCutScene::celebrationType)
        .operation("showConfetti", &LevelCompletionCutScene::showConfetti);
}

void LevelCompletionCutScene::start() {
    CutScene::start();
    // A step outside a chain level has nothing to finish.
    if (Level* owner = level.get()) startTask(doCompleteLevel(owner));
}

// The delays add up: with 1 and 2 seconds the level finishes at 1 s and handleLevelComplete runs
// at 3 s.
engine::Task LevelCompletionCutScene::doCompleteLevel(Level* owner) {
    // Held as a handle because the level may be destroyed during the wait; the raw pointer must
    // not be used after it.
    const engine::Handle<Level> completed(owner);
    co_await engine::waitSeconds(delayBeforeShowingConfetti);
    if (Level* current = completed.get()) current->finishLevelWithSuccess();
    GameServices* services = GameServices::Instance();
    if (services) services->playLevelComplete();
    showConfetti();
    if (services) services->vibrateSuccess();
    co_await engine::waitSeconds(delayBeforeCompletion);
    if (GameManager* game = GameManager::Instance()) game->handleLevelComplete();
}

void LevelCompletionCutScene::showConfetti() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (auto* spawner = TransformExtensionsPR::find<SpawnEffectModel>(&camera->transform(), 5, false))
        spawner->spawn();
}

PP_TYPE_IMPL(LevelCompletionCutScene)
