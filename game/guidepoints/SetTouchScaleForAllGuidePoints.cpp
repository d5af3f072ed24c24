/*
 * Starts a task that counts frames and then calls apply(), which other code may also call to skip
 * the wait. apply() reaches the planes through the guide points found below the parent level.
 */
#include "game/guidepoints/SetTouchScaleForAllGuidePoints.h"

#include <vector>

#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/util/TransformUtils.h"

void SetTouchScaleForAllGuidePoints::start() {
    startTask(applyAfterFrames());
}

engine::Task SetTouchScaleForAllGuidePoints::applyAfterFrames() {
    for (int frame = 0; frame < kWaitFrames; ++frame)
        co_await engine::nextFrame();
    apply();
}

void SetTouchScaleForAllGuidePoints::apply() {
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) return;
    std::vector<GuidePoint*> guidePoints;
    TransformUtils::findAll<GuidePoint>(&level->transform(), guidePoints, kSearchDepth, true);
    for (GuidePoint* guidePoint : guidePoints) {
        TouchPlane* plane = guidePoint->touchPlane.get();
        if (!plane) continue;
        // A plane at 0.9 keeps its scale while one at 0.95 is overwritten. The test reads the
        // current scale, so planes set to 0.5 by one apply() are skipped by the next.
        if (ignoreTouchPlanesWithMovementScaleBelowOne && plane->movementScale < kSlowPlaneScale) continue;
        plane->movementScale = touchMovementScale;
    }
}

PP_TYPE_IMPL(SetTouchScaleForAllGuidePoints)
