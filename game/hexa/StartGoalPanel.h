// The panel that announces a board: its level and goal, and under them what the player is told about the
// board when it is not the level's own (BoardGenerator::recordNotice; empty otherwise). It grows in over a
// second, waits a second and shrinks away in a quarter; then the board begins to take touches (PLAYING), 2.25
// s after the panel started. It leaves the state alone while shown (READY), and sets PLAYING only on the
// board it announced: a board left meanwhile (gone home) stays left.
#pragma once

#include "engine/ui/text.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class StartGoalPanel : public BasePopup {
    PP_TYPE(StartGoalPanel, BasePopup)
  public:
    static constexpr float kGrowFromScale = 0.15f;
    static constexpr float kGrowSeconds = 1;
    static constexpr float kHoldSeconds = 1;
    static constexpr float kShrinkToScale = 0.5f;
    static constexpr float kShrinkSeconds = 0.25f;

    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Text> goalTxt;
    engine::Handle<engine::Text> noticeTxt;

    static void describe(engine::TypeBuilder<StartGoalPanel>& t);

    void initView() override;
    void showView() override;
    using BasePopup::showView;
    void hideView() override;
};

}  // namespace Hexa
