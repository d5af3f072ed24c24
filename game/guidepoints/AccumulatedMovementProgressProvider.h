// How much the moved objects have moved in all, inside the box of the provider's own transform: the
// distance over requiredDistance, plus 1 for each 20 s (times timeAccumulationScale) that one of them
// spent inside. Not clamped. It starts counting when the level starts, and only while its condition holds.
#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/ProgressProvider.h"

class ProgressCondition;

class AccumulatedMovementProgressProvider : public ProgressProvider {
    PP_TYPE(AccumulatedMovementProgressProvider, ProgressProvider)
  public:
    static constexpr float kSecondsPerUnit = 20;

    std::vector<engine::Handle<engine::Transform>> movedTransforms;
    float requiredDistance = 0;
    bool mustBeWithinBounds = true;
    float accumulatedDistance = 0;
    // The last sampled position per moved object; zero: no sample yet.
    std::vector<engine::Vector3> positions;
    bool initialized = false;
    float lastProgress = 0;
    float accumulatedTimeWithinBounds = 0;
    float timeAccumulationScale = 1;
    bool waitForEndOfFrameToMeasure = false;
    engine::Bounds bounds;
    engine::Handle<ProgressCondition> condition;

    static void describe(engine::TypeBuilder<AccumulatedMovementProgressProvider>& t);

    void initialize() override;
    void setProgress(float p) override { accumulatedDistance = requiredDistance * p; }
    float getProgress() override;
    // The time spent inside, counted every frame.
    virtual void accumulateTime();
    bool isWithinBounds(const engine::Transform& t) const;
    bool isAnyWithinBounds() const;
    void tick();

  protected:
    void update() override { accumulateTime(); }

  private:
    engine::Task measureAtEndOfFrames();
};
