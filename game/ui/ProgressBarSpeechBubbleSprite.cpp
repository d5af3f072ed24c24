/*
 * Draws a titled bar in a bubble. The title reaches updateText by two routes: the fallback
 * directly from setMessage, or the table entry through the onUpdateString event, which is listened
 * to while the component is enabled. update turns the provider's progress into the right offset of
 * the fill, based on the width measured in awake.
 */
#include "game/ui/ProgressBarSpeechBubbleSprite.h"

#include "engine/localization/localized_text.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ProgressProvider.h"

void ProgressBarSpeechBubbleSprite::describe(engine::TypeBuilder<ProgressBarSpeechBubbleSprite>& t) {
    t.field("progressBarContainer", &ProgressBarSpeechBubbleSprite::progressBarContainer)
        .field("progressBarFill", &ProgressBarSpeechBubbleSprite::progressBarFill)
        .field("text", &ProgressBarSpeechBubbleSprite::text)
        .field("localizeStringEvent", &ProgressBarSpeechBubbleSprite::localizeStringEvent)
        .field("color", &ProgressBarSpeechBubbleSprite::color)
        .field("title", &ProgressBarSpeechBubbleSprite::title);
}

void ProgressBarSpeechBubbleSprite::awake() {
    OverheadSpeechSprite::awake();
    // Measured before update moves the fill's right edge; a later reading would give an already
    // shortened width.
    if (engine::RectTransform* fill = progressBarFill.get()) progressBarWidth = fill->rect().width;
}

void ProgressBarSpeechBubbleSprite::start() {
    OverheadSpeechSprite::start();
    // The color is applied once, so whoever creates the bubble has to set it before start.
    if (engine::RectTransform* fill = progressBarFill.get())
        if (engine::Image* image = fill->getComponent<engine::Image>()) image->setColor(color);
}

void ProgressBarSpeechBubbleSprite::update() {
    // The base schedules the placement and has to run first, since the return below would
    // otherwise stop a bubble without a provider from following its object.
    OverheadSpeechSprite::update();
    engine::RectTransform* fill = progressBarFill.get();
    ProgressProvider* provider = progressProvider.get();
    if (!fill || !provider) return;
    const float progress = engine::mathf::clamp01(provider->getProgress());
    // Pulls the right edge inwards: with a width of 200 and a progress of 0.25 the offset is -50,
    // which leaves 150. A full bar is taken to have a right offset of 0.
    fill->setOffsetMax({-progress * progressBarWidth, fill->offsetMax().y});
}

void ProgressBarSpeechBubbleSprite::onEnable() {
    if (engine::LocalizedText* localized = localizeStringEvent.get())
        updateConnection_ =
            localized->onUpdateString.addListener([this](std::string s) { onUpdateString(s); }, this);
}

void ProgressBarSpeechBubbleSprite::onDisable() {
    updateConnection_.disconnect();
    OverheadSpeechSprite::onDisable();
}

void ProgressBarSpeechBubbleSprite::setMessage(int64_t keyId, const std::string& fallback) {
    setMessage("Levels", keyId, fallback);
}

void ProgressBarSpeechBubbleSprite::setMessage(const std::string& table, int64_t keyId,
                                               const std::string& fallback) {
    engine::LocalizedText* localized = localizeStringEvent.get();
    if (keyId == 0) {
        if (localized) localized->setEnabled(false);
        title = fallback;
        updateText();
        return;
    }
    if (!localized) return;
    localized->setStringReference(engine::LocalizedString(table, keyId));
    localized->setEnabled(true);
}

void ProgressBarSpeechBubbleSprite::onUpdateString(const std::string& s) {
    title = s;
    updateText();
}

void ProgressBarSpeechBubbleSprite::updateText() {
    if (engine::Text* label = text.get()) label->text = title;
}

PP_TYPE_IMPL(ProgressBarSpeechBubbleSprite)
