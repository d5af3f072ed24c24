// The on-screen handle of a guide point: an image on the level HUD's canvas over the guide point's control
// point. It stays hidden until its guide point is initialized (and while the guide point, its object or
// its touch plane is off), grows to 130 % while touched, and after each change (a movement while touched,
// a toggle, completion, or always with alwaysUpdate or the guide point's shouldForceUpdateSprite) colours
// and scales itself by the guide point's progress and asks the guide point to complete itself below its
// autocompletionThreshold. Once its guide point is completed it fades out over 0.5 s and destroys its
// object. The progress scale acts on the local scale, the touch size on the rectangle size.
//
// Made by the HUD from its template with followedTransform and guidePoint filled in; its per-frame update
// runs at the end of each frame, after the touch handling and the guide points' movements. A sprite whose
// guide point is destroyed hides its images and never touches it again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/util/TweenAwareBehavior.h"

class Level;

class GuidePointSprite : public TweenAwareBehavior {
    PP_TYPE(GuidePointSprite, TweenAwareBehavior)
  public:
    static constexpr float kTouchedScale = 1.3f;
    static constexpr float kTouchScaleSeconds = 0.25f;
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kAutocompleteSeconds = 0.5f;
    static constexpr float kSimpleSpriteFactor = 0.8f;
    static constexpr int kImageDepth = 5;

    engine::Handle<engine::Image> image;
    // Every active image of the sprite and its children (five levels), collected when it is created.
    std::vector<engine::Handle<engine::Image>> images;
    // The guide point's control point.
    engine::Handle<engine::Transform> followedTransform;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> rectTransform;
    // Declared for content; not read.
    engine::Vector2 uiOffset;
    bool lastTouchDown = false;
    engine::Vector3 lastPosition;
    engine::Handle<GuidePoint> guidePoint;
    // Whether the images are shown.
    bool guidePointWasEnabledLastFrame = false;
    engine::Gradient progressGradient;
    bool alwaysUpdate = false;
    engine::Handle<Level> level;
    // The fade-out after completion has begun.
    bool autocompleted = false;
    bool fadedIn = false;
    // The guide point's GuidePointGradientCustomizer gradient, else progressGradient.
    engine::Gradient gradient;
    // Declared for content; not read.
    engine::Gradient touchGradient;
    bool wasWithinAutocompletionArea = false;
    engine::TweenHandle scaleTween;
    // The rectangle size when the sprite starts, before a ScaleGuidePointSprite factor.
    engine::Vector2 originalRectTransformSize;
    // The ScaleGuidePointSprite factor applied at start; not read again, so the first touch loses it.
    float appliedRectScale = 1;
    // Declared for content; not read.
    std::vector<engine::Handle<engine::Image>> fixedImages;

    static void describe(engine::TypeBuilder<GuidePointSprite>& t);

    // The guide point exists, is enabled on an object active of its own, its touch plane is absent or
    // enabled, and it is initialized.
    bool isGuidePointEnabled() const;
    // The end-of-frame update.
    void updatePosition();
    void fadeInImage();
    void refreshTouchDownState(bool animate);
    float getTargetScale() const { return lastTouchDown ? kTouchedScale : 1.f; }
    void updateColorBasedOnProgress(float progress);
    void evaluateBrushedGuidePoint(float) {}
    // Shrinks the rectangle to 80 % of its size.
    void makeSpriteSimple();
    engine::Vector3 getHintFromPosition() const;
    engine::Vector3 getHintToPosition() const { return {}; }

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task doStart();
    engine::Task doRefreshTouchSize();
    engine::Task doEvaluate();
    void showImages(bool shown);
    // The canvas position of a world point seen by the main camera.
    engine::Vector2 toCanvasPosition(engine::Vector3 world);
    engine::Camera* mainCamera();
    // The nearest screen above the sprite is fading in or out.
    bool isScreenFading() const;

    engine::TaskHandle touchSizing_;
    engine::Handle<engine::Camera> mainCamera_;
    engine::Vector2 canvasSize_;
    int64_t canvasSizeFrame_ = -1;
    engine::Vector2 placedAt_;
    bool placed_ = false;
};
