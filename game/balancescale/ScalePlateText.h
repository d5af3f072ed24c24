// The text showing a plate's total.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace BalanceScale {

// Only holds the label; ScalePlate::refreshTotalWeightText writes the number into it and skips a
// plate whose label is not set.
class ScalePlateText : public engine::Behaviour {
    PP_TYPE_NAMED(ScalePlateText, engine::Behaviour, "BalanceScale.ScalePlateText")
  public:
    engine::Handle<engine::TextGraphic> text;

    static void describe(engine::TypeBuilder<ScalePlateText>& t) { t.field("text", &ScalePlateText::text); }
};

}  // namespace BalanceScale
