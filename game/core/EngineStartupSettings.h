// The engine settings the game applies once, when its game manager starts: the tween library (no
// recycling, safe mode, errors only; then debug mode off and safe-mode logging none), touches that also
// act as the mouse, multi-touch as the game scene asks, and 60 frames a second.
#pragma once

class EngineStartupSettings {
  public:
    static void apply(bool multiTouchEnabled);
};
