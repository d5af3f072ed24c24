// A transition whose disc grows from one marked place while it moves to another until it covers the
// screen, and, once the action's task has ended, moves on from a third place to a fourth while it shrinks
// back to its resting size; a final callback ends the transition. A disc image without a sprite of its
// own is given a round one with a soft rim, so it never draws as a hard-edged rectangle.
#pragma once

#include <memory>

#include "engine/tween/ease.h"
#include "game/ui/UITransition.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

class UICircleCornerTransition : public UITransition {
    PP_TYPE(UICircleCornerTransition, UITransition)
  public:
    engine::Handle<engine::Image> circle;
    engine::Handle<engine::RectTransform> transitionInMoveFrom;
    engine::Handle<engine::RectTransform> transitionInMoveTo;
    engine::Handle<engine::RectTransform> transitionOutMoveFrom;
    engine::Handle<engine::RectTransform> transitionOutMoveTo;
    engine::Ease easeIn = engine::Ease::InSine;
    engine::Ease easeOut = engine::Ease::OutSine;

    static void describe(engine::TypeBuilder<UICircleCornerTransition>& t);

    void transition(Action action) override;
    // Resumes the sequence once the action's task has ended; the sequence's last callback ends the
    // transition.
    engine::Task doAction(Action action) override;
    void uncover() override;
    // A preview: the whole animation around an action that waits one frame.
    virtual void generate();

    // A white disc filling its square texture of `size` pixels, its rim fading out over the outer pixel.
    static std::shared_ptr<engine::Sprite> makeDiscSprite(int size);
    static constexpr int kDiscTextureSize = 256;

  private:
    engine::Vector2 restingSize_;
    std::shared_ptr<engine::Sprite> disc_;  // the round sprite this transition made, kept while it draws
};
