// The on-screen handle of a guide point, on the level HUD's canvas, over the guide point's control point.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/TweenAwareBehavior.h"

#include "game/guidepoints/GuidePoint.h"

class GuidePointSprite : public TweenAwareBehavior {
    PP_TYPE(GuidePointSprite, TweenAwareBehavior)
  public:
    // The guide point's control point.
    engine::Handle<engine::Transform> followedTransform;
    engine::Handle<GuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<GuidePointSprite>& t) {
        t.field("followedTransform", &GuidePointSprite::followedTransform)
            .field("guidePoint", &GuidePointSprite::guidePoint);
    }
};
