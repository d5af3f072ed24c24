/*
 * Covers the screen with a growing disc, runs the action and then shrinks the disc away.
 * transition() plays the first half and its callback starts the action; doAction() waits for the
 * action's task and calls uncover() for the second half. The size stored before growing links the
 * halves, so transition() must have run before uncover().
 */
#include "game/ui/UICircleCornerTransition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/CircleAlphaSprite.h"
#include "game/util/TransformUtils.h"

void UICircleCornerTransition::describe(engine::TypeBuilder<UICircleCornerTransition>& t) {
    t.field("circle", &UICircleCornerTransition::circle)
        .field("transitionInMoveFrom", &UICircleCornerTransition::transitionInMoveFrom)
        .field("transitionInMoveTo", &UICircleCornerTransition::transitionInMoveTo)
        .field("transitionOutMoveFrom", &UICircleCornerTransition::transitionOutMoveFrom)
        .field("transitionOutMoveTo", &UICircleCornerTransition::transitionOutMoveTo)
        .field("easeIn", &UICircleCornerTransition::easeIn)
        .field("easeOut", &UICircleCornerTransition::easeOut)
        .operation("generate", &UICircleCornerTransition::generate);
}

std::shared_ptr<engine::Sprite> UICircleCornerTransition::makeDiscSprite(int size) {
    return makeCircleAlphaSprite(size, false);
}

namespace {

engine::TweenHandle sizeTween(engine::RectTransform* rect, engine::Vector2 end, float duration) {
    return engine::Tweens::to(
        rect, [rect] { return rect->sizeDelta(); }, [rect](engine::Vector2 v) { rect->setSizeDelta(v); }, end,
        duration);
}

}  // namespace

void UICircleCornerTransition::transition(Action action) {
    engine::Canvas* found = TransformUtils::find<engine::Canvas>(&transform(), 5, false);
    const engine::Vector2 canvasSize = found ? found->rectTransform().rect().size() : engine::Vector2{};
    engine::Image* disc = circle.get();
    // With nothing to animate, the base class's doAction still runs the action, so a missing disc
    // image doesn't lose it.
    if (!disc) {
        startTask(UITransition::doAction(std::move(action)));
        return;
    }
    if (!disc->sprite) {
        // disc_ owns the sprite while the image is handed only a plain pointer, so it must be kept
        // as long as the image draws.
        disc_ = makeDiscSprite(kDiscTextureSize);
        disc->sprite = disc_.get();
    }
    engine::RectTransform* rect = &disc->rectTransform();
    // Must be read before the growth starts, as uncover() shrinks back to it.
    restingSize_ = rect->sizeDelta();
    if (engine::RectTransform* from = transitionInMoveFrom.get())
        rect->setAnchoredPosition(from->anchoredPosition());
    // On a 1920 x 1080 canvas the side is 3840, a radius of 1920, while a corner lies about 1101
    // from the centre. Without a canvas the size is zero and the disc shrinks to nothing.
    const float side = 2 * std::max(canvasSize.x, canvasSize.y);
    engine::Transform* moved = &disc->transform();
    engine::RectTransform* inTo = transitionInMoveTo.get();
    // The start marker sets an anchored position, but the target is a world position, so the end
    // marker may have another parent. Without a marker the disc grows where it is.
    const engine::Vector3 inTarget = inTo ? inTo->transform().position() : moved->position();

    play(engine::Tweens::sequence()
             .append(sizeTween(rect, {side, side}, transitionInDuration).setEase(easeIn))
             .join(engine::tween::move(moved, inTarget, transitionInDuration).setEase(easeIn))
             .appendCallback([this, rect, action = std::move(action)] {
                 beginAction(action);
                 // The jump to the second start place waits until the disc has its full size.
                 if (engine::RectTransform* from = transitionOutMoveFrom.get())
                     rect->setAnchoredPosition(from->anchoredPosition());
             }));
}

void UICircleCornerTransition::uncover() {
    engine::Image* disc = circle.get();
    if (!disc) return;
    engine::Transform* moved = &disc->transform();
    engine::RectTransform* outTo = transitionOutMoveTo.get();
    const engine::Vector3 outTarget = outTo ? outTo->transform().position() : moved->position();
    play(engine::Tweens::sequence()
             .append(engine::tween::move(moved, outTarget, transitionOutDuration).setEase(easeOut))
             .join(sizeTween(&disc->rectTransform(), restingSize_, transitionOutDuration).setEase(easeOut))
             .appendCallback([this] { destroyTransition(); }));
}

// Takes the place of the base version on the animated route: uncover() is called only after the
// awaited action has ended, so the disc stays in place however long the action takes.
engine::Task UICircleCornerTransition::doAction(Action action) {
    engine::Task task = runAction(std::move(action));
    co_await task;
    uncover();
}

void UICircleCornerTransition::generate() {
    transition([]() -> engine::Task { co_await engine::nextFrame(); });
}

PP_TYPE_IMPL(UICircleCornerTransition)
