// One balance scale: a rod with two hooks, a plate under each. It adds up the weights on each plate, tilts
// the rod by the difference of the two torques, knows when both sides are equal and reports every weight
// movement to its controller.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/DebugActionSliderHolder.h"

namespace engine {
class RopeSolver;
}

namespace BalanceScale {

class ScaleController;
class ScalePlate;
class ScalePlateText;
class ScaleRod;
class WeightStack;

class Scale : public LevelStartAwareBehavior, public DebugActionButtonHolder, public DebugActionSliderHolder {
    PP_TYPE_NAMED(Scale, LevelStartAwareBehavior, "BalanceScale.Scale")
  public:
    // Only the linear part of the tilt is clamped to this many degrees.
    static constexpr float kMaxLinearTilt = 27.0f;
    static constexpr float kTiltDegreesPerSecond = 50.0f;
    static constexpr float kTiltBaseSeconds = 0.2f;
    static constexpr float kSettleExtraSeconds = 0.25f;
    static constexpr float kBalanceCheckDelay = 0.25f;
    // Cards count a quarter of their value in the tilt.
    static constexpr int kCardDivisor = 4;

    engine::Handle<engine::RopeSolver> solver;
    engine::Handle<ScaleRod> rod;
    // Developer slider over the tilt: 0..1 maps to -45..+45 degrees.
    DebugActionSlider angle;
    static constexpr DebugActionRangeAttribute kAngleRange{0, 1};
    int minTotalWeight = 15;
    float stiffness = 10;
    engine::TweenHandle tween;
    float currentTiltAngle = 0;
    float targetTiltAngle = 0;
    // Raised whenever a stack of the scale gains, loses or clears weights, and when a moving weight counts
    // at its place.
    engine::Event<> weightMovedListeners;
    // Developer button that empties the scale.
    DebugActionButton clear;
    engine::Handle<ScalePlateText> leftWeightText;
    engine::Handle<ScalePlateText> rightWeightText;
    bool balanced = false;
    engine::Handle<engine::GameObject> balancedCheckmark;
    engine::Handle<ScaleController> scaleController;
    int phantomStackCount = 0;
    bool cards = false;
    float test = 16;
    // Black weights on this scale (the blackWeights feature flag sets it for generated levels).
    bool blackWeights = false;

    static void describe(engine::TypeBuilder<Scale>& t);

    void initialize() override;
    // The rope solver of the level, looked up again while none is known.
    engine::RopeSolver* findSolver();
    std::vector<WeightStack*> getWeightStacks() const;
    std::vector<WeightStack*>& getWeightStacks(std::vector<WeightStack*>& outStack) const;
    // None for an index outside the left plate's stacks followed by the right plate's.
    WeightStack* getWeightStackByIndex(int index) const;
    ScalePlate* getPlate(bool left) const;
    void addWeightStack(WeightStack* stack);
    void handleWeightMoved(ScalePlate* plate = nullptr);
    void refreshTilt(bool animate);
    void setTilt(float tiltAngle, bool animate);
    void setTiltAngle(float angle);
    float getTiltAngle() const { return currentTiltAngle; }
    void setBalanced(bool b);
    // Both plates carry the same whole total above 0 (weights in flight and on spare stacks not counted);
    // with a hook missing, both totals are 0.
    bool isBalanced() const;
    // No colour on both plates, and nothing in flight.
    bool areAllColorsSorted() const;
    void clearScale();
    bool isRaisingWeightsEnabled() const;
    bool isBlackWeightsEnabled() const;
    // `clear` empties the scale.
    void handleDebugButtonPressed(const DebugActionButton& property) override;
    // `angle` sets the tilt at once, 0..1 mapping to -45..+45 degrees.
    void handleDebugSliderChanged(const DebugActionSlider& property, float value) override;

  protected:
    void awake() override;

  private:
    engine::Task doInitialize();
    engine::Task doEvaluateBalance();
};

// Marks scales that stand still; it behaves as any scale.
class StaticScale : public Scale {
    PP_TYPE_NAMED(StaticScale, Scale, "BalanceScale.StaticScale")
  public:
    static void describe(engine::TypeBuilder<StaticScale>&) {}
};

}  // namespace BalanceScale
