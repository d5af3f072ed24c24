// The hint hand on the level HUD's canvas, pointing at a world object: every frame while it follows a
// transform it is placed on the canvas over that transform's position plus a world offset, raised by 70
// units when the point, 100 px lower, would fall below the safe area (so the finger stays visible). Its
// image bobs `moveDistance` down and back every `duration` seconds. The stacks create it for hints.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace BalanceScale {

class HandPointer : public engine::Behaviour {
    PP_TYPE_NAMED(HandPointer, engine::Behaviour, "BalanceScale.HandPointer")
  public:
    static constexpr float kBottomRaise = 70;
    static constexpr float kBottomProbePixels = 100;

    engine::Handle<engine::Transform> followedTransform;
    // In world units.
    engine::Vector3 followedPositionOffset;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Vector3 lastPosition;
    engine::Handle<engine::Image> handImage;
    float moveDistance = 20;
    float duration = 0.25f;
    engine::Handle<engine::Camera> camera;

    static void describe(engine::TypeBuilder<HandPointer>& t);

    virtual void updatePosition();

  protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    engine::TweenHandle bob_;
};

}  // namespace BalanceScale
