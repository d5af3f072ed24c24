// One end of a scale's rod: it hangs its plate by two chains from its two attachment points.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/balancescale/ScalePlate.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace BalanceScale {

class BalanceScaleLevel;
class Chain;
class Scale;

class ScaleHook : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(ScaleHook, LevelStartAwareBehavior, "BalanceScale.ScaleHook")
  public:
    static constexpr float kChainThickness = 0.05f;

    engine::Handle<engine::Transform> leftHook;
    engine::Handle<engine::Transform> rightHook;
    engine::Handle<ScalePlate> plate;
    engine::Vector3 originalPositionDeltaToPlate;
    engine::Handle<Chain> leftChain;
    engine::Handle<Chain> rightChain;
    engine::Handle<Scale> scale;
    engine::Handle<BalanceScaleLevel> level;
    bool initialized = false;

    static void describe(engine::TypeBuilder<ScaleHook>& t);

    void initialize() override { initializePlates(); }
    // Once per hook; the sort configurator calls it before the level starts.
    void initializePlates();

  protected:
    void onDestroy() override;

  private:
    engine::Task doCreateChains();
    Chain* createChain(const char* name, engine::Transform* start, engine::Transform* end);
};

}  // namespace BalanceScale
