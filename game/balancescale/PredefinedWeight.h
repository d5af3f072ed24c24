// A count weight whose size class, colour and scale come from the shared weight table by its value.
#pragma once

#include "game/balancescale/Weight.h"

namespace BalanceScale {

class PredefinedWeight : public Weight {
    PP_TYPE_NAMED(PredefinedWeight, Weight, "BalanceScale.PredefinedWeight")
  public:
    static constexpr float kTableScaleFactor = 1.25f;

    WeightSize size = WeightSize::Small;

    static void describe(engine::TypeBuilder<PredefinedWeight>& t) {
        t.field("size", &PredefinedWeight::size);
    }

    WeightSize getSize() const override { return size; }
    // Takes the table row of the weight's value; false (nothing changed, an error logged) when the table
    // has none.
    bool configure();
};

}  // namespace BalanceScale
