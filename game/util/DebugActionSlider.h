// A field that names a developer slider of its owner: moving it calls the owner's
// DebugActionSliderHolder::handleDebugSliderChanged with the field and its new value. At run time it only
// carries the last value.
#pragma once

struct DebugActionSlider {
    float value = 0;
};

// The range a developer slider moves in.
struct DebugActionRangeAttribute {
    float min = 0;
    float max = 1;
};
