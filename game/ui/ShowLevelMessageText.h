// One message line of the level (an instruction) in the HUD's safe area: a new text replaces the message
// shown before, and the message wiggles for attention. Disabling the component shrinks the message away
// over 0.25 s; enabling it again shows nothing until the next showText.
//
// The HUD is the enclosing level's, found at the first message. Without a level with a HUD and a safe
// area the call fails on the missing reference, which the engine logs once as the caller's error.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/ui/LevelMessageText.h"
#include "game/ui/UIManager.h"

class ShowLevelMessageText : public LevelStartAwareBehavior {
    PP_TYPE(ShowLevelMessageText, LevelStartAwareBehavior)
  public:
    static constexpr float kShrinkSeconds = 0.25f;

    std::string text;
    engine::Handle<LevelMessageText> instance;
    engine::Handle<UIManager> ui;

    static void describe(engine::TypeBuilder<ShowLevelMessageText>& t) {
        t.field("text", &ShowLevelMessageText::text);
    }

    void showText(const std::string& message);
    // Editor preview.
    void generate() { showText("Pick up <color=#FF0000>Green</color> pedestrians"); }

    void initialize() override {}

  protected:
    void onDisable() override;
};
