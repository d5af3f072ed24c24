// Comparisons chosen by content: `left grade right`, for whole numbers and for floats.
#pragma once

#include "engine/math/mathf.h"
#include "game/util/ArithmeticComparisonSign.h"

class Extensions {
  public:
    // An undefined grade gives false.
    static bool evaluate(ArithmeticComparisonSign grade, int left, int right) {
        switch (grade) {
            case ArithmeticComparisonSign::Equal:
                return left == right;
            case ArithmeticComparisonSign::GreaterThan:
                return left > right;
            case ArithmeticComparisonSign::GreaterThanOrEqual:
                return left >= right;
            case ArithmeticComparisonSign::LessThan:
                return left < right;
            case ArithmeticComparisonSign::LessThanOrEqual:
                return left <= right;
        }
        return false;
    }
    // Equal is the engine's approximate float equality; the orderings are exact.
    static bool evaluate(ArithmeticComparisonSign grade, float left, float right) {
        switch (grade) {
            case ArithmeticComparisonSign::Equal:
                return engine::mathf::approximately(left, right);
            case ArithmeticComparisonSign::GreaterThan:
                return left > right;
            case ArithmeticComparisonSign::GreaterThanOrEqual:
                return left >= right;
            case ArithmeticComparisonSign::LessThan:
                return left < right;
            case ArithmeticComparisonSign::LessThanOrEqual:
                return left <= right;
        }
        return false;
    }
};
