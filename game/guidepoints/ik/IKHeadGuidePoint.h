// The guide point of a character's head. Its progress is the distance from the head, snapped onto the
// touch plane, to the head's target orientation over the distance at the first measurement, capped at 1;
// with measureUsingCrossLine it is measured along the starting direction instead (not capped). Setting
// originalPositionDistance to 0 makes the next reading measure the start again; a head that starts on its
// target reads 0.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKGuidePoint.h"

class IKHeadGuidePoint : public IKGuidePoint {
    PP_TYPE(IKHeadGuidePoint, IKGuidePoint)
  public:
    static constexpr float kMinDistance = 0.00001f;

    // The head's target: its bone is the head, its own transform the pose to reach.
    engine::Handle<IKBoneOrientation> headOrientation;
    bool measureUsingCrossLine = false;
    float originalPositionDistance = 0;
    engine::Vector3 originalPositionNormal;

    static void describe(engine::TypeBuilder<IKHeadGuidePoint>& t);

    virtual float getProgress();
};
