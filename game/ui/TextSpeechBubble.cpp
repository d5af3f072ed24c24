/*
 * Shows a text bubble through the level HUD and takes it away again. initialize starts the delayed
 * show and keeps its handle in showCoroutine. onDisable is the one place that removes the bubble,
 * so the end of a life goes through it too. Showing and removing both name the bubble by
 * getFollowedTarget, so the target must stay the same in between.
 */
#include "game/ui/TextSpeechBubble.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/LevelUI.h"
#include "game/util/StringExtensions.h"
#include "game/util/TransformUtils.h"

void TextSpeechBubble::describe(engine::TypeBuilder<TextSpeechBubble>& t) {
    t.field("delayBeforeShowing", &TextSpeechBubble::delayBeforeShowing)
        .field("message", &TextSpeechBubble::message)
        .field("optionalCamera", &TextSpeechBubble::optionalCamera)
        .field("fastHidingAnimation", &TextSpeechBubble::fastHidingAnimation)
        .field("optionalTarget", &TextSpeechBubble::optionalTarget)
        .field("allowAutomaticLineBreak", &TextSpeechBubble::allowAutomaticLineBreak)
        .field("allowVoiceOver", &TextSpeechBubble::allowVoiceOver)
        .field("scale", &TextSpeechBubble::scale)
        .field("offset", &TextSpeechBubble::offset)
        .field("life", &TextSpeechBubble::life)
        .operation("refreshExistingBubble", &TextSpeechBubble::refreshExistingBubble);
}

void TextSpeechBubble::initialize() {
    showCoroutine = startTask(doShow());
}

engine::Transform* TextSpeechBubble::getFollowedTarget() {
    if (engine::Transform* target = optionalTarget.get()) return target;
    return &transform();
}

LevelUI* TextSpeechBubble::getUi() {
    return TransformUtils::findInScene<LevelUI>(3);
}

engine::Task TextSpeechBubble::doShow() {
    co_await engine::waitSeconds(delayBeforeShowing);
    LevelUI* ui = getUi();
    // Without a HUD nothing is shown and no life countdown starts, so the component stays enabled.
    if (!ui) co_return;
    ui->addTextSpeechBubble(getFollowedTarget(), localizedString, message, {offset.x, offset.y},
                            allowAutomaticLineBreak, scale);
    // With a delay of 1 and a life of 3 the bubble comes up at 1 s and goes at 5 s.
    if (life > 0) startTask(doRemoveAfterLife(life + delayBeforeShowing));
    handleSpeechBubbleAdded();
    // The show is over, so onDisable finds no pending task to stop.
    showCoroutine = {};
}

engine::Task TextSpeechBubble::doRemoveAfterLife(float seconds) {
    co_await engine::waitSeconds(seconds);
    // Disabling comes first so that onDisable removes the bubble before the component is
    // destroyed.
    setEnabled(false);
    engine::destroy(this);
}

void TextSpeechBubble::onDisable() {
    LocalizedStringComponent::onDisable();
    if (LevelUI* ui = getUi()) ui->removeSpeechBubble(getFollowedTarget(), fastHidingAnimation);
    if (showCoroutine) stopTask(showCoroutine);
    showCoroutine = {};
}

void TextSpeechBubble::refreshExistingBubble() {
    getUi();
}

std::string TextSpeechBubble::getVoiceOverKeyForMessage() const {
    std::string key = StringExtensions::toSnakeCase(message);
    // The cut follows the conversion, so characters it adds count towards the limit.
    if (key.size() > kVoiceOverKeyLength) key.resize(kVoiceOverKeyLength);
    return key;
}

PP_TYPE_IMPL(TextSpeechBubble)
