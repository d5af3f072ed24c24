/*
 * Turns a dragged control point into the pose of one IK effector and measures how far the limb
 * still is from its target. After enabling, the point is posed on the bone, and a frame later the
 * progress measures for this effector are collected. A touch move copies the point to the
 * effector, solves at once and pulls the point back when the bone cannot keep up. Release can
 * tween the point back to the bone, and autocomplete() hands it to the best measure. Touches and
 * syncing are ignored while initialized is false.
 */
#include "game/guidepoints/ik/IKGuidePoint.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/AccumulatedMovementProgressProvider.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/IKLevel.h"
#include "game/guidepoints/IKUtils.h"
#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/TouchLine.h"
#include "game/guidepoints/ik/ControlPointTransformation.h"
#include "game/guidepoints/ik/IKGuidePointSnapper.h"
#include "game/util/TransformUtils.h"

using engine::Vector3;

namespace {

constexpr float kMinDirection = 0.00001f;
constexpr float kSnapBackSeconds = 0.5f;
constexpr float kForcedSnapBackSeconds = 0.25f;
constexpr int kProviderSearchDepth = 5;

// Vectors no longer than kMinDirection give zero instead of a division by almost nothing.
// blocked() reads that zero as no movement, and the reach limits then put the point on the bone
// itself.
Vector3 unitOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kMinDirection ? v / length : Vector3::zero();
}

}  // namespace

void IKGuidePoint::describe(engine::TypeBuilder<IKGuidePoint>& t) {
    t.field("ik", &IKGuidePoint::ik)
        .field("effectorType", &IKGuidePoint::effectorType)
        .field("positionWeight", &IKGuidePoint::positionWeight)
        .field("rotationWeight", &IKGuidePoint::rotationWeight)
        .field("positionOffset", &IKGuidePoint::positionOffset)
        .field("rotationOffset", &IKGuidePoint::rotationOffset)
        .field("effectorPositionOffset", &IKGuidePoint::effectorPositionOffset)
        .field("maxEffectorToBoneDistance", &IKGuidePoint::maxEffectorToBoneDistance)
        .field("originalPosition", &IKGuidePoint::originalPosition)
        .field("boundaryRadius", &IKGuidePoint::boundaryRadius)
        .field("snapEffectorOrientationToAnimation", &IKGuidePoint::snapEffectorOrientationToAnimation)
        .field("snapEffectorRotationToAnimation", &IKGuidePoint::snapEffectorRotationToAnimation)
        .field("syncEffectorWithControlPointOnUpdate", &IKGuidePoint::syncEffectorWithControlPointOnUpdate)
        .field("touchDistanceToPointToMove", &IKGuidePoint::touchDistanceToPointToMove)
        .field("progressEase", &IKGuidePoint::progressEase)
        .field("maxDistanceToTargetToPerformProgressEasing",
               &IKGuidePoint::maxDistanceToTargetToPerformProgressEasing)
        .field("snapToSolutionOnAutocomplete", &IKGuidePoint::snapToSolutionOnAutocomplete)
        .field("ignoreOriginalPositionY", &IKGuidePoint::ignoreOriginalPositionY)
        .field("allowSnapControlPointBackToBoneOnTouchUp",
               &IKGuidePoint::allowSnapControlPointBackToBoneOnTouchUp)
        .field("snapper", &IKGuidePoint::snapper)
        .field("impenetrableLayerMasks", &IKGuidePoint::impenetrableLayerMasks)
        .field("impenetrableRaycastLength", &IKGuidePoint::impenetrableRaycastLength)
        .field("controlPointTransformation", &IKGuidePoint::controlPointTransformation)
        .field("allowGreenColorBasedOnProgress", &IKGuidePoint::allowGreenColorBasedOnProgress)
        .field("keepOrientedToCamera", &IKGuidePoint::keepOrientedToCamera)
        .field("avoidGoingBeyondLineStart", &IKGuidePoint::avoidGoingBeyondLineStart)
        .field("avoidGoingBeyondLineEnd", &IKGuidePoint::avoidGoingBeyondLineEnd)
        .field("forceSnapControlPointBackToBoneOnInitialization",
               &IKGuidePoint::forceSnapControlPointBackToBoneOnInitialization)
        .operation("makeTouchLine", &IKGuidePoint::makeTouchLine)
        .operation("setBoundaryRadius", &IKGuidePoint::setBoundaryRadius)
        .operation("setOriginalPosition", &IKGuidePoint::setOriginalPosition)
        .operation("moveOriginalPosition", &IKGuidePoint::moveOriginalPosition)
        .operation("doNotAllowColoringGreenBasedOnProgress",
                   &IKGuidePoint::doNotAllowColoringGreenBasedOnProgress)
        .operation("cancelMovingToBone", &IKGuidePoint::cancelMovingToBone)
        .operation("refreshProgressOrientations", &IKGuidePoint::refreshProgressOrientations)
        .operation("poseToAnimation", &IKGuidePoint::poseToAnimation)
        .operation("syncEffectorWithControlPoint", &IKGuidePoint::syncEffectorWithControlPoint)
        .operation("syncControlPointWithEffector", &IKGuidePoint::syncControlPointWithEffector)
        .operation("syncEffectorWithBone", &IKGuidePoint::syncEffectorWithBone)
        .operation("dragEffector", &IKGuidePoint::dragEffector)
        .operation("reset", &IKGuidePoint::reset)
        .operation("startReset", &IKGuidePoint::startReset)
        .operation("syncControlPointWithBone", &IKGuidePoint::syncControlPointWithBone)
        .field("controlPointParent", &IKGuidePoint::controlPointParent)
        .field("avoidMovingIntoTargetOrientationOnAutocomplete",
               &IKGuidePoint::avoidMovingIntoTargetOrientationOnAutocomplete);
}

// Gives the solver's own effector, not a copy, so writes through the pointer feed the next solve.
// Null without a rig.
engine::IKEffector* IKGuidePoint::effector() const {
    engine::FullBodyIK* rig = ik.get();
    return rig ? &rig->solver.getEffector(effectorType) : nullptr;
}

// Null without a rig, and possibly with one, so getProgress() checks it before writing.
engine::IKMappingLimb* IKGuidePoint::limb() const {
    engine::FullBodyIK* rig = ik.get();
    return rig ? rig->solver.getLimbMapping(effectorType) : nullptr;
}

engine::Transform* IKGuidePoint::getAssociatedBoneTransform() {
    engine::IKEffector* e = effector();
    return e ? e->bone.get() : nullptr;
}

engine::HumanBodyBones IKGuidePoint::getAssociatedBone() {
    return IKUtils::getHumanBoneForEffector(effectorType);
}

void IKGuidePoint::setSnapper(IKGuidePointSnapper* rule) {
    snapper = rule;
}

void IKGuidePoint::onEnable() {
    GuidePoint::onEnable();
    startTask(doEnable());
}

// Defaults are filled in only where nothing was set, and before poseNow(), because posing already
// syncs through controlPointTransformation.
engine::Task IKGuidePoint::doEnable() {
    co_await engine::nextFrame();
    // Each layer that exists adds one bit: layers 4 and 8 would give 16 | 256 = 272. A negative
    // layer is skipped, since it cannot be shifted. A mask of 0 means use the defaults here, so it
    // does not turn obstacle tests off when these layers exist.
    if (impenetrableLayerMasks == 0)
        for (const char* name : {"Obstacle", "Water"})
            if (const int layer = engine::Layers::nameToLayer(name); layer >= 0)
                impenetrableLayerMasks |= 1 << layer;
    if (!controlPointTransformation.get())
        controlPointTransformation = gameObject().getComponent<ControlPointTransformation>();
    if (!snapper.get()) snapper = gameObject().getComponent<IKGuidePointSnapper>();
    poseNow();
    TouchPlane* plane = touchPlane.get();
    // The new scale is written to the touch plane itself and is not restored when this guide point
    // is disabled.
    if (effectorType == engine::FullBodyBipedEffector::Body && plane &&
        plane->movementScale >= kBodyMovementScaleLimit) {
        plane->movementScale = kBodyMovementScale;
        engine::Log::info(kBodyScaleLog, this);
    }
    if (GuidePointSprite* sprite = createGuidePointSprite()) sprite->makeSpriteSimple();
    // A provider enabled with this guide point makes its measures at the end of a frame that may be this
    // one (enabled outside a frame's steps): the search waits for the next.
    co_await engine::nextFrame();
    refreshProgressOrientations();
}

GuidePointSprite* IKGuidePoint::createGuidePointSprite() {
    GuidePointSprite* sprite = GuidePoint::createGuidePointSprite();
    // Without a bone the sprite keeps following whatever the base class gave it.
    if (sprite)
        if (engine::Transform* bone = getAssociatedBoneTransform()) sprite->followedTransform = bone;
    return sprite;
}

void IKGuidePoint::initialize() {
    // Overwrites any reach set earlier, as the ray length is overwritten below; a custom value has
    // to be set after initialize().
    maxEffectorToBoneDistance = kWorkingReach;
    initialieReferences();
    // A behaviour found here takes over getProgress() and the sprite scale, and sends
    // autocomplete() to the base class.
    progressBehaviorBehavior = TransformUtils::find<GuidePointProgressProviderBehavior>(&transform(), 2);
    if (GuidePointProgressProviderBehavior* behaviour = progressBehaviorBehavior.get())
        behaviour->guidePoint = this;
    impenetrableRaycastLength = kObstacleRayLength;
    // A guide point enabled with its level was posed before the level's HUD existed: its handle is made
    // now, at level start, once the HUD is there.
    if (wasInitialized && !guidePointSprite.get())
        if (GuidePointSprite* sprite = createGuidePointSprite()) sprite->makeSpriteSimple();
}

void IKGuidePoint::poseToAnimation(bool waitForEndOfFrame) {
    if (gameObject().activeInHierarchy()) startTask(doPoseToAnimation(waitForEndOfFrame));
}

// With the wait, poseNow() reads the bone after two more frames and an end of frame rather than as
// it stands at the call.
engine::Task IKGuidePoint::doPoseToAnimation(bool waitForEndOfFrame) {
    if (waitForEndOfFrame) {
        co_await engine::nextFrame();
        co_await engine::nextFrame();
        co_await engine::endOfFrame();
    }
    poseNow();
}

// Without an effector, a control point or a bone nothing is changed, and initialized stays as it
// was, so a point never posed keeps ignoring touches.
void IKGuidePoint::poseNow() {
    engine::IKEffector* e = effector();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = e ? e->bone.get() : nullptr;
    if (!e || !point || !bone) return;
    // Must be set before the sync below, which returns early while initialized is false.
    wasInitialized = initialized = true;
    Vector3 p = point->position();
    if (snapEffectorOrientationToAnimation) {
        p = bone->position() + positionOffset;
        // The guide point moves first and the control point second, so that a control point
        // parented to it still ends exactly at p.
        transform().setPosition(p);
        point->setPosition(p);
        if (snapEffectorRotationToAnimation) point->setRotation(bone->rotation());
    }
    // This is the centre of the boundary sphere in snapToBounds() and the source of the fixed
    // coordinates in keepIgnoredAxes().
    originalPosition = p;
    e->pinToBone(positionWeight, rotationWeight);
    syncEffectorWithControlPoint();
    if (forceSnapControlPointBackToBoneOnInitialization) {
        // Set before the task starts, so that a touch released in the meantime does not start a
        // second snap back.
        movingToBone = true;
        snapBack_ = startTask(doSnapControlPointBackToBone(kForcedSnapBackSeconds));
    }
    // A camera-facing plane turns with the camera: the point keeps its place under the guide point's parent.
    if (keepOrientedToCamera) point->setParent(transform().parent());
}

// The early returns differ: without hints or a container the old measures stay, while a container
// without a provider leaves the list empty, and getProgress() then starts from 1.
void IKGuidePoint::refreshProgressOrientations() {
    if (!allowGreenCircleHints) return;
    auto* container = gameObject().getComponentInParent<ProgressProviderContainer>();
    if (!container) return;
    orientationProgresses.clear();
    ProgressProvider* provider = container->progressProvider.get();
    if (!provider) return;
    // An accumulated provider replaces the measures in getProgress(), keeps the sprite at full
    // size and makes autocomplete() refuse.
    if (auto* accumulated = dynamic_cast<AccumulatedMovementProgressProvider*>(provider))
        progresProvider_ = accumulated;
    std::vector<IKProgressProvider*> providers;
    TransformUtils::findAll<IKProgressProvider>(&provider->transform(), providers, kProviderSearchDepth);
    auto* line = dynamic_cast<TouchLine*>(touchPlane.get());
    for (IKProgressProvider* ikProvider : providers) {
        // A provider gives at most one measure for this effector, so several entries in the list
        // are alternative targets.
        IKProgressProvider::OrientationProgress* found = ikProvider->findOrientationProgress(effectorType);
        IKBoneOrientation* marker = found ? found->orientation.get() : nullptr;
        // Measures whose marker belongs to another rig are left out, so one character's guide
        // point does not follow another's target.
        if (!marker || marker->ik.get() != ik.get()) continue;
        // Shares ownership, which keeps the measure alive for as long as it is in the list.
        orientationProgresses.push_back(found->shared_from_this());
        if (line && avoidGoingBeyondLineStart) line->avoidCrossingLineStart();
        // With several matching measures the last one decides where the line ends.
        if (line && avoidGoingBeyondLineEnd) line->setLineEnd(marker->transform().position());
        if (keepOrientedToCamera) found->guidePoint = this;
    }
}

// The position may come from the transformed point, but the rotation is taken from the control
// point itself.
void IKGuidePoint::syncEffectorWithControlPoint() {
    engine::IKEffector* e = effector();
    engine::Transform* point = controlPoint.get();
    if (!initialized || !e || !point) return;
    const engine::Transform* source = point;
    if (ControlPointTransformation* change = controlPointTransformation.get(); change && change->enabled()) {
        // Applied first, so that transformedControlPoint is up to date when it is read.
        change->applyTransformation();
        if (engine::Transform* transformed = change->transformedControlPoint.get()) source = transformed;
    }
    e->position = source->position() + effectorPositionOffset;
    e->rotation = point->rotation();
    // The squared length is compared, so offsets shorter than 0.00001 are skipped. Multiplying on
    // the right turns about the point's own axes rather than the world's.
    if (rotationOffset.sqrMagnitude() >= 1e-10f)
        e->rotation = e->rotation * engine::Quaternion::euler(rotationOffset);
}

void IKGuidePoint::solveNow() {
    if (engine::FullBodyIK* rig = ik.get()) rig->solve();
}

// The first solve shows how far the bone can follow. If the point is still too far away it is
// drawn in along the same direction: with a reach of 0.2 and a gap of 0.5 it lands 0.2 from the
// bone, and is then put back on the touch plane.
void IKGuidePoint::handleTouchMoved(Vector3 worldPosition, Vector3 touchDelta) {
    if (!initialized || !movementEnabled) return;
    engine::Transform* point = controlPoint.get();
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (!point || !isTouchDown || autocompleted || autocompleting || isTouchPaused) return;
    worldTouchPosition = worldPosition;
    syncEffectorWithControlPoint();
    solveNow();
    engine::Transform* bone = getAssociatedBoneTransform();
    if (!bone) return;
    const Vector3 fromBone = point->position() - bone->position();
    if (fromBone.magnitude() <= maxEffectorToBoneDistance) return;
    Vector3 pulled = bone->position() + unitOrZero(fromBone) * maxEffectorToBoneDistance;
    if (TouchPlane* plane = touchPlane.get()) pulled = plane->snapToPlane(pulled);
    point->setPosition(pulled);
    // The second sync and solve are needed because the effector still holds the position from
    // before the pull.
    syncEffectorWithControlPoint();
    solveNow();
}

// The ray has a fixed length, whatever the length of the move. No direction or a length of 0 or
// less counts as free.
bool IKGuidePoint::blocked(Vector3 from, Vector3 direction) const {
    if (direction == Vector3::zero() || impenetrableRaycastLength <= 0) return false;
    return engine::Physics::raycast(from, direction, impenetrableRaycastLength, impenetrableLayerMasks);
}

// Applies the limits in order: plane bounds, then the sphere around originalPosition, then
// obstacles. A completed point is not limited, so it can reach a target outside them.
Vector3 IKGuidePoint::snapToBounds(Vector3 p) {
    if (autocompleted) return p;
    TouchPlane* plane = touchPlane.get();
    // A plane that turns with the camera has no fixed bounds to hold the point to, so they are
    // left out.
    if (!keepOrientedToCamera && plane) p = plane->snapToBounds(p);
    if (boundaryRadius > 0) {
        Vector3 v = p - originalPosition;
        if (plane && plane->ignoreAxisX) v.x = 0;
        if ((plane && plane->ignoreAxisY) || ignoreOriginalPositionY) v.y = 0;
        if (plane && plane->ignoreAxisZ) v.z = 0;
        if (v.magnitude() > boundaryRadius) {
            const float y = p.y;
            // With radius 1, originalPosition at the origin, ignoreOriginalPositionY set and p =
            // (3, 5, 4), v is (3, 0, 4) with length 5, and p becomes (0.6, 5, 0.8): the height is
            // kept and the rest is scaled.
            p = originalPosition + unitOrZero(v) * boundaryRadius;
            if (ignoreOriginalPositionY) p.y = y;
        }
    }
    engine::Transform* point = controlPoint.get();
    if (!point || impenetrableLayerMasks == 0) return p;
    const Vector3 c = point->position();
    if (!blocked(c, unitOrZero(p - c))) return p;
    // Slides along the obstacle instead of stopping: first at the current height, then at the
    // current x. From (0, 0, 0) to (1, -1, 0) above a floor the result is (1, 0, 0). A move
    // straight down has no horizontal part, counts as free here and leaves the point in place.
    if (!blocked(c, unitOrZero({p.x - c.x, 0, p.z - c.z}))) return {p.x, c.y, p.z};
    if (!blocked(c, unitOrZero({0, p.y - c.y, p.z - c.z}))) return {c.x, p.y, p.z};
    return c;
}

// The release branch reads isTouchDown before the base call is told of the change. A release
// without a touch taken up earlier starts no snap back.
void IKGuidePoint::handleTouchToggled(Vector3 worldPosition, bool touchDown) {
    if (!initialized) return;
    if (touchDown) {
        // A finger that lands away from the handle belongs to something else on the screen.
        if (touchDistanceToPointToMove > 0 && getTouchDistanceToControlPoint() > touchDistanceToPointToMove)
            return;
        // Stops a running snap back first, or its tween would go on moving the point under the
        // finger.
        cancelMovingToBone();
        // A completed or hidden handle is not taken up again.
        if (autocompleted || hideGuidePointSprite) return;
    } else if (isTouchDown && !autocompleted && !autocompleting) {
        allowSnapControlPointBackEvenWhenSyncUpdate = true;
        if (allowSnapControlPointBackToBoneOnTouchUp && !movingToBone) {
            movingToBone = true;
            snapBack_ = startTask(doSnapControlPointBackToBone(kSnapBackSeconds));
        }
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    // Keeps the gap between finger and handle: with the finger at x 1.5 and the point at 2 it is
    // 0.5, so a finger at 3 asks for 3.5. doSnapEffectorToBone() adds it back.
    if (engine::Transform* point = controlPoint.get())
        deltaTouchStartPositionToControlPoint = point->position() - worldPosition;
}

// The target is read once, at the end of the frame; a bone that moves during the tween is not
// followed.
engine::Task IKGuidePoint::doSnapControlPointBackToBone(float duration) {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = getAssociatedBoneTransform();
    if (autocompleted || !point || !bone) {
        // Without this the flag would stay set, and later releases would start no snap back.
        movingToBone = false;
        co_return;
    }
    Vector3 target = bone->position();
    // The bone may lie beside the line, so the target is moved onto it to keep the point there.
    if (auto* line = dynamic_cast<TouchLine*>(touchPlane.get())) target = line->snapToLine(target);
    movingToBoneTween_ = engine::Tweens::to(
        point, [point] { return point->position(); },
        [this, point](Vector3 v) {
            point->setPosition(v);
            // Syncing on each tween step makes the limb travel with the point.
            syncEffectorWithControlPoint();
        },
        target, duration);
    movingToBoneTween_.setEase(engine::Ease::OutCubic).onComplete([this] { movingToBone = false; });
}

// Both are stopped because the task may still be waiting for the end of the frame or may already
// have started the tween. The flag is cleared here since the completion callback belongs to a
// finished tween.
void IKGuidePoint::cancelMovingToBone() {
    snapBack_.stop();
    movingToBoneTween_.kill();
    movingToBone = false;
}

// During autocompletion handleTouchMoved() returns before its sync, and fixedUpdate() does not
// sync a completed point, so the effector is kept up to date here.
void IKGuidePoint::update() {
    // No base call: the base hook would take this component off the per-frame list for good.
    if (autocompleted || autocompleting || syncEffectorWithControlPointOnUpdate)
        syncEffectorWithControlPoint();
    if (keepOrientedToCamera)
        if (TouchPlane* plane = touchPlane.get())
            if (const engine::Camera* camera = plane->mainCamera())
                plane->transform().setRotation(camera->transform().rotation());
}

void IKGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    engine::Rigidbody* body = controlPointRb.get();
    if (!body) return;
    // The point goes where touches and tweens put it, never where the physics would carry it.
    body->setVelocity(Vector3::zero());
    body->setAngularVelocity(Vector3::zero());
    // Once completed, the body is made kinematic and the syncing is left to update().
    if (autocompleted)
        body->setIsKinematic(true);
    else
        syncEffectorWithControlPoint();
}

// Progress counts down: 1 is far from the target and 0 is on it. The lowest reading wins, and
// without measures the result starts from 1. Only readings below 1 are taken, so best can stay
// null even when there are measures.
float IKGuidePoint::getProgress() {
    if (GuidePointProgressProviderBehavior* behaviour = progressBehaviorBehavior.get())
        return behaviour->getProgress();
    if (AccumulatedMovementProgressProvider* accumulated = progresProvider_.get())
        return accumulated->getProgress();
    IKProgressProvider::OrientationProgress* best = nullptr;
    float value = 1;
    float toTarget = 100;
    for (const auto& measure : orientationProgresses)
        if (const float reading = measure->getProgress(); reading < value) {
            best = measure.get();
            value = reading;
            toTarget = measure->lastProgressDistanceToTarget;
        }
    if (progressEase != engine::Ease::Linear) {
        // A reference, so the limits below are stored in the field for later calls. A setting of
        // 50 with an original distance of 8 becomes 8 and does not grow again; an original
        // distance of 0.4 ends at the floor of 1.
        float& easingDistance = maxDistanceToTargetToPerformProgressEasing;
        if (best && !engine::mathf::approximately(easingDistance, 0)) {
            if (easingDistance > best->originalPositionDistance)
                easingDistance = best->originalPositionDistance;
            if (easingDistance < 1) easingDistance = 1;
        }
        if (engine::mathf::approximately(easingDistance, 0)) {
            // An easing distance of 0 eases the whole range instead of the last stretch.
            value = engine::evaluate(progressEase, value);
        } else if (toTarget < easingDistance) {
            // At distance 2 of 8 the ease is evaluated at 0.25. Its result is used only when lower
            // than the plain reading, so easing never makes the target look farther away.
            const float eased = engine::evaluate(progressEase, toTarget / easingDistance);
            if (eased < value) value = eased;
        }
    }
    // Reading the progress also changes the rig: the nearer the target, the more the limb
    // maintains its rotation. The two early returns above skip this.
    if (engine::IKMappingLimb* mapping = limb()) mapping->maintainRotationWeight = 1 - value;
    return value;
}

float IKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    if (GuidePointProgressProviderBehavior* behaviour = progressBehaviorBehavior.get())
        return behaviour->getGuidePointSpriteScaleForProgress(progress);
    if (progress >= kSpriteShrinkProgress || progresProvider_.get()) return 1;
    // Runs in a straight line from kSpriteMinScale at progress 0 to 1 at kSpriteShrinkProgress;
    // halfway there the scale is (1 + kSpriteMinScale) / 2.
    return kSpriteMinScale + (1 - kSpriteMinScale) * progress / kSpriteShrinkProgress;
}

// Unlike getProgress() this accepts a reading of exactly 1, so an untouched limb still gets a
// target, and on a tie the later measure wins. The pointer belongs to the list and should not be
// kept past a refresh or reset.
IKProgressProvider::OrientationProgress* IKGuidePoint::findBestOrientationProgress() {
    IKProgressProvider::OrientationProgress* best = nullptr;
    float value = 1;
    for (const auto& measure : orientationProgresses)
        if (const float reading = measure->getProgress(); reading <= value) {
            best = measure.get();
            value = reading;
        }
    return best;
}

// Zero also stands for no target, so callers cannot tell that from a marker at the world origin.
Vector3 IKGuidePoint::getTargetPosition() {
    IKProgressProvider::OrientationProgress* best = findBestOrientationProgress();
    IKBoneOrientation* marker = best ? best->orientation.get() : nullptr;
    return marker ? marker->transform().position() : Vector3::zero();
}

Vector3 IKGuidePoint::getTargetNormal() {
    IKProgressProvider::OrientationProgress* best = findBestOrientationProgress();
    return best ? best->originalPositionNormal : Vector3::zero();
}

// True means that this method completed the point through a measure. With a behaviour the base
// class is called and the result is still false.
bool IKGuidePoint::autocomplete(float duration) {
    if (!allowAutocomplete || autocompleted || progresProvider_.get() || !initialized) return false;
    cancelMovingToBone();
    engine::Transform* point = controlPoint.get();
    if (!controlPointParent.get())
        if (Level* levelRoot = TransformExtensionsPR::findLevelParent(&transform()))
            controlPointParent = &levelRoot->transform();
    // Under the level the point no longer moves with the guide point's own hierarchy.
    if (engine::Transform* parent = controlPointParent.get(); point && parent) point->setParent(parent);
    if (progressBehaviorBehavior.get()) {
        GuidePoint::autocomplete(duration);
        return false;
    }
    // Set before the search, so a point without a measure also counts as completed although false
    // is returned.
    autocompleted = true;
    IKProgressProvider::OrientationProgress* best = findBestOrientationProgress();
    if (!best) return false;
    if (!snapToSolutionOnAutocomplete) return true;
    autocompleting = true;
    best->autocomplete(duration, point, !avoidMovingIntoTargetOrientationOnAutocomplete, true);
    engine::IKEffector* e = effector();
    engine::FullBodyIK* rig = ik.get();
    // The rotation weight rises only after the point has arrived. For a duration of 0.4 that is
    // 0.4 of waiting and 0.2 of blending, and autocompleting is cleared at 0.6.
    engine::Tweens::sequence()
        .appendInterval(duration)
        .append(engine::Tweens::to(
            rig, [e] { return e ? e->rotationWeight : 0.f; },
            [e](float w) {
                if (e) e->rotationWeight = w;
            },
            1.f, duration * 0.5f))
        .appendCallback([this] { autocompleting = false; });
    return true;
}

// Puts ignored axes back to their originalPosition coordinate, so a correction towards the bone
// cannot shift the point along them.
Vector3 IKGuidePoint::keepIgnoredAxes(Vector3 p) const {
    if (const TouchPlane* plane = touchPlane.get()) {
        if (plane->ignoreAxisX) p.x = originalPosition.x;
        if (plane->ignoreAxisY) p.y = originalPosition.y;
        if (plane->ignoreAxisZ) p.z = originalPosition.z;
    }
    return p;
}

void IKGuidePoint::snapEffectorToBone(Vector3 previousPosition) {
    startTask(doSnapEffectorToBone(previousPosition));
}

engine::Task IKGuidePoint::doSnapEffectorToBone(Vector3 previousPosition) {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = getAssociatedBoneTransform();
    // The finger may have been lifted since the task was started, so the touch is checked again.
    if (!isTouchDown || !point || !bone) co_return;
    if (Vector3::distance(point->position(), bone->position()) > maxEffectorToBoneDistance) {
        // Aims at the place the finger asks for, not at the current point. With the bone at x 1,
        // that place at 3 and a reach of 0.2, the point goes to 1.2.
        const Vector3 direction =
            unitOrZero(worldTouchPosition + deltaTouchStartPositionToControlPoint - bone->position());
        point->setPosition(keepIgnoredAxes(bone->position() + direction * maxEffectorToBoneDistance));
        syncEffectorWithControlPoint();
    } else if (IKGuidePointSnapper* rule = snapper.get()) {
        // The snapper is asked only while the point is within reach, and its result is used only
        // when it reports success.
        Vector3 snapped;
        if (rule->snapPosition(previousPosition, point->position(), snapped)) {
            point->setPosition(keepIgnoredAxes(snapped));
            syncEffectorWithControlPoint();
        }
    }
}

// The measures are reset before they are dropped because their provider may share them. On an
// inactive object the list stays empty until the next refresh. Touches work again at once if the
// point had been posed before.
void IKGuidePoint::reset() {
    initialized = false;
    autocompleted = false;
    didTryToInitializeTouch = false;
    for (const auto& measure : orientationProgresses)
        measure->reset();
    orientationProgresses.clear();
    if (gameObject().activeInHierarchy()) refreshProgressOrientations();
    if (wasInitialized) initialized = true;
}

// Undoes the offset added by syncEffectorWithControlPoint(): an effector at y 1.5 with an offset
// of 0.5 puts the point at 1. Rotation is left alone.
void IKGuidePoint::syncControlPointWithEffector() {
    engine::IKEffector* e = effector();
    engine::Transform* point = controlPoint.get();
    if (initialized && e && point) point->setPosition(e->position - effectorPositionOffset);
}

// Moves the effector alone; the next sync from the control point overwrites it.
void IKGuidePoint::dragEffector(Vector3 delta) {
    if (engine::IKEffector* e = effector()) e->position = e->position + delta;
}

// Touches and syncing stay off for the whole wait: two frames before the measures are collected
// again, then two more and an end of frame.
engine::Task IKGuidePoint::doReset() {
    initialized = false;
    autocompleted = false;
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    orientationProgresses.clear();
    refreshProgressOrientations();
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    initialized = true;
}

// Runs once until reset() allows it again. True means that taking up the touch was scheduled, not
// that it succeeded.
bool IKGuidePoint::tryInitializeExistingTouchDown() {
    const TouchPlane* plane = touchPlane.get();
    if (didTryToInitializeTouch || !plane || !plane->isTouchDown()) return false;
    didTryToInitializeTouch = true;
    startTask(doInitializeExistingTouchDown());
    return true;
}

engine::Task IKGuidePoint::doInitializeExistingTouchDown() {
    co_await engine::nextFrame();
    TouchPlane* plane = touchPlane.get();
    if (!plane) co_return;
    plane->refreshTouchPosition();
    // The point goes back to the guide point first, since the toggle below measures the finger's
    // distance and offset from it.
    if (engine::Transform* point = controlPoint.get()) point->setPosition(transform().position());
    handleTouchToggled(plane->lastTouchPosition, true);
    if (IKLevel* ikLevel = TransformUtils::findParent<IKLevel>(&transform(), true))
        ikLevel->cancelOverlappingGuides();
}

// Moves only the effector's position, without the offset; the control point stays where it is.
void IKGuidePoint::syncEffectorWithBone() {
    engine::IKEffector* e = effector();
    if (const engine::Transform* bone = e ? e->bone.get() : nullptr) e->position = bone->position();
}

void IKGuidePoint::syncControlPointWithBone() {
    startTask(doSyncControlPointWithBone());
}

engine::Task IKGuidePoint::doSyncControlPointWithBone() {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    if (const engine::Transform* bone = getAssociatedBoneTransform(); point && bone)
        point->setPosition(bone->position() - effectorPositionOffset);
}

// A rigidbody counts as well, because fixedUpdate() syncs the effector when there is one.
bool IKGuidePoint::isSyncingEffectorInUpdate() const {
    return syncEffectorWithControlPointOnUpdate || controlPointRb.get() != nullptr;
}

void IKGuidePoint::makeTouchLine() {
    // Looked up before the line is added: a TouchLine is a TouchPlane too and could be found
    // instead. The old plane is destroyed last, once touchPlane has been replaced.
    TouchPlane* before = gameObject().getComponent<TouchPlane>();
    TouchLine* line = gameObject().addComponent<TouchLine>();
    replaceTouchPlane(line);
    if (before) engine::destroy(before);
}

PP_TYPE_IMPL(IKGuidePoint)
