/*
 * Registers the level screen's fields, replaces the base's fade at creation with one at start, and
 * plays the pop-up message as a single tween sequence, whose handle is kept so that the next
 * message can stop it.
 */
#include "game/ui/UIGameplay.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/CapitalizeLocalizedText.h"

void UIGameplay::describe(engine::TypeBuilder<UIGameplay>& t) {
    t.field("textMessage", &UIGameplay::textMessage)
        .field("levelIndexText", &UIGameplay::levelIndexText)
        .field("buttons", &UIGameplay::buttons)
        .operation("showTextMessage", &UIGameplay::showTextMessage);
}

void UIGameplay::awake() {
    awakeWithoutFadeIn();
}

void UIGameplay::start() {
    fadeInAllImages(kFadeInSeconds);
}

void UIGameplay::showTextMessage(const std::string& text) {
    engine::Text* label = textMessage.get();
    if (!label) return;
    // Killed before the label is touched, so that the old sequence's closing fade cannot hide the
    // new text.
    message_.kill();
    label->setText(CapitalizeLocalizedText::toUpper(text));
    label->gameObject().setActive(true);
    engine::Transform* t = &label->transform();
    t->setLocalScale(engine::Vector3(0, 0, 0));
    message_ = engine::Tweens::sequence();
    // The zero-length fade makes the label opaque again, since an earlier message leaves it at
    // alpha 0 or partway.
    message_.setTarget(label)
        .append(engine::tween::fade(label, 1, 0))
        .append(engine::tween::scale(t, 1.f, kMessageGrowSeconds).setEase(engine::Ease::OutElastic))
        .appendInterval(kMessageHoldSeconds)
        .append(engine::tween::fade(label, 0, kMessageFadeSeconds));
}

PP_TYPE_IMPL(UIGameplay)
