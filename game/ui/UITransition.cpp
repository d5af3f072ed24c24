/*
 * Runs one transition as a chain: cover, action, uncover, timed destruction. The covering sequence
 * ends in a callback that starts doAction as a task on this object, and doAction builds the
 * uncovering only after the action's task has ended. Both sequences go through play, so `tween`
 * holds the latest one. coverAtOnce only sets values and must be called before transition.
 */
#include "game/ui/UITransition.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/util/TransformUtils.h"

void UITransition::describe(engine::TypeBuilder<UITransition>& t) {
    t.field("image", &UITransition::image)
        .field("transitionInDuration", &UITransition::transitionInDuration)
        .field("transitionOutDuration", &UITransition::transitionOutDuration)
        .field("color", &UITransition::color);
}

engine::TweenHandle UITransition::fadeCover(engine::Image* cover, float alpha, float duration) {
    return engine::Tweens::toAlpha(
        cover, [cover] { return cover->color(); }, [cover](engine::Color c) { cover->setColor(c); }, alpha,
        duration);
}

void UITransition::play(engine::SequenceHandle sequence) {
    tween = sequence;
    tween.setTarget(this);
    registerTween(tween);
}

void UITransition::transition(Action action) {
    image = TransformUtils::find<engine::Image>(&transform(), 5, false);
    engine::Image* cover = image.get();
    if (!cover) {
        // Nothing to fade: the action still runs and the transition still ends.
        startTask(doAction(std::move(action)));
        return;
    }
    engine::Color start = color;
    // With no fade-in time the cover starts opaque, so the old screen is hidden at once; otherwise
    // it starts clear and fades to the alpha of `color`.
    start.a = engine::mathf::approximately(transitionInDuration, 0) ? 1.f : 0.f;
    cover->setColor(start);
    play(engine::Tweens::sequence()
             .append(fadeCover(cover, color.a, transitionInDuration).setEase(engine::Ease::OutSine))
             .appendCallback([this, action = std::move(action)] { beginAction(action); }));
}

void UITransition::coverAtOnce(engine::Color coverColor) {
    transitionInDuration = 0;
    color = coverColor;
}

void UITransition::beginAction(Action action) {
    startTask(doAction(std::move(action)));
}

void UITransition::uncover() {
    if (engine::Image* cover = image.get())
        play(engine::Tweens::sequence().append(fadeCover(cover, 0, transitionOutDuration)));
}

// The action is held in this coroutine's frame until its task ends, which keeps alive the captures
// of an action that is itself a coroutine lambda.
engine::Task UITransition::runAction(Action action) {
    engine::Task task = action ? action() : engine::Task();
    co_await task;
}

engine::Task UITransition::doAction(Action action) {
    engine::Task task = runAction(std::move(action));
    co_await task;
    uncover();
    // The extra 0.1 seconds let the fade finish first: with the default 0.5 the object goes after
    // 0.6 seconds.
    destroyTransition(transitionOutDuration + 0.1f);
}

void UITransition::destroyTransition(float delay) {
    if (gameObject().isDestroyed()) return;
    engine::destroy(&gameObject(), delay);
}

PP_TYPE_IMPL(UITransition)
