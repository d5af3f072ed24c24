/*
 * Resolves what choosing a chat message leads to: a delayed failure, an immediate continuation, or
 * an event whose listener releases the continuation later. The caller passes the continuation to
 * advanceSpeechBubble, and only the event path stores it, for forceAdvanceSpeechBubble to run. On
 * the failure path it is dropped, so the conversation does not go on.
 */
#include "game/ui/SpeechBubble.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelCompletionCutScene.h"
#include "game/util/TransformUtils.h"

void SpeechBubble::describe(engine::TypeBuilder<SpeechBubble>& t) {
    t.field("failWhenSelected", &SpeechBubble::failWhenSelected)
        .field("advanceEvent", &SpeechBubble::advanceEvent)
        .operation("forceAdvanceSpeechBubble", &SpeechBubble::forceAdvanceSpeechBubble);
}

void SpeechBubble::awake() {
    getRectTransform();
    getText();
}

engine::RectTransform* SpeechBubble::getRectTransform() {
    if (!rectTransform) rectTransform = gameObject().getComponent<engine::RectTransform>();
    return rectTransform.get();
}

engine::Text* SpeechBubble::getText() {
    if (!text) text = TransformUtils::find<engine::Text>(&transform(), 5, true);
    return text.get();
}

void SpeechBubble::advanceSpeechBubble(std::function<void()> actionCallbackToAdvanceSpeech) {
    if (failWhenSelected) {
        // The failing answer shows itself here, since the continuation that would show it is not
        // run.
        gameObject().setActive(true);
        startTask(doFail());
        return;
    }
    if (advanceEvent.callCount() == 0) {
        if (actionCallbackToAdvanceSpeech) actionCallbackToAdvanceSpeech();
        return;
    }
    // Stored before the event fires, because a listener may call forceAdvanceSpeechBubble during
    // invoke.
    lastActionCallbackToAdvanceSpeech = std::move(actionCallbackToAdvanceSpeech);
    advanceEvent.invoke();
}

void SpeechBubble::forceAdvanceSpeechBubble() {
    // Taken out first: a continuation that runs twice would skip a turn.
    std::function<void()> callback = std::move(lastActionCallbackToAdvanceSpeech);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    lastActionCallbackToAdvanceSpeech = nullptr;
    if (callback) callback();
}

engine::Task SpeechBubble::doFail() {
    co_await engine::waitSeconds(kFailDelaySeconds);
    Level* level = TransformUtils::findParent<Level>(&transform(), false);
    const GameManager* game = GameManager::Instance();
    if (level && game && game->numberOfLevelFailsInARow > 0) {
        // Right after a failure a wrong answer lets the level complete instead.
        if (auto* completion = TransformUtils::find<LevelCompletionCutScene>(&level->transform(), 5, true)) {
            // Both delays are cleared before activation, so the cut scene starts with them at 0.
            // Returning afterwards keeps the failure below from also running.
            completion->delayBeforeShowingConfetti = 0;
            completion->delayBeforeCompletion = 0;
            completion->gameObject().setActive(true);
            co_return;
        }
    }
    if (level) level->finishLevelWithFailure();
}

PP_TYPE_IMPL(SpeechBubble)
