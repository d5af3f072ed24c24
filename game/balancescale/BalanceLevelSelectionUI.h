// The balance family's level-selection screen, shown after a family is chosen on the home screen.
#pragma once

#include "game/ui/UIManager.h"

namespace BalanceScale {

class BalanceLevelSelectionUI : public UIManager {
    PP_TYPE_NAMED(BalanceLevelSelectionUI, UIManager, "BalanceScale.BalanceLevelSelectionUI")
};

}  // namespace BalanceScale
