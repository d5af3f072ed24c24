// The cut-scene step that completes its level: confetti after delayBeforeShowingConfetti, completion after
// delayBeforeCompletion (both seconds).
#pragma once

#include "game/core/CutScene.h"

class LevelCompletionCutScene : public CutScene {
    PP_TYPE(LevelCompletionCutScene, CutScene)
  public:
    float delayBeforeShowingConfetti = 0;
    float delayBeforeCompletion = 0;

    static void describe(engine::TypeBuilder<LevelCompletionCutScene>& t) {
        t.field("delayBeforeShowingConfetti", &LevelCompletionCutScene::delayBeforeShowingConfetti)
            .field("delayBeforeCompletion", &LevelCompletionCutScene::delayBeforeCompletion);
    }
};
