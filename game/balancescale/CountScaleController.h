// The counting puzzle: a tap focuses one weight, the next moves it onto the stack tapped, within that
// stack's capacity. Count moves are not recorded for undo.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/balancescale/ScaleController.h"

namespace BalanceScale {

class CountScaleController : public ScaleController {
    PP_TYPE_NAMED(CountScaleController, ScaleController, "BalanceScale.CountScaleController")
  public:
    // From this many weights on, every stack's box shows its total.
    static constexpr int kBoxTextWeightCount = 7;

    std::vector<engine::Handle<Scale>> scales;
    engine::Handle<Weight> focusedWeight;

    static void describe(engine::TypeBuilder<CountScaleController>& t);

    std::vector<Scale*> getScales() const override;
    Weight* getFocusedWeight() const override { return focusedWeight.get(); }
    void handleCompleted() override { ScaleController::handleCompleted(); }
    void handleTouch(engine::Vector2 position) override;
    void setFocusedWeight(Weight* weight);
    // Moves the weights one by one while the target takes them; a refusal shows its message at the
    // target and stops.
    void move(WeightStack* from, WeightStack* to, const std::vector<Weight*>& weights);
    void refreshBoxTextVisibility();
};

}  // namespace BalanceScale
