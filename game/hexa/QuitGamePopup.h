// Asks before leaving a board: going home costs one life, as losing the board does (nothing during
// infinite lives).
#pragma once

#include "game/hexa/BasePopup.h"

namespace Hexa {

class QuitGamePopup : public BasePopup {
    PP_TYPE(QuitGamePopup, BasePopup)
  public:
    static void describe(engine::TypeBuilder<QuitGamePopup>& t);

    void initView() override {}
    void backToHome();
};

}  // namespace Hexa
