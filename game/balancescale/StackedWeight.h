// One touch candidate on a plate: a weight with its stack, or a stack's own box (no weight), and how far
// the touch is from it.
#pragma once

#include "engine/scene/handle.h"

namespace BalanceScale {

class Weight;
class WeightStack;

struct StackedWeight {
    engine::Handle<WeightStack> stack;
    float distance = 0;
    engine::Handle<Weight> weight;
};

}  // namespace BalanceScale
