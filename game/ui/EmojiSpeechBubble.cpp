/*
 * A delayed task hands the bubble to the HUD, and onDisable() takes it off again, whether its life
 * ran out or something else disabled the component.
 */
#include "game/ui/EmojiSpeechBubble.h"

#include "engine/scene/game_object.h"
#include "game/ui/LevelUI.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kHudSearchDepth = 3;

LevelUI* findHud() {
    return TransformUtils::findInScene<LevelUI>(kHudSearchDepth);
}

}  // namespace

engine::Task EmojiSpeechBubble::show() {
    co_await engine::waitSeconds(delayBeforeShowing);
    // The component may have been disabled during the wait.
    if (!enabled()) co_return;
    LevelUI* hud = findHud();
    if (!hud) co_return;
    hud->addEmojiSpeechBubble(target(), emojiType, {offset.x, offset.y}, scale);
    // A life of 0 or less leaves the bubble up until the component is disabled.
    if (life > 0) startTask(removeAfterLife());
}

engine::Task EmojiSpeechBubble::removeAfterLife() {
    // Counted from the showing, so the bubble stays for life + delayBeforeShowing.
    co_await engine::waitSeconds(life + delayBeforeShowing);
    // Disabling triggers onDisable(), which removes the bubble.
    setEnabled(false);
    engine::destroy(this);
}

void EmojiSpeechBubble::onDisable() {
    if (LevelUI* hud = findHud()) hud->removeSpeechBubble(target(), false);
    showTask.stop();
}

PP_TYPE_IMPL(EmojiSpeechBubble)
