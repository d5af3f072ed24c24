// A guide line of a packing grid, `length` long along the object's right axis and centred on it. Grid
// packing is not part of play; the line only carries its data and the segment an editor draws in red.
#pragma once

#include <utility>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace BalanceScale {

class WeightPackingLine : public engine::Behaviour {
    PP_TYPE_NAMED(WeightPackingLine, engine::Behaviour, "BalanceScale.WeightPackingLine")
  public:
    static constexpr engine::Color kLineColor{1, 0, 0, 1};

    float length = 0;

    static void describe(engine::TypeBuilder<WeightPackingLine>& t) {
        t.field("length", &WeightPackingLine::length);
    }

    // The world ends of the line.
    std::pair<engine::Vector3, engine::Vector3> getLine() const {
        const engine::Vector3 half = transform().right() * (length * 0.5f);
        const engine::Vector3 centre = transform().position();
        return {centre - half, centre + half};
    }
};

}  // namespace BalanceScale
