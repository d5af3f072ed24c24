/*
 * Implements five independent effects for screens and overlays. The glow and the film bars run on
 * tweens whose handles are kept so they can be killed; the touch fade and the delayed close run as
 * tasks that wait and then act. The cutout image has no timing and only supplies a material for
 * drawing.
 */
#include "game/ui/ScreenEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraUtils.h"
#include "game/ui/UIUtils.h"

namespace {

// Authored delays and rates: not a number counts as 0; anything above an hour is held at an hour.
float boundedSeconds(float seconds) {
    // Infinity also counts as 0, not as an hour, because it is rejected before the cap applies.
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    return std::min(seconds, 3600.0f);
}

}  // namespace

// ---- HeartBeatEffectUI

void HeartBeatEffectUI::describe(engine::TypeBuilder<HeartBeatEffectUI>& t) {
    t.field("maxPixel", &HeartBeatEffectUI::maxPixel)
        .field("minPixel", &HeartBeatEffectUI::minPixel)
        .field("heartBeatsPerSecond", &HeartBeatEffectUI::heartBeatsPerSecond)
        .field("glowImage", &HeartBeatEffectUI::glowImage);
}

void HeartBeatEffectUI::start() {
    UIManager::start();
    engine::Image* glow = glowImage.get();
    // A rate of 0 or less (or not a number) would make an endless zero-length loop: the glow stays still.
    if (!glow || !std::isfinite(heartBeatsPerSecond) || heartBeatsPerSecond <= 0) return;
    // Each direction takes half a beat: at 2 beats per second that is 0.25 s up and 0.25 s down.
    const float half = 0.5f / heartBeatsPerSecond;
    const auto get = [glow] { return glow->pixelsPerUnitMultiplier; };
    const auto set = [glow](float v) { glow->pixelsPerUnitMultiplier = v; };
    // Starts at the value the sequence ends on, so the first loop matches the later ones and the
    // repeat has no jump.
    glow->pixelsPerUnitMultiplier = minPixel;
    beat_ = engine::Tweens::sequence();
    beat_.append(engine::Tweens::to(glow, get, set, maxPixel, half))
        .append(engine::Tweens::to(glow, get, set, minPixel, half))
        .setTarget(glow)
        .setLoops(-1);
}

// ---- FilmEffectUI

void FilmEffectUI::describe(engine::TypeBuilder<FilmEffectUI>& t) {
    t.field("topImage", &FilmEffectUI::topImage)
        .field("bottomImage", &FilmEffectUI::bottomImage)
        .field("fov", &FilmEffectUI::fov);
}

// Starts both bars and the zoom together. The camera and its rig are remembered here so that
// hideAndDestroy and onDisable act on the same ones, even if the main camera changes meanwhile.
void FilmEffectUI::start() {
    // The screen base's start is not run: the bars are the effect's own entrance.
    if (engine::RectTransform* top = topImage.get())
        top_ = engine::tween::anchorPosY(top, -kBarTravel, kBarSeconds);
    if (engine::RectTransform* bottom = bottomImage.get())
        bottom_ = engine::tween::anchorPosY(bottom, kBarTravel, kBarSeconds);
    camera_ = engine::Camera::main();
    rig_ = CameraUtils::mainCameraRig();
    // The lock is taken before the zoom begins and is released only in onDisable, so it also
    // covers the zoom back.
    if (CameraMultiTarget* rig = rig_.get()) rig->lockFov = true;
    zoomTo(fov, kZoomSeconds);
}

void FilmEffectUI::zoomTo(float target, float duration) {
    // Only one zoom may write the field of view at a time. The new one reads its start from the
    // camera, so an interrupted zoom carries on from where it stands.
    zoom_.kill();
    engine::Camera* camera = camera_.get();
    if (!camera) return;
    const auto get = [camera] { return camera->fieldOfView; };
    const auto set = [camera](float v) { camera->fieldOfView = v; };
    zoom_ = engine::Tweens::to(camera, get, set, target, duration);
}

// Plays the entrance backwards. The bars, the zoom and the delayed destruction share one bounded
// duration, so the object lasts as long as its exit animation.
void FilmEffectUI::hideAndDestroy(float duration) {
    inputEnabled = false;
    duration = boundedSeconds(duration);
    zoomTo(kNormalFov, duration);
    // An entrance still running would move the bars against the exit tweens.
    top_.kill();
    bottom_.kill();
    // The signs are the reverse of start(): the top bar goes from -200 to 200, the bottom bar from
    // 200 to -200.
    if (engine::RectTransform* top = topImage.get())
        top_ = engine::tween::anchorPosY(top, kBarTravel, duration);
    if (engine::RectTransform* bottom = bottomImage.get())
        bottom_ = engine::tween::anchorPosY(bottom, -kBarTravel, duration);
    engine::destroy(gameObject(), duration);
}

void FilmEffectUI::killTweens() {
    // A zoom left running would write the field of view again after it was put back.
    zoom_.kill();
    top_.kill();
    bottom_.kill();
}

void FilmEffectUI::onDisable() {
    killTweens();
    if (CameraMultiTarget* rig = rig_.get()) rig->lockFov = false;
    // Writes the fixed 60, not the value the camera had before the effect.
    if (engine::Camera* camera = camera_.get()) camera->fieldOfView = kNormalFov;
}

// ---- FadeOutAfterFirstTouch

void FadeOutAfterFirstTouch::describe(engine::TypeBuilder<FadeOutAfterFirstTouch>& t) {
    t.field("delay", &FadeOutAfterFirstTouch::delay).field("fadingOut", &FadeOutAfterFirstTouch::fadingOut);
}

void FadeOutAfterFirstTouch::update() {
    // Serves as a latch: set before the task starts, it keeps touches in later frames from
    // starting a second fade. It is also a described field, so an object set up with it true
    // ignores touches.
    if (fadingOut) return;
    const bool touched = engine::Input::touchCount() > 0 || engine::Input::getMouseButtonDown(0);
    if (!touched) return;
    fadingOut = true;
    startTask(fadeAndHide(boundedSeconds(delay)));
}

engine::Task FadeOutAfterFirstTouch::fadeAndHide(float wait) {
    co_await engine::waitSeconds(wait);
    fadeOutAllImages();
    // Lets the fade finish before the object is switched off. With a delay of 1 the object goes
    // inactive about 1.25 s after the touch.
    co_await engine::waitSeconds(kFadeSeconds);
    gameObject().setActive(false);
}

void FadeOutAfterFirstTouch::fadeOutAllImages() {
    fadeAllImages(&transform(), 0, kFadeSeconds);
}

void FadeOutAfterFirstTouch::fadeAllImages(engine::Transform* root, float targetAlpha, float seconds) {
    UIUtils::fadeAllImages(root, targetAlpha, seconds);
}

// ---- HideUIAfterDelay

void HideUIAfterDelay::describe(engine::TypeBuilder<HideUIAfterDelay>& t) {
    t.field("delay", &HideUIAfterDelay::delay);
}

void HideUIAfterDelay::start() {
    startTask(hideLater(boundedSeconds(delay)));
}

engine::Task HideUIAfterDelay::hideLater(float wait) {
    co_await engine::waitSeconds(wait);
    // The screen is looked up after the wait, so one added in the meantime is closed too; without
    // one nothing happens.
    if (UIManager* screen = getComponent<UIManager>()) screen->hideAndDestroy();
}

// ---- CutoutMaskImage

engine::Material& CutoutMaskImage::materialForRendering() {
    if (!baseMaterial) {
        // Created at first need and shared by all cutout images without a base material of their
        // own.
        static const std::shared_ptr<engine::Material> uiDefault =
            engine::Material::create("UI/Default", "UI");
        baseMaterial = uiDefault;
    }
    // Compares pointers: assigning another base material makes a new copy, while editing the same
    // one in place does not.
    if (!cutout_ || cachedBase_ != baseMaterial) {
        cachedBase_ = baseMaterial;
        // The stencil setting goes on a private copy because other images may draw with the base
        // material.
        cutout_ = engine::Material::copyOf(*baseMaterial);
        cutout_->setInt("_StencilComp", kStencilNotEqual);
    }
    return *cutout_;
}

PP_TYPE_IMPL(HeartBeatEffectUI)
PP_TYPE_IMPL(FilmEffectUI)
PP_TYPE_IMPL(FadeOutAfterFirstTouch)
PP_TYPE_IMPL(HideUIAfterDelay)
PP_TYPE_IMPL(CutoutMaskImage)
