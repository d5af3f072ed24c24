/*
 * Puts a wait in front of the standard action step and a fade of all graphics behind it.
 */
#include "game/ui/UITransitionWithMessage.h"

#include "engine/ui/text.h"

void UITransitionWithMessage::describe(engine::TypeBuilder<UITransitionWithMessage>& t) {
    t.field("duration", &UITransitionWithMessage::duration)
        .field("message", &UITransitionWithMessage::message)
        .field("text", &UITransitionWithMessage::text);
}

void UITransitionWithMessage::start() {
    if (engine::Text* label = text.get()) label->text = message;
}

engine::Task UITransitionWithMessage::doAction(Action action) {
    co_await engine::waitSeconds(duration);
    engine::Task base = UITransition::doAction(std::move(action));
    co_await base;
    // The base has already scheduled the destruction for 0.1 seconds after this duration, so the
    // fade has time to end.
    fadeOutAllImages(transitionOutDuration);
}

PP_TYPE_IMPL(UITransitionWithMessage)
