// The coin shop popup, opened from the coin counter. Its coin offer only clicks: the game sells no coins.
#pragma once

#include "engine/ui/button.h"
#include "game/hexa/BasePopup.h"

namespace Hexa {

class PopupMoreCoin : public BasePopup {
    PP_TYPE(PopupMoreCoin, BasePopup)
  public:
    engine::Handle<engine::Button> moreCoinBtn;

    static void describe(engine::TypeBuilder<PopupMoreCoin>& t);

    void initView() override {}
    void moreCoins();
};

}  // namespace Hexa
