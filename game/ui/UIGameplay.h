// The gameplay screen shown over a level while it is played. Touches count as gameplay touches while it,
// or a screen derived from it, is the game's current screen.
#pragma once

#include "game/ui/UIManager.h"

class UIGameplay : public UIManager, public GameplayScreen {
    PP_TYPE(UIGameplay, UIManager)
};
