// Compresses the control point's reach along one world axis: distances from the origin up to minDistance
// pass, minDistance..controlPointMaxDistance map linearly onto minDistance..limitedMaxDistance, and the
// control point itself cannot pass controlPointMovementBoundaryDistance.
#pragma once

#include "game/guidepoints/ContentFaultLog.h"
#include "game/guidepoints/ik/ControlPointTransformation.h"
#include "game/util/VectorUtils.h"

class ControlPointAxisLimiter : public ControlPointTransformation {
    PP_TYPE(ControlPointAxisLimiter, ControlPointTransformation)
  public:
    Axis axis = Axis::X;
    float minDistance = 0;
    float limitedMaxDistance = 0;
    float controlPointMaxDistance = 0;
    float controlPointMovementBoundaryDistance = 0;
    engine::Handle<engine::Transform> origin;
    float scale = 1;

    static void describe(engine::TypeBuilder<ControlPointAxisLimiter>& t);

    void applyTransformation() override;
    // The coordinate of p on axis; 0 for any other axis value.
    float getValue(engine::Vector3 p) const;
    // p with its coordinate on axis replaced; p unchanged for any other axis value.
    engine::Vector3 setValue(engine::Vector3 p, float value) const;
    // Recomputed from the distances; an empty range keeps 1 (and warns once) instead of dividing by zero.
    void computeScale();

  protected:
    void awake() override;

  private:
    ContentFaultLog faultLog_;
};
