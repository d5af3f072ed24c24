// The balance family's level HUD. This much is what the level reaches: on success it switches its
// buttons off.
#pragma once

#include "game/ui/LevelUI.h"

namespace BalanceScale {

class BalanceScaleLevelUI : public LevelUI {
    PP_TYPE_NAMED(BalanceScaleLevelUI, LevelUI, "BalanceScale.BalanceScaleLevelUI")
  public:
    // Deactivates every button of the HUD.
    void handleLevelCompleted() override;
};

}  // namespace BalanceScale
