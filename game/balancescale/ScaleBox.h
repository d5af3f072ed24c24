// The box under a weight stack whose text shows the stack's total.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace BalanceScale {

class ScaleBox : public engine::Behaviour {
    PP_TYPE_NAMED(ScaleBox, engine::Behaviour, "BalanceScale.ScaleBox")
  public:
    engine::Handle<engine::TextGraphic> text;
    // The total shown now.
    int weight = 0;

    static void describe(engine::TypeBuilder<ScaleBox>& t) { t.field("text", &ScaleBox::text); }

    void setWeight(int value);
};

}  // namespace BalanceScale
