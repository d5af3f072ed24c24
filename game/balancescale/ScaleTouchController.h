// Scene components kept beside the scale controllers: ScaleTouchController keeps one focused weight of
// its scale and listens to its level's touches (it acts on none); ScaleWeightTouchController only holds a
// focused weight.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"

namespace BalanceScale {

class BalanceScaleLevel;

class ScaleTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(ScaleTouchController, engine::Behaviour, "BalanceScale.ScaleTouchController")
  public:
    engine::Handle<Scale> scale;
    engine::Handle<Weight> focusedWeight;
    bool focusedWeightWasOnLeftPlate = false;
    engine::Handle<BalanceScaleLevel> level;

    static void describe(engine::TypeBuilder<ScaleTouchController>& t);

    // Unmarks the old focus and marks the new one (none clears); nothing when it is already focused.
    void setFocusedWeight(Weight* weight);

  protected:
    void start() override;

  private:
    engine::ScopedConnection touchListener_;
};

class ScaleWeightTouchController : public engine::Behaviour {
    PP_TYPE_NAMED(ScaleWeightTouchController, engine::Behaviour, "BalanceScale.ScaleWeightTouchController")
  public:
    engine::Handle<Weight> focusedWeight;

    static void describe(engine::TypeBuilder<ScaleWeightTouchController>& t) {
        t.field("focusedWeight", &ScaleWeightTouchController::focusedWeight);
    }
};

}  // namespace BalanceScale
