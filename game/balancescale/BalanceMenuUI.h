// The balance family's home screen, shown when the family's scene starts without a level: its count and
// sort buttons choose the family's level sequence and open the level selection (once per screen).
#pragma once

#include "game/ui/UIManager.h"

namespace BalanceScale {

class BalanceMenuUI : public UIManager {
    PP_TYPE_NAMED(BalanceMenuUI, UIManager, "BalanceScale.BalanceMenuUI")
  public:
    static void describe(engine::TypeBuilder<BalanceMenuUI>& t);

    void handlePlayCountClick();
    void handlePlaySortClick();
    void handlePlayClick() {}
};

}  // namespace BalanceScale
