/*
 * Offers a hint button after a delay and, once it is pressed, sends a finger image from an open
 * handle to that handle's hint target. showHint() starts a search whose result lands in
 * followedGuidePointSprite, and update() acts on it: it starts one finger trip at a time, guarded
 * by moving, or drops the handle and schedules another search. An empty followedGuidePointSprite
 * keeps update() idle.
 */
#include "game/guidepoints/FingerHintUI.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/util/TransformUtils.h"

void FingerHintUI::describe(engine::TypeBuilder<FingerHintUI>& t) {
    t.field("fingerHintButton", &FingerHintUI::fingerHintButton)
        .field("fingerImage", &FingerHintUI::fingerImage)
        .field("followedGuidePointSprite", &FingerHintUI::followedGuidePointSprite)
        .field("moving", &FingerHintUI::moving)
        .operation("showHint", &FingerHintUI::showHint);
}

void FingerHintUI::awake() {
    if (engine::Button* button = fingerHintButton.get()) {
        button->gameObject().setActive(false);
        clickConnection_ = button->onClick.addListener([this] { showHint(); }, this);
    }
    setFingerShown(false);
}

void FingerHintUI::start() {
    startTask(doOffer());
}

void FingerHintUI::setFingerShown(bool shown) {
    if (engine::Image* finger = fingerImage.get()) finger->gameObject().setActive(shown);
}

engine::Task FingerHintUI::doOffer() {
    co_await engine::waitSeconds(kOfferDelaySeconds);
    engine::Button* button = fingerHintButton.get();
    // The HUD is shared with levels that have no handles to hint at (chats, boards): no offer there.
    if (!button || !findOpenHandle()) co_return;
    button->gameObject().setActive(true);
    engine::Image* image = button->gameObject().getComponent<engine::Image>();
    if (!image) co_return;
    const float begin = engine::Time::time();
    for (;;) {
        // 0.2 s into the 0.5 s fade t is 0.4; the clamp makes the last step land on exactly 1,
        // which ends the loop.
        const float t = std::clamp((engine::Time::time() - begin) / kFadeInSeconds, 0.f, 1.f);
        // The image pointer is held across frames, so the button that carries it is looked up
        // again before each use.
        if (!fingerHintButton.get()) co_return;
        image->setAlpha(t);
        if (t >= 1) co_return;
        co_await engine::nextFrame();
    }
}

void FingerHintUI::showHint() {
    if (engine::Button* button = fingerHintButton.get()) button->gameObject().setActive(false);
    startTask(doFindNext(0));
}

GuidePointSprite* FingerHintUI::findOpenHandle() {
    std::vector<GuidePointSprite*> sprites;
    TransformUtils::findAll<GuidePointSprite>(&transform(), sprites, kSearchDepth);
    for (GuidePointSprite* sprite : sprites)
        if (sprite->enabled()) return sprite;
    return nullptr;
}

engine::Task FingerHintUI::doFindNext(float delay) {
    if (delay > 0) co_await engine::waitSeconds(delay);
    followedGuidePointSprite = findOpenHandle();
}

void FingerHintUI::update() {
    GuidePointSprite* sprite = followedGuidePointSprite.get();
    if (!sprite || moving) return;
    GuidePoint* point = sprite->guidePoint.get();
    // A handle without a guide point is not treated as completed.
    if (sprite->enabled() && !(point && point->autocompleted)) {
        const engine::Vector3 from = sprite->getHintFromPosition();
        const engine::Vector3 to = sprite->getHintToPosition();
        // The zero vector is read as "no target".
        if (to != engine::Vector3{}) {
            setFingerShown(true);
            // Set before the task starts: the trip clears it at its end, and a trip without an
            // image has nothing to wait for.
            moving = true;
            startTask(doMoveFinger(from, to));
            return;
        }
    }
    // Cleared before the search is scheduled, so update() returns early until the result arrives
    // and does not queue a search every frame.
    followedGuidePointSprite = {};
    setFingerShown(false);
    startTask(doFindNext(kSearchAgainSeconds));
}

// Both ends are fixed for the whole trip; update() asks the handle for fresh ones before the next
// trip.
engine::Task FingerHintUI::doMoveFinger(engine::Vector3 from, engine::Vector3 to) {
    const float begin = engine::Time::time();
    for (;;) {
        const float t = std::clamp((engine::Time::time() - begin) / kFingerMoveSeconds, 0.f, 1.f);
        engine::Image* finger = fingerImage.get();
        engine::RectTransform* rect =
            finger ? finger->gameObject().getComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->setAnchoredPosition3D(from + (to - from) * t);
        // Leaves by break, not co_return, so that moving is cleared even when the image is gone;
        // otherwise update() would stay blocked.
        if (t >= 1 || !rect) break;
        co_await engine::nextFrame();
    }
    moving = false;
}

PP_TYPE_IMPL(FingerHintUI)
