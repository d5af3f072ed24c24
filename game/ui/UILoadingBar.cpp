#include "game/ui/UILoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

PP_TYPE_IMPL(UILoadingBar)

void UILoadingBar::describe(engine::TypeBuilder<UILoadingBar>& t) {
    t.field("finishWhenProgressReachedOne", &UILoadingBar::finishWhenProgressReachedOne)
        .field("updateProgressBasedOnElapsedTime", &UILoadingBar::updateProgressBasedOnElapsedTime)
        .field("loadingDuration", &UILoadingBar::loadingDuration);
}

void UILoadingBar::setProgress(float p) {
    applyProgress(p);
}

void UILoadingBar::applyProgress(float p) {
    progress = std::isnan(p) ? 0.f : std::min(p, 1.f);
    if (progress >= 1 && finishWhenProgressReachedOne) finish();
}

void UILoadingBar::update() {
    if (finished) return;
    if (updateProgressBasedOnElapsedTime && loadingDuration > 0)
        applyProgress(progress + engine::Time::deltaTime() / loadingDuration);
    else if (progress >= 1 && finishWhenProgressReachedOne)
        finish();
}

void UILoadingBar::finish() {
    if (finished) return;
    finished = true;
    completionListeners.invoke();
    startTask(doHideNextFrame());
}

engine::Task UILoadingBar::doHideNextFrame() {
    co_await engine::nextFrame();
    hideAndDestroy(kFinishHideSeconds);
}
