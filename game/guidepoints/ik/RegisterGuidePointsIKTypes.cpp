/*
 * Puts the IK guide point components into the engine's type registry through one entry point,
 * registerGuidePointsIKTypes. It first runs the registration functions for the engine's IK types
 * and the general guide points, then adds its own types, and ends with a local helper for the
 * variants and placement tools. A new component of this group needs its include and its add line
 * here.
 */
#include "game/guidepoints/ik/RegisterGuidePointsIKTypes.h"

#include "engine/ik/register_types.h"
#include "engine/scene/type_info.h"
#include "game/guidepoints/RegisterGuidePointsTypes.h"
#include "game/guidepoints/ik/ControlPointAxisLimiter.h"
#include "game/guidepoints/ik/ControlPointFollowers.h"
#include "game/guidepoints/ik/ControlPointSphereLimiter.h"
#include "game/guidepoints/ik/FABRIKGuidePoint.h"
#include "game/guidepoints/ik/HeldIKGuidePoint.h"
#include "game/guidepoints/ik/IKBoneOrientation.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKGuidePointSnappers.h"
#include "game/guidepoints/ik/IKGuidePointTouchPlaneConfigurator.h"
#include "game/guidepoints/ik/IKGuidePointTouchPlaneFacingScreenConfigurator.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "game/guidepoints/ik/IKMultiGuidePoint.h"
#include "game/guidepoints/ik/IKProgressProvider.h"
#include "game/guidepoints/ik/IKRestrictBoneMovement.h"
#include "game/guidepoints/ik/OrientInFrontOfCamera.h"
#include "game/guidepoints/ik/PullAnimatorUsingHeldIKGuidePoint.h"
#include "game/guidepoints/ik/SyncTouchDownStateOfGuidePointWithTouchPlane.h"

namespace game {

namespace {

// The held, chain, head and multi-effector guide points and the placement tools.
void registerGuidePointIKVariantTypes() {
    // The pulling component lists HeldIKGuidePoint handles, so these two types belong together.
    engine::TypeRegistry::add<HeldIKGuidePoint>();
    engine::TypeRegistry::add<PullAnimatorUsingHeldIKGuidePoint>();
    engine::TypeRegistry::add<SyncTouchDownStateOfGuidePointWithTouchPlane>();
    engine::TypeRegistry::add<FABRIKGuidePoint>();
    engine::TypeRegistry::add<IKMultiGuidePoint>();
    engine::TypeRegistry::add<IKGuidePointTouchPlaneConfigurator>();
    engine::TypeRegistry::add<IKGuidePointTouchPlaneFacingScreenConfigurator>();
    engine::TypeRegistry::add<OrientInFrontOfCamera>();
}

}  // namespace

void registerGuidePointsIKTypes() {
    // The types below refer to both of these groups: IKRestrictBoneMovement holds a FullBodyIK,
    // and IKProgressProvider maps effectors to GuidePoint handles. Calling them from here means a
    // caller of this function need not register them separately.
    engine::registerIKTypes();
    registerGuidePointsTypes();
    // The orientation types are shared: IKProgressProvider measures against a cache, and
    // IKRestrictBoneMovement creates one at run time.
    engine::TypeRegistry::add<IKBoneOrientation>();
    engine::TypeRegistry::add<IKBoneOrientationCache>();
    engine::TypeRegistry::add<IKGuidePoint>();
    engine::TypeRegistry::add<IKHeadGuidePoint>();
    engine::TypeRegistry::add<IKProgressProvider>();
    engine::TypeRegistry::add<IKRestrictBoneMovement>();
    engine::TypeRegistry::add<ControlPointAxisLimiter>();
    engine::TypeRegistry::add<ControlPointSphereLimiter>();
    // No include bears the name of this type or of ControlPointTaper; ControlPointFollowers.h is
    // the place to look first.
    engine::TypeRegistry::add<ControlPointSmoothing>();
    engine::TypeRegistry::add<ControlPointTaper>();
    // The snappers and the minimum distance condition go with one include, IKGuidePointSnappers.h,
    // rather than a header each.
    engine::TypeRegistry::add<IKGuidePointYAboveZeroSnapper>();
    engine::TypeRegistry::add<IKGuidePointYAboveSnapper>();
    engine::TypeRegistry::add<IKGuidePointSnapperKeepWithinRadius>();
    engine::TypeRegistry::add<IKGuidePointSnapperKeepOutsideOfRadius>();
    engine::TypeRegistry::add<IKGuidePointDoNotCrossAxisSnapper>();
    engine::TypeRegistry::add<IKGuidePointMaintainMinimumDistanceCondition>();
    registerGuidePointIKVariantTypes();
}

}  // namespace game
