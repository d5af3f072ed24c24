// A transition with a circular hole in its cover: the hole closes onto the object the in provider gives
// (a plain fade, the hole closed at once, without one) and, once the action's task has ended, reopens
// around the object the out provider gives (the cover fades out with the hole closed without one). While a
// followed transform is set the hole stays centred on it every frame; a followed object that goes away
// leaves the hole where it was.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/ui/UITransition.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
class TransformProvider;

class UICircleTransition : public UITransition {
    PP_TYPE(UICircleTransition, UITransition)
  public:
    static constexpr float kOpenSizePerCanvasSide = 1.2f;

    engine::Handle<engine::Image> maskBg;  // the coloured cover
    engine::Handle<engine::Image> sight;   // the hole
    engine::Vector3 followedTransformOffset;
    engine::Handle<engine::Transform> followedTransform;
    engine::Vector3 lastPosition;
    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::RectTransform> rectTransform;    // the hole's
    engine::Handle<engine::RectTransform> bgRectTransform;  // the cover's
    engine::Vector2 canvasSize;
    engine::Handle<engine::Camera> camera;
    engine::Handle<TransformProvider> transitionInFollowedTransformProvider;
    engine::Handle<TransformProvider> transitionOutFollowedTransformProvider;

    static void describe(engine::TypeBuilder<UICircleTransition>& t);

    // Adds a provider of `t` to the transition's object as the in or out provider (nothing for none).
    void setTransitionInTransform(engine::Transform* t);
    void setTransitionOutTransform(engine::Transform* t);

    void transition(Action action) override;
    engine::Task doAction(Action action) override;
    void uncover() override;

  protected:
    void update() override;

  private:
    engine::Transform* providedTransform(const engine::Handle<TransformProvider>& provider) const;
    void setHoleSize(float side);
    // The hole's size when the screen is uncovered.
    float openSize() const;
};
