// Implemented by what owns DebugActionButton fields; `property` is the pressed button's field, told apart
// by its address.
#pragma once

#include "game/util/DebugActionButton.h"

class DebugActionButtonHolder {
  public:
    virtual void handleDebugButtonPressed(const DebugActionButton& property) = 0;

  protected:
    ~DebugActionButtonHolder() = default;
};
