// The small counter shown on a HUD button (a booster's uses left, the hints the stars pay for).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace RoadSort {

class NumberBadge : public engine::Behaviour {
    PP_TYPE_NAMED(NumberBadge, engine::Behaviour, "RoadSort.NumberBadge")
  public:
    engine::Handle<engine::Text> numberText;
    int count = 0;

    static void describe(engine::TypeBuilder<NumberBadge>& t) {
        t.field("numberText", &NumberBadge::numberText).field("count", &NumberBadge::count);
    }

    // Shows `value` as a decimal number when it differs from the count shown.
    void setCount(int value) {
        if (value == count) return;
        count = value;
        if (engine::Text* text = numberText.get()) text->setText(std::to_string(value));
    }
};

}  // namespace RoadSort
