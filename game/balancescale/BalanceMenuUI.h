// The balance family's home screen, shown when the family's scene starts without a level.
#pragma once

#include "game/ui/UIManager.h"

namespace BalanceScale {

class BalanceMenuUI : public UIManager {
    PP_TYPE_NAMED(BalanceMenuUI, UIManager, "BalanceScale.BalanceMenuUI")
};

}  // namespace BalanceScale
