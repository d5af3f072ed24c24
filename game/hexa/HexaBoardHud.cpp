/*
 * Rebuilds each assigned text from the game manager and its board generator late in every frame,
 * so nothing has to notify it of changes. Without a manager the texts keep their last content.
 */
#include "game/hexa/HexaBoardHud.h"

#include <algorithm>
#include <string>

#include "game/hexa/BoardGenerator.h"
#include "game/hexa/HexaGameManager.h"

namespace Hexa {

void HexaBoardHud::describe(engine::TypeBuilder<HexaBoardHud>& t) {
    t.field("levelText", &HexaBoardHud::levelText)
        .field("goalText", &HexaBoardHud::goalText)
        .field("coinText", &HexaBoardHud::coinText);
}

void HexaBoardHud::lateUpdate() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    if (engine::Text* text = levelText.get()) text->setText("Level " + std::to_string(game->levelIndex));
    if (engine::Text* text = coinText.get()) text->setText("Coins " + std::to_string(game->shownCoinValue));
    const BoardGenerator* generator = game->boardGenerator.get();
    // The count is capped at the goal: 35 collected of 30 reads "30 / 30".
    if (engine::Text* text = goalText.get(); text && generator)
        text->setText(std::to_string(std::min(generator->currentGoalNumber, generator->goalNumber)) + " / " +
                      std::to_string(generator->goalNumber));
}

}  // namespace Hexa
