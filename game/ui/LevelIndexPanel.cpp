/*
 * Chooses the panel's text once, at start, from the current level. Later texts come through
 * setText(), which also brings back a panel that start() has hidden.
 */
#include "game/ui/LevelIndexPanel.h"

#include "engine/localization/localized_text.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"

void LevelIndexPanel::start() {
    const GameManager* game = GameManager::Instance();
    const Level* level = game ? game->level.get() : nullptr;
    const int n = level ? level->getDisplayLevelIndex() : 0;
    // No manager or no level gives 0 as well, so past this check level is known to be non-null.
    if (n <= 0) {
        gameObject().setActive(false);
        return;
    }
    engine::Text* label = text.get();
    if (!label) return;
    if (level->isBonusLevel()) {
        // A bonus level has no number of its own: the level after it plays at the same one.
        if (auto* localized = label->getComponent<engine::LocalizedText>()) localized->setEnabled(false);
        label->setText("Bonus");
        return;
    }
    // The plain text serves a label without a LocalizedText; where there is one, it gets the
    // number and refreshes afterwards.
    label->setText("Level " + std::to_string(n));
    if (auto* localized = label->getComponent<engine::LocalizedText>()) {
        localized->setArguments({std::to_string(n)});
        localized->setEnabled(true);
        localized->refreshString();
    }
}

void LevelIndexPanel::setText(const std::string& t) {
    if (engine::Text* label = text.get()) label->setText(t);
    gameObject().setActive(true);
}

PP_TYPE_IMPL(LevelIndexPanel)
