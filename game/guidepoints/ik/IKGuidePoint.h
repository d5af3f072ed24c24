// A guide point that drives one effector of a character's full-body IK across its touch plane.
#pragma once

#include "engine/ik/full_body_ik.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/TouchPlane.h"

class IKGuidePoint : public GuidePoint {
    PP_TYPE(IKGuidePoint, GuidePoint)
  public:
    engine::FullBodyBipedEffector effectorType = engine::FullBodyBipedEffector::Body;
    bool keepOrientedToCamera = false;

    static void describe(engine::TypeBuilder<IKGuidePoint>& t) {
        t.field("effectorType", &IKGuidePoint::effectorType)
            .field("keepOrientedToCamera", &IKGuidePoint::keepOrientedToCamera);
    }
};
