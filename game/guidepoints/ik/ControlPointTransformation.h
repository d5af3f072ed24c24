// Derives a second point, the transformed control point, from the control point a guide point's player
// drags. Guide points that carry one call applyTransformation() on every movement and steer from the
// transformed point. The transformed point is created at start when content gives none, under the level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/guidepoints/GuidePoint.h"

class ControlPointTransformation : public engine::Behaviour {
    PP_TYPE(ControlPointTransformation, engine::Behaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;
    engine::Handle<engine::Transform> transformedControlPoint;

    static void describe(engine::TypeBuilder<ControlPointTransformation>& t);

    virtual void applyTransformation() = 0;

  protected:
    void awake() override;
    void start() override;

    // The dragged point; null while the guide point or its control point is missing.
    engine::Transform* controlPoint() const;
    engine::Transform* ensureTransformedControlPoint();
};
