// How far a moved object still is from crossing a line on one axis, as a share of the distance it started
// at: 1 at the start, 0 once crossed. The line is the target point's coordinate, followed as it moves. A
// reading answers the last evaluation and asks for a new one at the end of the frame, so it reflects the
// previous evaluation; until the reference is taken (four ends of frame after start) it answers 1.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"
#include "game/util/VectorUtils.h"

class CrossLineProgressProvider : public ProgressProvider {
    PP_TYPE(CrossLineProgressProvider, ProgressProvider)
  public:
    static constexpr int kReferenceFrames = 4;

    engine::Handle<engine::Transform> targetPoint;
    engine::Handle<engine::Transform> optionalOriginReferenceTransform;
    bool mustBeGreaterThan = false;
    engine::Handle<engine::Transform> movedObject;
    Axis axis = Axis::X;
    float threshold = 0;
    float originalDistanceBetweenMovedObjectAndTargetAxisPoint = 0;
    float lastProgress = 0;
    engine::Handle<engine::Transform> optionalRelativeLocalSpaceTransform;
    bool initialized = false;

    static void describe(engine::TypeBuilder<CrossLineProgressProvider>& t);

    float getProgress() override;
    engine::Vector3 getTargetPosition() const;
    bool isCrossedLine(float movedObjectValue, float linedValue) const {
        return mustBeGreaterThan ? movedObjectValue > linedValue : movedObjectValue < linedValue;
    }
    float getValue(engine::Vector3 p) const { return VectorUtils::getValueForAxis(p, axis); }
    // The world position, or in the relative transform's local space when one is set.
    engine::Vector3 getPosition(const engine::Transform* t) const;
    void recalculateThreshold();
    // The evaluation a reading asks for, run now.
    void evaluate();

  protected:
    void start() override;

  private:
    engine::Task takeReference();
    engine::Task evaluateAtEndOfFrame();
    float currentValue() const { return getValue(getPosition(movedObject.get())); }

    ContentFaultLog faults_;
};
