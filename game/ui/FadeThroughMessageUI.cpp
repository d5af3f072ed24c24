/*
 * Shows a title at once, brings in an optional divider and subtitle one after the other, and later
 * fades everything out. start() sets up the fade-in, the hide timer and the subtitle sequence
 * together. Hiding runs in two stages, texts and divider first and the backdrop after them, and
 * ends by destroying the game object.
 */
#include "game/ui/FadeThroughMessageUI.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void FadeThroughMessageUI::describe(engine::TypeBuilder<FadeThroughMessageUI>& t) {
    t.field("message", &FadeThroughMessageUI::message)
        .field("subtitle", &FadeThroughMessageUI::subtitle)
        .field("duration", &FadeThroughMessageUI::duration)
        .field("text", &FadeThroughMessageUI::text)
        .field("subtitleText", &FadeThroughMessageUI::subtitleText)
        .field("opaqueStart", &FadeThroughMessageUI::opaqueStart)
        .field("dividerLineImage", &FadeThroughMessageUI::dividerLineImage);
}

void FadeThroughMessageUI::awake() {
    awakeWithoutFadeIn();
}

void FadeThroughMessageUI::start() {
    // fadeIn is turned off only for the base start() call and is true again afterwards.
    if (opaqueStart)
        fadeIn = false;
    else
        fadeInAllImages(kFadeInSeconds);
    UIManager::start();
    fadeIn = true;

    if (engine::Text* title = text.get()) {
        title->gameObject().setActive(!message.empty());
        if (!message.empty()) title->setText(message);
    }
    hideAndDestroyAfterDelay(duration, kDefaultHideDuration);
    // Comes after the fade-in has begun, because showSubtitle() must cancel that fade on its
    // label.
    showSubtitle();
}

void FadeThroughMessageUI::showSubtitle() {
    engine::Text* label = subtitleText.get();
    engine::Image* divider = dividerLineImage.get();
    // Without a subtitle the divider is hidden as well, having nothing to separate.
    if (subtitle.empty()) {
        if (label) label->gameObject().setActive(false);
        if (divider) divider->gameObject().setActive(false);
        return;
    }
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    sequence.setTarget(this).appendInterval(kSubtitleDelaySeconds);
    if (divider) {
        divider->gameObject().setActive(true);
        engine::Transform* line = &divider->transform();
        // The template's scale is the tween's target, so it is saved before being set to zero.
        const engine::Vector3 size = line->localScale();
        line->setLocalScale({0, 0, 0});
        sequence.append(engine::tween::scale(line, size, kDividerGrowSeconds));
    }
    if (label) {
        label->gameObject().setActive(true);
        engine::Tweens::kill(label);  // the screen's own fade-in would bring it up at once
        label->setText(subtitle);
        label->setColor({1, 1, 1, 0});
        // Appended, not joined: the text appears once the divider has grown, or right after the
        // delay when there is no divider.
        sequence.append(engine::tween::fade(label, 1, kSubtitleFadeSeconds));
    }
}

void FadeThroughMessageUI::hideAndDestroy(float duration) {
    inputEnabled = false;
    isFading = true;
    // The two stages share the given time: if the share were 0.25, a 2 second hide would spend 0.5
    // seconds on the texts and 1.5 on the backdrop.
    const float textsSeconds = duration * kTextsShareOfHide;
    if (engine::Text* title = text.get()) {
        // Ends a fade-in still running, which would otherwise work against the fade-out.
        engine::Tweens::kill(title);
        fadeAllImages(&title->transform(), 0, textsSeconds);
    }
    if (engine::Text* label = subtitleText.get()) {
        engine::Tweens::kill(label);
        fadeAllImages(&label->transform(), 0, textsSeconds);
    }
    if (engine::Image* divider = dividerLineImage.get())
        fadeAllImages(&divider->transform(), 0, textsSeconds);
    startTask(doFadeBackdropAndDestroy(textsSeconds, duration - textsSeconds));
}

// Waits out the text stage before touching the backdrop. Both waits add up to the full hide time,
// so the object is destroyed only when the fade is over.
engine::Task FadeThroughMessageUI::doFadeBackdropAndDestroy(float delay, float duration) {
    co_await engine::waitSeconds(delay);
    fadeOutAllImages(duration);
    co_await engine::waitSeconds(duration);
    engine::destroy(&gameObject());
}

PP_TYPE_IMPL(FadeThroughMessageUI)
