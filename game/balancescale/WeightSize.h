// The size classes of count weights, with the numbers content stores.
#pragma once

#include "engine/scene/field_codec.h"

namespace BalanceScale {

enum class WeightSize { Small = 0, Medium = 1, Big = 2, Unknown = 3 };

}  // namespace BalanceScale

PP_ENUM(BalanceScale::WeightSize, {BalanceScale::WeightSize::Small, "Small"},
        {BalanceScale::WeightSize::Medium, "Medium"}, {BalanceScale::WeightSize::Big, "Big"},
        {BalanceScale::WeightSize::Unknown, "Unknown"})
