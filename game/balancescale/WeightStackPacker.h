// Places the weights of a stack for it when the stack has one: one sub-column per size class, a weight
// going one class down once its own column stands two higher, and the sub-columns moved into the
// prepared arrangement that lists exactly the classes in use.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/balancescale/WeightPackingStack.h"
#include "game/balancescale/WeightSize.h"
#include "game/balancescale/WeightStackLayout.h"

namespace BalanceScale {

class Weight;

class WeightStackPacker : public engine::Behaviour {
    PP_TYPE_NAMED(WeightStackPacker, engine::Behaviour, "BalanceScale.WeightStackPacker")
  public:
    // A column this much higher than the one below it passes new weights down.
    static constexpr int kHeightDifference = 2;
    static constexpr int kLayoutSearchDepth = 5;

    std::vector<engine::Handle<WeightStackLayout>> layouts;
    std::vector<engine::Handle<WeightPackingStack>> stacks;
    // In order of addition.
    std::vector<engine::Handle<Weight>> weights;

    static void describe(engine::TypeBuilder<WeightStackPacker>& t);

    void addWeight(Weight* weight, bool animate);
    // False, changing nothing, for a weight the packer does not hold.
    bool removeWeight(Weight* weight);
    WeightPackingStack* getStack(WeightSize size) const;
    WeightPackingStack* getStack(Weight* weight) const;
    static WeightSize getLowerWeightSize(WeightSize size);
    void layout(bool animate);
    // The first layout listing the classes in use in their order of first use, else the last layout;
    // none without weights.
    WeightStackLayout* findBestLayout() const;
    int getTotalWeight() const;
    const std::vector<engine::Handle<Weight>>& getWeights() const { return weights; }
    // Gathers the active layouts on the packer's object and below it (done when it first runs).
    void collectLayouts();

  protected:
    void start() override;
};

}  // namespace BalanceScale
