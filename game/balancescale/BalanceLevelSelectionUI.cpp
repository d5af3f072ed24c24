#include "game/balancescale/BalanceLevelSelectionUI.h"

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

void BalanceLevelSelectionUI::start() {
    UIManager::start();
    generateButtons(kButtonCount);
}

void BalanceLevelSelectionUI::generateButtons(int count) {
    GameManager* manager = GameManager::Instance();
    const int levelIndex = manager ? manager->getLevelIndex() : 1;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->levelSelectionButton.get() : nullptr;
    engine::GridLayoutGroup* grid = layout.get();
    if (!prefab || !grid) {
        engine::Log::error("BalanceLevelSelectionUI: no level button template or layout", this);
        return;
    }
    const engine::Handle<BalanceLevelSelectionUI> self(this);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::instantiate(*prefab, &grid->transform());
        auto* levelButton = copy ? copy->getComponent<BalanceLevelSelectionButton>() : nullptr;
        if (!levelButton) continue;
        const int levelNumber = i + 1;
        copy->setName("Level " + std::to_string(levelNumber));
        if (engine::Text* label = levelButton->levelText.get()) label->setText(std::to_string(levelNumber));
        const bool playable = i < levelIndex;
        levelButton->setEnabled(playable);
        if (engine::Button* b = levelButton->button.get(); b && playable)
            b->onClick.addListener(
                [self, levelNumber] {
                    if (BalanceLevelSelectionUI* screen = self.get()) screen->handleLevelClick(levelNumber);
                },
                this);
        buttons.emplace_back(levelButton);
    }
    const float height = float((count + kButtonsPerRow - 1) / kButtonsPerRow) * kRowHeight;
    engine::RectTransform& content = engine::RectTransform::of(grid->gameObject());
    content.setSizeDelta({content.sizeDelta().x, height});
    scrollToTarget(1, height);
}

void BalanceLevelSelectionUI::scrollToTarget(float to, float) {
    engine::Canvas::forceUpdateCanvases();
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, to});
}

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
