// A chat between two people as a level cut scene. Each turn his message appears after a typing indicator
// (1.5 s); when answers follow, the answer canvas opens with her two entries of the turn on its buttons and
// the camera rig turns to -yawEffectAngle. The player's choice turns the rig to +yawEffectAngle and is
// handed to that entry (SpeechBubble::advanceSpeechBubble); when the entry continues, it shows, and 0.5 s
// later the next turn begins. The conversation ends after a message of his with no answers left. Only the
// first click of an open choice counts. A turn whose messages are missing from the lists ends the
// conversation with one error.
//
// Content: his message i opens turn i; her entries 2i (top) and 2i+1 (bottom) answer it. The cut scene
// starts the conversation when it starts and does not join its level's life cycle; scene events (an
// answer's advanceEvent) advance the cut-scene chain.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine
class SpeechBubble;

class SpeechCutScene : public CutScene {
    PP_TYPE(SpeechCutScene, CutScene)
  public:
    static constexpr float kTypingSeconds = 1.5f;
    static constexpr float kAnswerSeconds = 0.5f;

    engine::Handle<SpeechBubble> hisTypingSpeechBubble;
    std::vector<engine::Handle<SpeechBubble>> hisSpeechBubbles;
    std::vector<engine::Handle<SpeechBubble>> herSpeechBubbles;
    engine::Handle<engine::Button> topSelectionButton;
    engine::Handle<engine::Button> bottomSelectionButton;
    engine::Handle<engine::Canvas> buttonCanvas;
    int currentSpeechIndex = 0;
    float yawEffectAngle = 10;

    static void describe(engine::TypeBuilder<SpeechCutScene>& t);

    void handleTopButtonClicked() { advanceHerSpeech(0); }
    void handleBottomButtonClicked() { advanceHerSpeech(1); }
    void advanceHisSpeech();
    void advanceHerSpeech(int choiceIndex);

    // Whether the answer buttons wait for a choice.
    bool isChoiceOpen() const { return choiceOpen_; }
    // Her entry for that choice of the current turn; none when the list has no such entry.
    SpeechBubble* getChoice(int choiceIndex) const;
    bool hasEnded() const { return ended_; }

  protected:
    void start() override;

  private:
    engine::Task doAdvanceHisSpeech();
    engine::Task doAdvanceHerSpeech(int choiceIndex);
    // Ends the conversation with one error naming the cut scene and the missing index.
    void endWithMissingEntry(const char* list, int index);
    void setRigYaw(float yaw);

    bool choiceOpen_ = false;
    bool ended_ = false;
};
