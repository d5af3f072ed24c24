// Places the weights of a stack for it when the stack has one (several weights side by side on one
// plate). This much is the stack's side of it: the packer is told of every weight that arrives and leaves,
// stands it at the stack's target place, and lets the weights after a removed one drop down.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace BalanceScale {

class Weight;
class WeightStack;

class WeightStackPacker : public engine::Behaviour {
    PP_TYPE_NAMED(WeightStackPacker, engine::Behaviour, "BalanceScale.WeightStackPacker")
  public:
    engine::Handle<WeightStack> stack;
    std::vector<engine::Handle<Weight>> packedWeights;

    static void describe(engine::TypeBuilder<WeightStackPacker>& t) {
        t.field("stack", &WeightStackPacker::stack);
    }

    void addWeight(Weight* weight, bool animate);
    void removeWeight(Weight* weight);

  private:
    WeightStack* getStack();
    void place(Weight& weight, bool animate);
};

}  // namespace BalanceScale
