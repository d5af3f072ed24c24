/*
 * Compares the two touch states once, in start, so enabling the component again later does not
 * repeat the check.
 */
#include "game/guidepoints/ik/SyncTouchDownStateOfGuidePointWithTouchPlane.h"

#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/TouchPlane.h"

void SyncTouchDownStateOfGuidePointWithTouchPlane::describe(
    engine::TypeBuilder<SyncTouchDownStateOfGuidePointWithTouchPlane>& t) {
    t.field("guidePoint", &SyncTouchDownStateOfGuidePointWithTouchPlane::guidePoint);
}

void SyncTouchDownStateOfGuidePointWithTouchPlane::start() {
    GuidePoint* point = guidePoint.get();
    TouchPlane* plane = point ? point->touchPlane.get() : nullptr;
    // A non-null plane implies a non-null point, so point needs no check of its own.
    if (plane && plane->isTouchDown() != point->isTouchDown) plane->fireTouchDown();
}

PP_TYPE_IMPL(SyncTouchDownStateOfGuidePointWithTouchPlane)
