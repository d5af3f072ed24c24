/*
 * Loads a scene in a task that polls once per frame, looking the bar up again at each step because
 * it may disappear while the task is suspended.
 */
#include "game/ui/LoadScene.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/ui/UILoadingBar.h"

PP_TYPE_IMPL(LoadScene)
PP_TYPE_IMPL(LoadResource)

void LoadScene::describe(engine::TypeBuilder<LoadScene>& t) {
    t.field("sceneName", &LoadScene::sceneName).field("loadingBar", &LoadScene::loadingBar);
}

void LoadScene::start() {
    startTask(doLoad());
}

void LoadScene::beginLoad() {
    operation_ =
        engine::Engine::current().scenes().loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

// Without an operation the load counts as done and its progress as 1, so doLoad's loop ends at
// once instead of waiting forever.
bool LoadScene::loadDone() const {
    return !operation_ || operation_->isDone();
}

float LoadScene::loadProgress() const {
    return operation_ ? operation_->progress() : 1.f;
}

engine::Task LoadScene::doLoad() {
    // Held off during the load, so a reported progress of 1 cannot finish the bar before
    // loadDone() is true.
    if (UILoadingBar* bar = loadingBar.get()) bar->finishWhenProgressReachedOne = false;
    beginLoad();
    while (!loadDone()) {
        if (UILoadingBar* bar = loadingBar.get()) bar->setProgress(loadProgress());
        co_await engine::nextFrame();
    }
    if (UILoadingBar* bar = loadingBar.get()) {
        bar->finishWhenProgressReachedOne = true;
        bar->updateProgressBasedOnElapsedTime = true;
    }
}

void LoadResource::describe(engine::TypeBuilder<LoadResource>& t) {
    t.field("loadingBar", &LoadResource::loadingBar);
}

void LoadResource::start() {
    if (UILoadingBar* bar = loadingBar.get()) bar->hideAndDestroy();
}

void LoadResource::update() {
    UILoadingBar* bar = loadingBar.get();
    if (!bar) return;
    // Ten seconds of scaled time take progress from 0 to 1; a 0.02 s frame adds 0.002.
    progress += engine::Time::deltaTime() / 10;
    bar->setProgress(progress);
}
