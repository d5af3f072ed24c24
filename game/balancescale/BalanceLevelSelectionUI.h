// The balance family's level-selection screen, shown after a family is chosen on the home screen: a
// scrolling grid of level buttons (rows of five, 200 units per row) for the active sequence, labelled from
// 1. The levels up to the stored index can be played again; a tap replays that level and closes the
// screen. The grid starts scrolled to the top.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace BalanceScale {

class BalanceLevelSelectionButton;

class BalanceLevelSelectionUI : public UIManager {
    PP_TYPE_NAMED(BalanceLevelSelectionUI, UIManager, "BalanceScale.BalanceLevelSelectionUI")
  public:
    static constexpr int kButtonCount = 40;
    static constexpr int kButtonsPerRow = 5;
    static constexpr float kRowHeight = 200;

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GridLayoutGroup> layout;
    // The buttons made by generateButtons, level 1 first.
    std::vector<engine::Handle<BalanceLevelSelectionButton>> buttons;

    static void describe(engine::TypeBuilder<BalanceLevelSelectionUI>& t);

    void generateButtons(int count);
    // Lays the canvases out and scrolls to the top.
    void scrollToTarget(float to, float contentHeight);
    // Replays level `levelNumber` (1-based) of the active sequence, once, while the screen takes input.
    void handleLevelClick(int levelNumber);

  protected:
    void start() override;
};

}  // namespace BalanceScale
