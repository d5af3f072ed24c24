// A cut-scene step that shows a fade-through message: one frame after it first initialises (its step shown
// after the level started) it creates PrefabRefs' fade-through message screen under its level with its
// title, subtitle and duration, and advances the chain `duration` seconds of scaled time later.
#pragma once

#include <string>

#include "engine/task/task.h"
#include "game/core/CutScene.h"

class FadeThroughMessageCutScene : public CutScene {
    PP_TYPE(FadeThroughMessageCutScene, CutScene)
  public:
    std::string title;
    std::string substitle;  // the subtitle
    float duration = 2;

    static void describe(engine::TypeBuilder<FadeThroughMessageCutScene>& t);

    void initialize() override;

  private:
    engine::Task doShowMessage();
};
