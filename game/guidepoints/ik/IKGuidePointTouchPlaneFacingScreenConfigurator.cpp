/*
 * Places guide points on the markers of one recorded pose and gives them all one rotation, taken
 * from the main camera as it stands when generate runs; a camera moved later needs another run.
 * Without a pose or a main camera nothing changes, and a guide point without a marker is skipped.
 */
#include "game/guidepoints/ik/IKGuidePointTouchPlaneFacingScreenConfigurator.h"

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/util/TransformUtils.h"

void IKGuidePointTouchPlaneFacingScreenConfigurator::describe(
    engine::TypeBuilder<IKGuidePointTouchPlaneFacingScreenConfigurator>& t) {
    t.field("pose", &IKGuidePointTouchPlaneFacingScreenConfigurator::pose)
        .field("angleOffset", &IKGuidePointTouchPlaneFacingScreenConfigurator::angleOffset)
        .operation("generate", &IKGuidePointTouchPlaneFacingScreenConfigurator::generate);
}

void IKGuidePointTouchPlaneFacingScreenConfigurator::generate() {
    IKBoneOrientationCache* cache = pose.get();
    engine::Camera* camera = engine::Camera::main();
    if (!cache || !camera) return;
    // The offset acts before the look rotation, so a y angle of 90 instead of -90 would reverse
    // the right axis.
    const engine::Quaternion facing = engine::Quaternion::lookRotation(camera->transform().right()) *
                                      engine::Quaternion::euler(angleOffset);
    std::vector<IKGuidePoint*> points;
    TransformUtils::findAll<IKGuidePoint>(&transform(), points, kSearchDepth);
    for (IKGuidePoint* point : points) {
        const IKBoneOrientation* marker = cache->getCachedOrientation(point->effectorType);
        if (!marker) continue;
        point->transform().setPositionAndRotation(marker->transform().position(), facing);
        if (engine::Transform* control = point->controlPoint.get())
            control->setLocalPosition(engine::Vector3::zero());
    }
}

PP_TYPE_IMPL(IKGuidePointTouchPlaneFacingScreenConfigurator)
