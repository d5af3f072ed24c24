/*
 * Plays a chat as turns: a typing indicator, his message, then a choice between two of her
 * answers. Turn i uses his entry i and her entries 2i and 2i + 1, so turn 3 offers her entries 6
 * and 7. A click goes through advanceHerSpeech to the chosen bubble, whose continuation shows the
 * answer, waits, raises the index and starts his next message. choiceOpen_ admits one click per
 * turn, and ended_ stops the chain once a needed entry is missing.
 */
#include "game/ui/SpeechCutScene.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/SpeechBubble.h"
#include "game/util/TransformUtils.h"

void SpeechCutScene::describe(engine::TypeBuilder<SpeechCutScene>& t) {
    t.field("hisTypingSpeechBubble", &SpeechCutScene::hisTypingSpeechBubble)
        .field("hisSpeechBubbles", &SpeechCutScene::hisSpeechBubbles)
        .field("herSpeechBubbles", &SpeechCutScene::herSpeechBubbles)
        .field("topSelectionButton", &SpeechCutScene::topSelectionButton)
        .field("bottomSelectionButton", &SpeechCutScene::bottomSelectionButton)
        .field("buttonCanvas", &SpeechCutScene::buttonCanvas)
        .field("currentSpeechIndex", &SpeechCutScene::currentSpeechIndex)
        .field("yawEffectAngle", &SpeechCutScene::yawEffectAngle)
        .operation("handleTopButtonClicked", &SpeechCutScene::handleTopButtonClicked)
        .operation("handleBottomButtonClicked", &SpeechCutScene::handleBottomButtonClicked)
        .operation("advanceHisSpeech", &SpeechCutScene::advanceHisSpeech);
}

namespace {

void setActive(SpeechBubble* bubble, bool active) {
    if (bubble) bubble->gameObject().setActive(active);
}

// The entry at `index`, none when the list is too short or the entry is gone.
SpeechBubble* entryAt(const std::vector<engine::Handle<SpeechBubble>>& list, int index) {
    // The negative test comes first, since a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)].get();
}

// Puts the typing indicator where the message will show. Beside it under the same parent, the message's
// anchors, pivot and anchored position place it: the message is still hidden, and a hidden element's world
// position is not kept up with its canvas (it was left where the canvas stood when the level loaded).
void placeAt(SpeechBubble& typing, SpeechBubble& message) {
    engine::RectTransform* rect = typing.getRectTransform();
    engine::RectTransform* target = message.getRectTransform();
    if (!rect) return;
    // Anchored values only mean the same place under the same parent; otherwise the world position
    // is copied below.
    if (target && typing.transform().parent() == message.transform().parent()) {
        rect->setAnchors(target->anchorMin(), target->anchorMax());
        rect->setPivot(target->pivot());
        rect->setAnchoredPosition(target->anchoredPosition());
        return;
    }
    rect->transform().setPosition(message.transform().position());
}

void setButtonLabel(engine::Button* button, SpeechBubble* entry) {
    if (!button || !entry) return;
    // Only an active label is found, so the button's canvas must be shown before this is called.
    engine::Text* label = TransformUtils::find<engine::Text>(&button->transform(), 5, false);
    engine::Text* source = entry->getText();
    if (label && source) label->setText(source->text);
}

}  // namespace

// Everything is hidden before the first turn, whatever the template left visible. The index is not
// reset, so a template can start the chat at a later turn.
void SpeechCutScene::start() {
    for (const auto& bubble : hisSpeechBubbles)
        setActive(bubble.get(), false);
    for (const auto& bubble : herSpeechBubbles)
        setActive(bubble.get(), false);
    setActive(hisTypingSpeechBubble.get(), false);
    if (engine::Canvas* canvas = buttonCanvas.get()) canvas->gameObject().setActive(false);
    advanceHisSpeech();
}

void SpeechCutScene::advanceHisSpeech() {
    if (ended_) return;
    startTask(doAdvanceHisSpeech());
}

SpeechBubble* SpeechCutScene::getChoice(int choiceIndex) const {
    return entryAt(herSpeechBubbles, choiceIndex + 2 * currentSpeechIndex);
}

// Sets the flag that makes later advances return early and closes any open choice, so a gap in the
// lists ends the chat with a log entry.
void SpeechCutScene::endWithMissingEntry(const char* list, int index) {
    ended_ = true;
    choiceOpen_ = false;
    engine::Log::error("SpeechCutScene \"" + gameObject().name() + "\": no " + list + " message at index " +
                           std::to_string(index) + "; the conversation ends",
                       this);
}

// Does nothing when there is no camera rig, so the chat also runs without one.
void SpeechCutScene::setRigYaw(float yaw) {
    if (CameraMultiTarget* rig = CameraMultiTarget::Instance()) rig->yaw = yaw;
}

engine::Task SpeechCutScene::doAdvanceHisSpeech() {
    // The index is copied so that the whole turn refers to the same entries across the wait.
    const int index = currentSpeechIndex;
    SpeechBubble* message = entryAt(hisSpeechBubbles, index);
    if (!message) {
        endWithMissingEntry("his", index);
        co_return;
    }
    SpeechBubble* typing = hisTypingSpeechBubble.get();
    if (typing) {
        placeAt(*typing, *message);
        setActive(typing, true);
    }
    co_await engine::waitSeconds(kTypingSeconds);
    // Bubbles are fetched again after the wait, because the earlier pointers may refer to objects
    // destroyed meanwhile.
    setActive(hisTypingSpeechBubble.get(), false);
    message = entryAt(hisSpeechBubbles, index);
    setActive(message, true);
    // Running out of pairs is the normal ending and logs nothing. With 4 entries, turn 2 needs
    // index 5 and stops here; a fifth entry without a partner is not offered either.
    if (size_t(index * 2 + 1) >= herSpeechBubbles.size()) co_return;  // the conversation ends here
    SpeechBubble* top = entryAt(herSpeechBubbles, 2 * index);
    SpeechBubble* bottom = entryAt(herSpeechBubbles, 2 * index + 1);
    if (!top || !bottom) {
        endWithMissingEntry("her", top ? 2 * index + 1 : 2 * index);
        co_return;
    }
    // The camera turns one way while she chooses and to the opposite angle once she answers.
    setRigYaw(-yawEffectAngle);
    if (engine::Canvas* canvas = buttonCanvas.get()) canvas->gameObject().setActive(true);
    setButtonLabel(topSelectionButton.get(), top);
    setButtonLabel(bottomSelectionButton.get(), bottom);
    // Opened last, when both labels are set, so a click during the typing wait is ignored.
    choiceOpen_ = true;
}

void SpeechCutScene::advanceHerSpeech(int choiceIndex) {
    // One answer per open choice: further clicks wait for the next choice.
    if (!choiceOpen_ || ended_) return;
    // Closed before the answer is handled, so a second click cannot start another advance of the
    // same turn.
    choiceOpen_ = false;
    setRigYaw(yawEffectAngle);
    const int index = choiceIndex + 2 * currentSpeechIndex;
    SpeechBubble* answer = entryAt(herSpeechBubbles, index);
    if (!answer) {
        endWithMissingEntry("her", index);
    } else {
        // The bubble may keep this continuation until an event listener releases it, so it holds a
        // handle to the scene and checks both that and ended_ when it finally runs.
        const engine::Handle<SpeechCutScene> self(this);
        answer->advanceSpeechBubble([self, choiceIndex] {
            if (SpeechCutScene* scene = self.get(); scene && !scene->ended_)
                scene->startTask(scene->doAdvanceHerSpeech(choiceIndex));
        });
    }
    // Hidden on every path past the guard, including a missing answer and one that fails the
    // level.
    if (engine::Canvas* canvas = buttonCanvas.get()) canvas->gameObject().setActive(false);
}

engine::Task SpeechCutScene::doAdvanceHerSpeech(int choiceIndex) {
    setActive(getChoice(choiceIndex), true);
    co_await engine::waitSeconds(kAnswerSeconds);
    // Raised only after the wait: getChoice above still needs the old index to find the chosen
    // answer, and his next message needs the new one.
    ++currentSpeechIndex;
    advanceHisSpeech();
}

PP_TYPE_IMPL(SpeechCutScene)
