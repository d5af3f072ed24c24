/*
 * Drives a loading bar from progress that is either reported through setProgress or counted up
 * from elapsed time. Both ways meet in applyProgress, which caps the value, may call finish, and
 * redraws the bar by moving its right edge. The length shown is not the stored progress:
 * displayedProgress maps that into the content's range and adds a bonus that grows with time.
 * finish takes effect once, telling the listeners and leaving the play button or the hiding to the
 * next frame.
 */
#include "game/ui/UILoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/util/TransformUtils.h"

PP_TYPE_IMPL(UILoadingBar)

namespace {
constexpr float kLogoScale = 1.1f;
constexpr float kLogoSeconds = 0.5f;

// A bound read from content: not a number counts as `fallback`, the rest is kept within [0, 1].
float unitOr(float value, float fallback) {
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : fallback;
}
}  // namespace

void UILoadingBar::describe(engine::TypeBuilder<UILoadingBar>& t) {
    t.field("finishWhenProgressReachedOne", &UILoadingBar::finishWhenProgressReachedOne)
        .field("updateProgressBasedOnElapsedTime", &UILoadingBar::updateProgressBasedOnElapsedTime)
        .field("loadingDuration", &UILoadingBar::loadingDuration)
        .field("minProgress", &UILoadingBar::minProgress)
        .field("maxProgress", &UILoadingBar::maxProgress)
        .field("logo", &UILoadingBar::logo)
        .field("animateLogo", &UILoadingBar::animateLogo)
        .field("playButton", &UILoadingBar::playButton)
        .field("loadingBarContainer", &UILoadingBar::loadingBarContainer)
        .operation("handlePlayClick", &UILoadingBar::handlePlayClick);
}

void UILoadingBar::start() {
    UIManager::start();
    minProgress = unitOr(minProgress, 0);
    maxProgress = unitOr(maxProgress, 1);
    progressBar =
        TransformUtils::find<engine::RectTransform>(&transform(), progressImageName, kProgressBarSearchDepth);
    // Must be measured before applyProgress(0) shortens the bar, since redraw works from the full
    // width.
    if (progressBar) progressBarWidth = progressBar->rect().width;
    applyProgress(0);  // the screen's own reset, not a progress report
    if (animateLogo && logo) {
        engine::Transform* t = &logo->transform();
        logoPulse_ = engine::Tweens::sequence()
                         .append(engine::tween::scale(t, kLogoScale, kLogoSeconds))
                         .append(engine::tween::scale(t, 1.f, kLogoSeconds))
                         .setLoops(-1)
                         .setTarget(this);
    }
}

void UILoadingBar::setProgress(float p) {
    applyProgress(p);
}

void UILoadingBar::applyProgress(float p) {
    progress = std::isnan(p) ? 0.f : std::min(p, 1.f);
    // The completion listeners therefore run inside setProgress, before the bar is redrawn.
    if (progress >= 1 && finishWhenProgressReachedOne) finish();
    redraw();
}

float UILoadingBar::displayedProgress() const {
    // Bounds of 0.1 and 0.9 turn a progress of 0.25 into 0.1 + 0.25 * 0.8 = 0.3.
    float v = minProgress + std::max(progress, 0.f) * (maxProgress - minProgress);
    if (v < kEmptyBelow) v = 0;
    // Added after the cut to 0, so the bonus shows even on a bar that counts as empty.
    return std::min(v + additionalProgress, 1.f);
}

void UILoadingBar::redraw() {
    if (!progressBar) return;
    const float v = displayedProgress();
    // The right edge moves in by the unfilled part: 0.25 of a 400 wide bar gives an offset of
    // -300.
    progressBar->setOffsetMax({-(1 - v) * progressBarWidth, progressBar->offsetMax().y});
}

void UILoadingBar::update() {
    const float dt = engine::Time::deltaTime();
    additionalProgress = std::min(additionalProgress + dt / kBonusFillSeconds, 1.f);
    if (finished) return;
    // A frame of 0.02 s adds 0.005 when the duration is 4 s. The other branch catches progress
    // that is full before finishing was allowed.
    if (updateProgressBasedOnElapsedTime && loadingDuration > 0)
        applyProgress(progress + dt / loadingDuration);
    else if (progress >= 1 && finishWhenProgressReachedOne)
        finish();
}

void UILoadingBar::finish() {
    if (finished) return;
    // Set before the listeners run, so that one reporting full progress again cannot finish twice.
    finished = true;
    progress = 1;
    startTask(doEndNextFrame());
    completionListeners.invoke();
}

engine::Task UILoadingBar::doEndNextFrame() {
    // Waiting a frame lets the listeners and the last redraw go first.
    co_await engine::nextFrame();
    if (engine::Button* button = playButton.get()) {
        button->gameObject().setActive(true);
        if (loadingBarContainer) loadingBarContainer->setActive(false);
        co_return;
    }
    hideAndDestroy(kFinishHideSeconds);
}

void UILoadingBar::handlePlayClick() {
    if (GameManager* manager = GameManager::Instance())
        manager->transitionToNextLevel(true, false, nullptr, nullptr);
}

void UILoadingBar::zoominAndCallback(std::function<void()> callback) {
    // Without a logo the callback runs at once, inside this call; otherwise it follows the
    // scaling. An empty callback is accepted either way.
    if (!logo) {
        if (callback) callback();
        return;
    }
    engine::Tweens::sequence()
        .append(engine::tween::scale(&logo->transform(), kLogoScale, kLogoSeconds))
        .appendCallback([callback = std::move(callback)] {
            if (callback) callback();
        })
        .setTarget(this);
}
