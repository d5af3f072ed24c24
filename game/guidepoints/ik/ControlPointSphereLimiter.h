// The axis limiter's compression measured as the distance from a centre: radii up to minRadius pass,
// minRadius..controlPointMaxRadius map onto minRadius..limitedMaxRadius, and the control point cannot
// leave controlPointMovementBoundaryRadius.
#pragma once

#include "game/guidepoints/ContentFaultLog.h"
#include "game/guidepoints/ik/ControlPointTransformation.h"

class ControlPointSphereLimiter : public ControlPointTransformation {
    PP_TYPE(ControlPointSphereLimiter, ControlPointTransformation)
  public:
    static constexpr float kMinRadius = 0.00001f;

    float minRadius = 0;
    float limitedMaxRadius = 0;
    float controlPointMaxRadius = 0;
    float controlPointMovementBoundaryRadius = 0;
    engine::Handle<engine::Transform> center;
    float scale = 1;

    static void describe(engine::TypeBuilder<ControlPointSphereLimiter>& t);

    void applyTransformation() override;
    // Recomputed from the radii; an empty range keeps 1 (and warns once) instead of dividing by zero.
    void computeScale();

  protected:
    void awake() override;

  private:
    ContentFaultLog faultLog_;
};
