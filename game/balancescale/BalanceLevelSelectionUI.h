// The balance family's level-selection screen, shown after a family is chosen on the home screen: a
// scrolling grid of level buttons (rows of five, 200 units per row) for the active sequence. It shows at
// least 40 levels and always every level up to the stored index, the next one to play (a stored index
// below 1 is repaired to 1); past kMaxButtonCount levels it shows the last kMaxButtonCount of them, from
// the start of a row. The levels up to the stored index can be played; a tap replays that level and
// closes the screen. The grid starts scrolled so that the next level's row is in the middle of the view.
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
    static constexpr int kMaxButtonCount = 500;
    static constexpr int kButtonsPerRow = 5;
    static constexpr float kRowHeight = 200;

    // The levels a selection shows for a stored index (already at least 1): `first` and `count`.
    struct ShownLevels {
        int first = 1;
        int count = kButtonCount;
    };
    static ShownLevels shownLevels(int nextLevel);

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GridLayoutGroup> layout;
    // The buttons made by generateButtons, level `firstLevel` first.
    std::vector<engine::Handle<BalanceLevelSelectionButton>> buttons;
    int firstLevel = 1;

    static void describe(engine::TypeBuilder<BalanceLevelSelectionUI>& t);

    // Buttons for `count` levels from `first`; those up to the stored index are playable, and the grid
    // scrolls to the row of the stored index.
    void generateButtons(int count, int first = 1);
    // Lays the canvases out and scrolls to the vertical position `to` (1 the top, 0 the bottom).
    void scrollToTarget(float to, float contentHeight);
    // The vertical position that puts the middle of row `row` (0 the top) in the middle of the view.
    float rowScrollPosition(int row, float contentHeight) const;
    // Replays level `levelNumber` (1-based) of the active sequence, once, while the screen takes input.
    void handleLevelClick(int levelNumber);

  protected:
    void start() override;
};

}  // namespace BalanceScale
