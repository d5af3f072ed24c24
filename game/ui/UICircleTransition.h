// A transition with a circular hole in its cover: the hole closes onto the object the in provider gives
// (a plain fade, the hole closed at once, without one) and, once the action's task has ended, reopens
// around the object the out provider gives (the cover fades out with the hole closed without one). While a
// followed transform is set the hole stays centred on it every frame; a followed object that goes away
// leaves the hole where it was.
//
// The screen's masks clip to rectangles only, so the round hole is drawn rather than clipped: a cover laid
// over the hole (a child of the hole stretched to its rectangle) is the hole's frame, a square picture
// with a see-through disc in it (made here when it has none) ringed by its child rectangles, which reach
// past the screen's edges and take the cover's colour every frame. Such a cover moves and shrinks with the
// hole; a cover of its own rectangle stays still on the screen against the hole.
#pragma once

#include <memory>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/ui/UITransition.h"

namespace engine {
class Camera;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
class TransformProvider;

class UICircleTransition : public UITransition {
    PP_TYPE(UICircleTransition, UITransition)
  public:
    static constexpr float kOpenSizePerCanvasSide = 1.2f;
    static constexpr int kCutOutTextureSize = 512;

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

    // A white square of `size` pixels, opaque but for an anti-aliased see-through disc touching its sides.
    static std::shared_ptr<engine::Sprite> makeCutOutSprite(int size);
    // The cover is laid over the hole: it frames the hole instead of covering the screen.
    bool coverFramesHole() const;

  protected:
    void update() override;
    void lateUpdate() override;

  private:
    engine::Transform* providedTransform(const engine::Handle<TransformProvider>& provider) const;
    void setHoleSize(float side);
    // The hole's size when the screen is uncovered.
    float openSize() const;
    // The cover's ring of rectangles takes the cover's colour.
    void colorCoverRing();

    std::shared_ptr<engine::Sprite> cutOut_;  // the framing picture this transition made, kept while it draws
};
