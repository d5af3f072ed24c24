// The menu screen of the house-plan puzzles: a screen of the shared kind with nothing of its own, whose
// buttons call the screen base's operations.
#pragma once

#include "game/ui/UIManager.h"

namespace MoveIn {

class MoveInMenuUI : public UIManager {
    PP_TYPE_NAMED(MoveInMenuUI, UIManager, "MoveIn.MoveInMenuUI")
};

}  // namespace MoveIn
