// How Extensions::evaluate compares a left value with a right one.
#pragma once

#include <cstdint>

#include "engine/scene/field_codec.h"

// Names the five orderings a comparison can ask for; there is no "not equal". The numbers are
// explicit, so reordering the lines does not change them.
enum class ArithmeticComparisonSign : int32_t {
    Equal = 0,
    GreaterThan = 1,
    GreaterThanOrEqual = 2,
    LessThan = 3,
    LessThanOrEqual = 4,
};

// A new enumerator needs its own entry here to get a name.
PP_ENUM(ArithmeticComparisonSign, {ArithmeticComparisonSign::Equal, "Equal"},
        {ArithmeticComparisonSign::GreaterThan, "GreaterThan"},
        {ArithmeticComparisonSign::GreaterThanOrEqual, "GreaterThanOrEqual"},
        {ArithmeticComparisonSign::LessThan, "LessThan"},
        {ArithmeticComparisonSign::LessThanOrEqual, "LessThanOrEqual"})
