#include "game/balancescale/BalanceScaleLevelUI.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace BalanceScale {

void BalanceScaleLevelUI::handleLevelCompleted() {
    for (engine::Button* button : getComponentsInChildren<engine::Button>(true))
        button->gameObject().setActive(false);
}

}  // namespace BalanceScale
