// The last step of a character-puzzle chain: once shown it finishes its level with success, plays the
// level-complete sound, shows the main camera's confetti and the success vibration in one frame, and a
// moment later asks the game manager for the level-complete screen. Hiding the step during a wait ends
// the completion where it is.
#pragma once

#include "engine/task/task.h"
#include "game/core/CutScene.h"
#include "game/core/LevelCompletionCelebration.h"

class LevelCompletionCutScene : public CutScene {
    PP_TYPE(LevelCompletionCutScene, CutScene)
  public:
    float delayBeforeShowingConfetti = 0;
    float delayBeforeCompletion = 1.5f;
    // Carried by level content; the completion does not read them.
    bool playRandomHappyVoice = false;
    LevelCompletionCelebration::CelebrationType celebrationType =
        LevelCompletionCelebration::CelebrationType::Normal;

    static void describe(engine::TypeBuilder<LevelCompletionCutScene>& t);

    // Spawns the first active SpawnEffectModel on the main camera or up to five levels below it.
    void showConfetti();

  protected:
    void start() override;

  private:
    engine::Task doCompleteLevel(Level* level);
};
