// Small overlay effects of screens and levels: a beating glow, film bars with a camera zoom, an overlay
// that fades out after the first touch, a screen that closes itself after a delay and an image that cuts a
// hole into an overlay.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/ui/UIManager.h"

namespace engine {
class Camera;
class Material;
class RectTransform;
}  // namespace engine
class CameraMultiTarget;

// Animates the glow's pixels-per-unit multiplier from minPixel to maxPixel and back without end; one beat
// lasts 1 / heartBeatsPerSecond seconds.
class HeartBeatEffectUI : public UIManager {
    PP_TYPE(HeartBeatEffectUI, UIManager)
  public:
    float maxPixel = 4;
    float minPixel = 1.5f;
    float heartBeatsPerSecond = 1;
    engine::Handle<engine::Image> glowImage;

    static void describe(engine::TypeBuilder<HeartBeatEffectUI>& t);

  protected:
    void start() override;
    void onDestroy() override { beat_.kill(); }

  private:
    engine::SequenceHandle beat_;
};

// Slides black bars in from the top and bottom and zooms the main camera to fov, holding the rig's
// field-of-view lock until it is disabled; disabling puts the field of view back to 60 at once.
class FilmEffectUI : public UIManager {
    PP_TYPE(FilmEffectUI, UIManager)
  public:
    static constexpr float kBarTravel = 200;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kZoomSeconds = 1;
    static constexpr float kNormalFov = 60;

    engine::Handle<engine::RectTransform> topImage;
    engine::Handle<engine::RectTransform> bottomImage;
    float fov = 60;

    static void describe(engine::TypeBuilder<FilmEffectUI>& t);

    // Zooms back to 60 and slides the bars out over `duration`, then destroys the screen's object.
    void hideAndDestroy(float duration) override;
    using UIManager::hideAndDestroy;

  protected:
    void start() override;
    void onDisable() override;

  private:
    void zoomTo(float target, float duration);
    void killTweens();
    engine::Handle<engine::Camera> camera_;
    engine::Handle<CameraMultiTarget> rig_;
    engine::TweenHandle zoom_, top_, bottom_;
};

// Fades every graphic of its object out after the player's first touch (or primary mouse press) and then
// makes the object inactive. It never rearms.
class FadeOutAfterFirstTouch : public engine::Behaviour {
    PP_TYPE(FadeOutAfterFirstTouch, engine::Behaviour)
  public:
    static constexpr float kFadeSeconds = 0.25f;

    float delay = 0;
    bool fadingOut = false;

    static void describe(engine::TypeBuilder<FadeOutAfterFirstTouch>& t);

    void fadeOutAllImages();
    // A negative target fades each graphic in from 0 to its alpha over `delay`; otherwise to the target
    // over `delay`, or at once when `delay` <= 0; children depth first.
    void fadeAllImages(engine::Transform* transform, float targetAlpha, float delay);

  protected:
    void update() override;

  private:
    engine::Task fadeAndHide(float wait);
};

// Closes the screen on its object delay seconds after it starts.
class HideUIAfterDelay : public engine::Behaviour {
    PP_TYPE(HideUIAfterDelay, engine::Behaviour)
  public:
    float delay = 3;

    static void describe(engine::TypeBuilder<HideUIAfterDelay>& t);

  protected:
    void start() override;

  private:
    engine::Task hideLater(float wait);
};

// An image that shows outside the mask enclosing it instead of inside: it draws with a copy of its base
// material whose stencil comparison is "not equal". The copy is made once and made again only when the
// base material changes.
class CutoutMaskImage : public engine::Image {
    PP_TYPE(CutoutMaskImage, engine::Image)
  public:
    static constexpr int kStencilNotEqual = 6;

    // The material the image draws with; none uses the default UI material.
    std::shared_ptr<engine::Material> baseMaterial;

    engine::Material& materialForRendering();

  private:
    std::shared_ptr<engine::Material> cachedBase_;
    std::shared_ptr<engine::Material> cutout_;
};
