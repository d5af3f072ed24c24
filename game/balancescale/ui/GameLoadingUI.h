// Marks the family's loading-screen template, shown between the completion screen and the next level.
#pragma once

#include "engine/scene/component.h"

namespace BalanceScale {

class GameLoadingUI : public engine::Behaviour {
    PP_TYPE_NAMED(GameLoadingUI, engine::Behaviour, "BalanceScale.GameLoadingUI")
};

}  // namespace BalanceScale
