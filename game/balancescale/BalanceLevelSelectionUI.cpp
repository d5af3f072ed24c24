/*
 * Fills a scrolling grid with numbered level buttons and turns a tap into a replay of that level.
 * start() reads the stored level index and repairs it if needed, shownLevels picks the range, and
 * generateButtons makes the copies, sizes the content and scrolls to the next level's row. A tap
 * comes back through handleLevelClick, which looks the level up in the active sequence, so that
 * sequence must be chosen before the screen opens.
 */
#include "game/balancescale/BalanceLevelSelectionUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelStructureManager.h"

namespace BalanceScale {

void BalanceLevelSelectionUI::describe(engine::TypeBuilder<BalanceLevelSelectionUI>& t) {
    t.field("scrollRect", &BalanceLevelSelectionUI::scrollRect)
        .field("layout", &BalanceLevelSelectionUI::layout);
}

BalanceLevelSelectionUI::ShownLevels BalanceLevelSelectionUI::shownLevels(int nextLevel) {
    // For a next level of 7 this gives 40, so levels 1 to 40 are shown. For 503 the window would
    // start at 4; rounding up to the next row start makes it 6, with 498 levels. Rounding up, not
    // down, keeps the count within the maximum, at the cost of up to four levels.
    const int64_t last = std::max<int64_t>(kButtonCount, nextLevel);
    int64_t first = std::max<int64_t>(1, last - kMaxButtonCount + 1);
    // A window that does not start at level 1 starts at the beginning of a row.
    first = 1 + (first - 1 + kButtonsPerRow - 1) / kButtonsPerRow * kButtonsPerRow;
    return {int(first), int(last - first + 1)};
}

void BalanceLevelSelectionUI::start() {
    UIManager::start();
    GameManager* manager = GameManager::Instance();
    const int stored = manager ? manager->getLevelIndex() : 1;
    if (stored < 1) {
        engine::Log::warning("BalanceLevelSelectionUI: the stored level index " + std::to_string(stored) +
                                 " is below 1; level 1 is the next level",
                             this);
        // The repaired index is written back, so generateButtons, which reads it again, also sees
        // 1.
        if (LevelStructureManager* sequence = manager ? manager->levelStructure.get() : nullptr)
            sequence->setLevelIndex(1);
    }
    const ShownLevels shown = shownLevels(std::max(1, stored));
    generateButtons(shown.count, shown.first);
}

void BalanceLevelSelectionUI::generateButtons(int count, int first) {
    GameManager* manager = GameManager::Instance();
    const int levelIndex = std::max(1, manager ? manager->getLevelIndex() : 1);
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->levelSelectionButton.get() : nullptr;
    engine::GridLayoutGroup* grid = layout.get();
    if (!prefab || !grid) {
        engine::Log::error("BalanceLevelSelectionUI: no level button template or layout", this);
        return;
    }
    first = std::max(1, first);
    // Cuts the count so that the last number, first + count - 1, still fits an int. The sum is
    // done in 64 bits because it would overflow for first = 1 or less room than that; a negative
    // count becomes 0.
    count = int(std::clamp<int64_t>(count, 0, int64_t(std::numeric_limits<int>::max()) - first + 1));
    firstLevel = first;
    const engine::Handle<BalanceLevelSelectionUI> self(this);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::instantiate(*prefab, &grid->transform());
        auto* levelButton = copy ? copy->getComponent<BalanceLevelSelectionButton>() : nullptr;
        if (!levelButton) continue;
        const int levelNumber = first + i;
        copy->setName("Level " + std::to_string(levelNumber));
        if (engine::Text* label = levelButton->levelText.get()) label->setText(std::to_string(levelNumber));
        const bool playable = levelNumber <= levelIndex;
        levelButton->setEnabled(playable);
        // Levels beyond the stored index get no listener at all, so a tap on them does nothing
        // even if the button still reacts.
        if (engine::Button* b = levelButton->button.get(); b && playable)
            b->onClick.addListener(
                [self, levelNumber] {
                    if (BalanceLevelSelectionUI* screen = self.get()) screen->handleLevelClick(levelNumber);
                },
                this);
        buttons.emplace_back(levelButton);
    }
    // Rounds up to whole rows: 40 buttons take 8 rows and 1600 units, 41 take 9 rows and 1800.
    const float height = float((count + kButtonsPerRow - 1) / kButtonsPerRow) * kRowHeight;
    engine::RectTransform& content = engine::RectTransform::of(grid->gameObject());
    content.setSizeDelta({content.sizeDelta().x, height});
    // The new size has to be laid out before rowScrollPosition measures the view.
    engine::Canvas::forceUpdateCanvases();
    // With first at 1, level 7 gives 6 / 5 = 1, the second row. A stored index before the first
    // button falls back to the top row.
    const int targetRow = levelIndex >= first ? int((int64_t(levelIndex) - first) / kButtonsPerRow) : 0;
    scrollToTarget(rowScrollPosition(targetRow, height), height);
}

// With a 1000 unit view over 1600 units of content, row 4 has its middle at 900, so the result is
// 1 - (900 - 500) / 600, about 0.33. The clamp stops rows near either end from scrolling past the
// content.
float BalanceLevelSelectionUI::rowScrollPosition(int row, float contentHeight) const {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return 1;
    const engine::RectTransform* view = scroll->viewport.get();
    const float viewHeight = (view ? *view : engine::RectTransform::of(scroll->gameObject())).height();
    const float range = contentHeight - viewHeight;
    // Content that fits the view has nothing to scroll and stays at the top. Written as a
    // negation, the test also catches a height that is not a number, and it rules out dividing by
    // zero.
    if (!(range > 0)) return 1;
    const float rowMiddle = (float(row) + 0.5f) * kRowHeight;
    return 1 - std::clamp((rowMiddle - viewHeight * 0.5f) / range, 0.f, 1.f);
}

void BalanceLevelSelectionUI::scrollToTarget(float to, float) {
    engine::Canvas::forceUpdateCanvases();
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, to});
}

// Input is switched off once a level has been found and replayed, so a second tap while the screen
// closes is ignored, whereas a failed lookup leaves the screen usable.
void BalanceLevelSelectionUI::handleLevelClick(int levelNumber) {
    if (!inputEnabled) return;
    GameManager* manager = GameManager::Instance();
    LevelStructureManager* sequence = manager ? manager->levelStructure.get() : nullptr;
    LevelDefinition* definition = sequence ? sequence->getLevel(levelNumber) : nullptr;
    if (!definition) {
        // Replaying "none" would load the stored level instead of the one tapped.
        engine::Log::error(
            "BalanceLevelSelectionUI: the active level sequence has no level " + std::to_string(levelNumber),
            this);
        return;
    }
    manager->replayLevel(definition);
    inputEnabled = false;
    hideAndDestroy();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceLevelSelectionUI)
