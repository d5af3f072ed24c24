/*
 * Keeps a UI handle over a followed transform and shows the guide point's progress through colour
 * and scale. After setup, an endless task calls updatePosition at each end of frame; it handles
 * visibility, touch state and placement, and starts doEvaluate when something relevant changed.
 * That evaluation colours and scales the handle, may trigger automatic completion, and finally
 * fades the handle out and destroys it. Touch feedback works on the rectangle's size and progress
 * on the local scale, so the two combine without overwriting each other.
 */
#include "game/guidepoints/GuidePointSprite.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/tween_ui/ui_tweens.h"
#include "game/core/GameScreen.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePointGradientCustomizer.h"
#include "game/guidepoints/ScaleGuidePointSprite.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kLevelSearchDepth = 2;
// A squared length: movements shorter than 0.00001 units are ignored, in world space and on the
// canvas alike.
constexpr float kMovedSqrDistance = 1e-10f;

}  // namespace

void GuidePointSprite::describe(engine::TypeBuilder<GuidePointSprite>& t) {
    t.field("followedTransform", &GuidePointSprite::followedTransform)
        .field("guidePoint", &GuidePointSprite::guidePoint)
        .field("uiOffset", &GuidePointSprite::uiOffset)
        .field("progressGradient", &GuidePointSprite::progressGradient)
        .field("alwaysUpdate", &GuidePointSprite::alwaysUpdate)
        .field("touchGradient", &GuidePointSprite::touchGradient)
        .field("fixedImages", &GuidePointSprite::fixedImages)
        .operation("makeSpriteSimple", &GuidePointSprite::makeSpriteSimple);
}

void GuidePointSprite::awake() {
    level = TransformUtils::findParent<Level>(&transform(), true);
    if (!level) level = TransformUtils::findInScene<Level>(kLevelSearchDepth);
    image = gameObject().getComponent<engine::Image>();
    rectTransform = &engine::RectTransform::of(gameObject());
    std::vector<engine::Image*> found;
    TransformUtils::findAll<engine::Image>(&transform(), found, kImageDepth);
    images.clear();
    for (engine::Image* each : found)
        images.emplace_back(each);
    // Invisible until the guide point is ready.
    showImages(false);
    // Matches the hidden images, so the first frame with a ready guide point counts as a change
    // and shows them.
    guidePointWasEnabledLastFrame = false;
}

void GuidePointSprite::start() {
    startTask(doStart());
}

engine::Task GuidePointSprite::doStart() {
    engine::RectTransform* rect = rectTransform.get();
    // Taken before a ScaleGuidePointSprite multiplies the size below; touch resizing starts from
    // this unscaled size.
    if (rect) originalRectTransformSize = rect->sizeDelta();
    if (auto* found = TransformUtils::findParent<engine::Canvas>(&transform(), true)) {
        canvas = found;
        canvasRectTransform = &engine::RectTransform::of(found->gameObject());
    }
    gradient = progressGradient;
    if (GuidePoint* point = guidePoint.get()) {
        if (auto* customizer = point->gameObject().getComponent<GuidePointGradientCustomizer>())
            gradient = customizer->gradient;
        if (auto* scaler = point->gameObject().getComponent<ScaleGuidePointSprite>()) {
            appliedRectScale = scaler->scale;
            if (rect) rect->setSizeDelta(rect->sizeDelta() * appliedRectScale);
        }
    }
    while (true) {
        co_await engine::endOfFrame();
        updatePosition();
    }
}

bool GuidePointSprite::isGuidePointEnabled() const {
    const GuidePoint* point = guidePoint.get();
    if (!point || !point->enabled() || !point->gameObject().activeSelf() || !point->initialized) return false;
    const TouchPlane* plane = point->touchPlane.get();
    // A guide point without a plane still counts as enabled; only a disabled plane hides the
    // handle.
    return !plane || plane->enabled();
}

void GuidePointSprite::showImages(bool shown) {
    for (const engine::Handle<engine::Image>& each : images)
        if (engine::Image* img = each.get()) img->setEnabled(shown);
}

void GuidePointSprite::updatePosition() {
    const bool shown = isGuidePointEnabled();
    if (shown != guidePointWasEnabledLastFrame) {
        guidePointWasEnabledLastFrame = shown;
        showImages(shown);
    }
    if (!fadedIn && shown) fadeInImage();
    GuidePoint* point = guidePoint.get();
    // Without a level, a touch is treated as not down, so it causes no resizing.
    const bool down = level && point && point->isTouchDown;
    const engine::Transform* followed = followedTransform.get();
    // Past this return `point` is set: the flag is true only when isGuidePointEnabled found a
    // guide point this frame. The dereferences below rely on that.
    if (!followed || !guidePointWasEnabledLastFrame) return;
    const engine::Vector3 position = followed->position();
    // Movement alone asks for an evaluation only during a touch. An untouched glide is picked up
    // once it sets `autocompleted`, which then starts the fade-out.
    const bool changed = (down && (position - lastPosition).sqrMagnitude() >= kMovedSqrDistance) ||
                         down != lastTouchDown || point->autocompleted || alwaysUpdate ||
                         point->shouldForceUpdateSprite();
    lastPosition = position;
    if (down != lastTouchDown) {
        lastTouchDown = down;
        refreshTouchDownState(true);
    }
    // Placing a rectangle costs a walk up to its canvas: only a handle that moved on the canvas is placed.
    const engine::Vector2 onCanvas = toCanvasPosition(position);
    engine::RectTransform* rect = rectTransform.get();
    // `placed_` forces the first placement, even if the target coincides with the initial
    // `placedAt_`.
    if (rect && (!placed_ || (onCanvas - placedAt_).sqrMagnitude() >= kMovedSqrDistance)) {
        rect->setAnchoredPosition(onCanvas);
        placedAt_ = onCanvas;
        placed_ = true;
    }
    if (changed && point->allowGreenCircleHints) startTask(doEvaluate());
}

engine::Camera* GuidePointSprite::mainCamera() {
    // Looking the main camera up walks the scene; the one found stays while it still qualifies.
    engine::Camera* cached = mainCamera_.get();
    if (cached && cached->enabled() && cached->gameObject().activeInHierarchy() &&
        cached->gameObject().compareTag("MainCamera"))
        return cached;
    cached = engine::Camera::main();
    mainCamera_ = cached;
    return cached;
}

// Canvas positions are measured from the centre: on a 1000 by 500 canvas, viewport (0.75, 0.5)
// becomes (250, 0). Without a camera or canvas the default vector is returned.
engine::Vector2 GuidePointSprite::toCanvasPosition(engine::Vector3 world) {
    const engine::Camera* camera = mainCamera();
    const engine::RectTransform* area = canvasRectTransform.get();
    if (!camera || !area) return {};
    const engine::Vector3 v = camera->worldToViewportPoint(world);
    // The canvas size takes a walk up to its root; once a frame is enough.
    const int64_t frame = engine::Time::frameCount();
    if (frame != canvasSizeFrame_) {
        canvasSizeFrame_ = frame;
        const engine::Rect r = area->rect();
        canvasSize_ = {r.width, r.height};
    }
    return {(v.x - 0.5f) * canvasSize_.x, (v.y - 0.5f) * canvasSize_.y};
}

bool GuidePointSprite::isScreenFading() const {
    const GameScreen* screen = TransformUtils::findParent<GameScreen>(&transform(), false);
    return screen && screen->isScreenFading();
}

void GuidePointSprite::fadeInImage() {
    // Set before the checks, so the fade-in gets one chance: a handle first shown during a screen
    // fade appears at its normal alpha and does not fade in later.
    fadedIn = true;
    engine::Image* img = image.get();
    if (!img || isScreenFading()) return;
    // The image's own alpha is the end of the fade, so a half-transparent image returns to half,
    // not to fully opaque.
    const float alpha = img->alpha();
    img->setAlpha(0);
    DOSequence().append(engine::tween::fade(img, alpha, kFadeInSeconds));
}

void GuidePointSprite::refreshTouchDownState(bool animate) {
    if (!animate) {
        if (engine::RectTransform* rect = rectTransform.get())
            rect->setSizeDelta(originalRectTransformSize * getTargetScale());
        return;
    }
    // Replaces a resize still waiting for its frames, so quick touch changes leave just the latest
    // one running.
    touchSizing_.stop();
    touchSizing_ = startTask(doRefreshTouchSize());
}

engine::Task GuidePointSprite::doRefreshTouchSize() {
    // The running resize stops at once, but the new target scale is read only after two frames,
    // the time in which a choice between overlapping guide points can still cancel this touch.
    scaleTween.kill();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    if (engine::RectTransform* rect = rectTransform.get())
        scaleTween = registerTween(
            engine::tween::sizeDelta(rect, originalRectTransformSize * getTargetScale(), kTouchScaleSeconds));
}

void GuidePointSprite::updateColorBasedOnProgress(float progress) {
    // OutQuad turns progress 0.5 into 0.75, so the colour changes slowly far from the goal and
    // fastest close to it.
    const float t = engine::easedValue(engine::Ease::OutQuad, 0, 1, progress);
    GuidePoint* point = guidePoint.get();
    engine::Image* img = image.get();
    if (point && img && point->allowColoringGreenBasedOnProgress()) img->setColor(gradient.evaluate(t));
}

engine::Task GuidePointSprite::doEvaluate() {
    co_await engine::endOfFrame();
    GuidePoint* point = guidePoint.get();
    // Once fading out the handle keeps its last colour and size: a colouring now would undo the fade.
    if (!point || autocompleted) co_return;
    const float progress = point->getProgress();
    updateColorBasedOnProgress(progress);
    const float scale = point->getGuidePointSpriteScaleForProgress(progress);
    // Runs before the check of `autocompleted` below, so a completion that finishes immediately
    // fades the handle out in this same pass.
    if (progress < point->autocompletionThreshold && point->canAutocomplete())
        point->autocompleteBasedOnProgress(kAutocompleteSeconds);
    if (point->autocompleted && enabled()) {
        std::vector<engine::Image*> shown;
        TransformUtils::findAll<engine::Image>(&transform(), shown, kImageDepth);
        // Not registered: disabling the sprite below must not stop its own fade.
        for (engine::Image* img : shown)
            engine::tween::fade(img, 0, kFadeOutSeconds);
        // Disabling keeps another evaluation from entering this branch, and `autocompleted` makes
        // later ones return early. The object outlives both by kFadeOutSeconds so that the fade
        // can finish.
        setEnabled(false);
        autocompleted = true;
        engine::destroy(&gameObject(), kFadeOutSeconds);
    }
    transform().setLocalScale({scale, scale, scale});
}

// Works on the current size, so repeated calls multiply.
void GuidePointSprite::makeSpriteSimple() {
    if (engine::RectTransform* rect = rectTransform.get())
        rect->setSizeDelta(rect->sizeDelta() * kSimpleSpriteFactor);
}

// The canvas position last given to the rectangle, with z at 0.
engine::Vector3 GuidePointSprite::getHintFromPosition() const {
    const engine::RectTransform* rect = rectTransform.get();
    if (!rect) return {};
    const engine::Vector2 p = rect->anchoredPosition();
    return {p.x, p.y, 0};
}

PP_TYPE_IMPL(GuidePointSprite)
