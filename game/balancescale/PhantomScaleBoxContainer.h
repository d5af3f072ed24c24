// A spare box beside a scale where the player may park weights: its stack is a phantom stack that joins
// the scale's right plate when the level starts (touchable like the plate's stacks, outside the plate's
// total). The stored level at which its use was taught travels with it.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/core/PersistedInt.h"

namespace BalanceScale {

class Scale;
class ScaleBox;
class WeightStack;

class PhantomScaleBoxContainer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PhantomScaleBoxContainer, LevelStartAwareBehavior, "BalanceScale.PhantomScaleBoxContainer")
  public:
    engine::Handle<Scale> scale;
    engine::Handle<WeightStack> weightStack;
    engine::Handle<ScaleBox> box;
    engine::AssetRef<PersistedInt> didTeachAtLevel;

    static void describe(engine::TypeBuilder<PhantomScaleBoxContainer>& t);

    // Joins the box's stack to the right plate of the first scale of the level's controller.
    void initialize() override;
};

}  // namespace BalanceScale
