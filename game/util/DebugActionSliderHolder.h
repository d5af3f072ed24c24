// Implemented by what owns DebugActionSlider fields; `property` is the moved slider's field, told apart
// by its address, and `value` its new value.
#pragma once

#include "game/util/DebugActionSlider.h"

class DebugActionSliderHolder {
  public:
    virtual void handleDebugSliderChanged(const DebugActionSlider& property, float value) = 0;

  protected:
    ~DebugActionSliderHolder() = default;
};
