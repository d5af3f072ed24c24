// Base of the bubbles shown over characters and objects: screen elements on a UI canvas that follow a
// world object. Every frame, once the frame's movement is done (end of frame), the followed position plus
// an offset is projected through the camera (optionalCamera, else the main camera) into the canvas and the
// bubble moves there. A bubble comes up with a scale animation; one whose followed object is gone stays
// where it was last placed.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/TweenAwareBehavior.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class OverheadSpeechSprite : public TweenAwareBehavior {
    PP_TYPE(OverheadSpeechSprite, TweenAwareBehavior)
  public:
    static constexpr float kAppearSeconds = 0.35f;
    static constexpr float kCircleDropSeconds = 1.0f;
    static constexpr float kCircleDropHeight = 50.0f;

    engine::Handle<engine::Transform> followedTransform;  // none stops the placement
    engine::Vector3 followedPositionOffset;
    engine::Handle<engine::RectTransform> canvasRectTransform;  // of the nearest canvas at or above
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Vector3 lastPosition;
    engine::Handle<engine::Camera> optionalCamera;
    engine::Handle<engine::RectTransform> circle;  // optional decoration that drops in

    static void describe(engine::TypeBuilder<OverheadSpeechSprite>& t);

    // Places the bubble over the followed position (nothing without one or without a camera).
    virtual void updatePosition();

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Task doPlaceAtEndOfFrame();
};
