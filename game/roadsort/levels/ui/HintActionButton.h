// The road-sorting HUD's hint button and the autosolve button beside it. The hint button slides in from
// the side when a hint can be given: at once while the stars pay for one (5 stars), otherwise for free
// once the board has waited 30 s (10 s in a tutorial) or 20 s after the last hint. Never on a bonus level,
// a completed board, a board whose input is paused or while a hint shows. Its badge counts the hints the
// stars pay for. A paid hint costs 5 stars; a free one costs none.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/ui/GameplayActionButton.h"

namespace RoadSort {

class NumberBadge;
class RoadSortLevel;

class HintActionButton : public GameplayActionButton {
    PP_TYPE_NAMED(HintActionButton, GameplayActionButton, "RoadSort.HintActionButton")
  public:
    static constexpr int kHintCost = 5;
    static constexpr float kFreeHintWait = 30;
    static constexpr float kTutorialFreeHintWait = 10;
    static constexpr float kNextFreeHintWait = 20;
    static constexpr float kMonitorSeconds = 0.25f;
    static constexpr float kConfirmSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideFromX = -200;

    engine::Vector2 originalPosition;
    bool isVisible = true;
    engine::Handle<NumberBadge> numberBadge;
    // Seconds the monitor waits before the next check; 0 when not set.
    float delayNextHintShow = 0;
    // The game time until which no free hint is offered.
    float delayShowingFreeHintUntil = 0;

    static void describe(engine::TypeBuilder<HintActionButton>& t);

    static int getHintCost() { return kHintCost; }
    // The stars a hint takes from `stars`: the cost when they pay for it, else nothing (a free hint).
    static int starsSpentFrom(int stars) { return stars >= kHintCost ? kHintCost : 0; }

    void initialize() override;
    bool shouldButtonBeVisible();
    void refreshVisibility(bool force);
    void handleClick();
    void handleBoardChanged();
    void handleHintUsed() { refreshVisibility(false); }

  private:
    RoadSortLevel* roadLevel();
    bool inTutorial();
    float freeHintWait();
    engine::Task monitor();
    engine::TaskHandle monitorTask_;
};

class AutosolveActionButton : public GameplayActionButton {
    PP_TYPE_NAMED(AutosolveActionButton, GameplayActionButton, "RoadSort.AutosolveActionButton")
  public:
    engine::Vector2 originalPosition;

    void initialize() override;
    // Solves the level's current board at once.
    void handleClick();
};

}  // namespace RoadSort
