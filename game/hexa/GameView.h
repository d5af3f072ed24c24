// The hexagon family's in-game view: the level number, the goal bar (count "/" goal), and the hammer,
// move and shuffle boosters with their counts, or a 50-coin price tag when none is owned. Pressing a
// booster without owning one buys one for 50 coins when the coins are there. The hammer and move
// boosters put the view in their mode (the view fades out, their guide panel slides in): the board then
// routes its touches to the booster (BoardController.h), which is spent only once it has acted. On level 1
// an arrow points at the holder until the first drop.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hexa/BaseView.h"

namespace Hexa {

class GameView : public BaseView {
    PP_TYPE(GameView, BaseView)
  public:
    enum class BOOSTER_STATE { NONE = 0, HAMMER = 1, MOVE = 2, SHUFFLE = 3 };

    static constexpr int kBoosterPrice = 50;
    static constexpr float kGuidePanelDrop = 550;
    static constexpr float kGuidePanelSeconds = 0.5f;
    static constexpr float kGoalBarDelay = 1;

    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Text> goalTxt;
    engine::Handle<engine::Image> goalValueBar;
    float currentGoalValue = 0;
    engine::Handle<engine::Transform> hammerGuidePanel;
    engine::Handle<engine::Transform> moveGuidePanel;
    engine::Handle<engine::Text> hammerCountTxt;
    engine::Handle<engine::Text> moveCountTxt;
    engine::Handle<engine::Text> shuffleCountTxt;
    engine::Handle<engine::GameObject> hammerPriceTag;
    engine::Handle<engine::GameObject> movePriceTag;
    engine::Handle<engine::GameObject> shufflePriceTag;
    engine::Handle<engine::GameObject> lv1Arrow;
    bool finishTut = false;
    BOOSTER_STATE currentState = BOOSTER_STATE::NONE;

    static void describe(engine::TypeBuilder<GameView>& t);

    void initView() override;
    void updateBoosterView();
    void showArrow();
    void disableArrow();
    // A second later, the goal bar shows the generator's count (the goal on both sides once passed).
    void updateGoalBar();
    void pauseGame();
    void useHammer();
    void useMove();
    void useShuffle();
    void showHammerBoosterView();
    void showMoveBoosterView();
    void closeHammer();
    void closeMove();
    void subHammerValue();
    void subMoveValue();
    void subShuffleValue();

  protected:
    void awake() override { finishTut = false; }

  private:
    engine::Task updateGoalBarIE();
    void showGoal();
    void slidePanel(engine::Handle<engine::Transform> panel, float by);
};

}  // namespace Hexa

PP_ENUM(Hexa::GameView::BOOSTER_STATE, {Hexa::GameView::BOOSTER_STATE::NONE, "NONE"},
        {Hexa::GameView::BOOSTER_STATE::HAMMER, "HAMMER"}, {Hexa::GameView::BOOSTER_STATE::MOVE, "MOVE"},
        {Hexa::GameView::BOOSTER_STATE::SHUFFLE, "SHUFFLE"})
