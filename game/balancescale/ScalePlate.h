// One plate of a scale, holding a row of weight stacks. A stack reports every change of its content here;
// the plate refreshes its total text and passes the report on to its scale.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScalePlateText.h"
#include "game/balancescale/StackedWeight.h"

namespace BalanceScale {

class Scale;
class Weight;
class WeightStack;

class ScalePlate : public engine::Behaviour {
    PP_TYPE_NAMED(ScalePlate, engine::Behaviour, "BalanceScale.ScalePlate")
  public:
    // Frames between the gravity switch and the first total text.
    static constexpr int kTextDelayFrames = 4;

    engine::Handle<engine::Transform> leftAnchor;
    engine::Handle<engine::Transform> rightAnchor;
    std::vector<engine::Handle<WeightStack>> weightStacks;
    // The owning scale; the nearest one at or above the plate when not set.
    engine::Handle<Scale> scale;
    engine::Handle<ScalePlateText> totalWeightText;
    std::vector<engine::Handle<ScaleBox>> boxes;

    static void describe(engine::TypeBuilder<ScalePlate>& t);

    void addWeightStack(WeightStack* stack);
    std::vector<WeightStack*> getWeightStacks() const;
    Scale* getScale();
    // Spare (phantom) stacks do not count.
    int getTotalWeight(bool excludeAnimatingWeights) const;
    // Mean horizontal distance of the plate's weights (those leaving included) from the scale, each
    // weight at its stack's distance; 0 without weights.
    float getAverageWeightDistance();
    std::vector<Weight*> getAllWeights() const;
    // Distinct colours (exact), first appearance first, spare stacks included.
    std::vector<engine::Color> getAllWeightColors() const;
    bool areWeightsAnimating() const;
    bool areAllWeightsSameInEachStack() const;
    void handleWeightMoved(WeightStack* stack);
    void refreshTotalWeightText();
    // One candidate per weight (bottom to top, stack by stack), then one per stack's box.
    std::vector<StackedWeight> getStacksForTouch(engine::Vector2 screenPosition) const;

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task doInitialize();
};

}  // namespace BalanceScale
