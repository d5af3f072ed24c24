/*
 * Keeps three things in step: the control point, the solver's target and the tip bone. A drag or a
 * forced sync drives control point to target, while an idle handle runs the other way and takes
 * its position from the tip. Nothing is written to the solver until the pose task has recorded the
 * base and tip and set `initialized`. Work that depends on the bones' final pose runs in tasks
 * that resume at the end of the frame, and `movingToBone` keeps the idle follow away from a
 * release glide.
 */
#include "game/guidepoints/ik/FABRIKGuidePoint.h"

#include <nlohmann/json.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/TouchLine.h"

using engine::Vector3;

namespace {

constexpr float kMinDirection = 0.00001f;

// Vectors too short to give a reliable direction become zero, which callers can test for or
// multiply without dividing by zero.
Vector3 unitOrZero(Vector3 v) {
    const float length = v.magnitude();
    return length > kMinDirection ? v / length : Vector3::zero();
}

}  // namespace

void FABRIKGuidePoint::describe(engine::TypeBuilder<FABRIKGuidePoint>& t) {
    t.field("fabrik", &FABRIKGuidePoint::fabrik)
        .field("weight", &FABRIKGuidePoint::weight)
        .field("positionOffset", &FABRIKGuidePoint::positionOffset)
        .field("positionOffsetIsLocal", &FABRIKGuidePoint::positionOffsetIsLocal)
        .field("maxEffectorToBoneDistance", &FABRIKGuidePoint::maxEffectorToBoneDistance)
        .field("snapEffectorOrientationToAnimation", &FABRIKGuidePoint::snapEffectorOrientationToAnimation)
        .field("syncEffectorWithControlPointOnUpdate",
               &FABRIKGuidePoint::syncEffectorWithControlPointOnUpdate)
        .field("touchDistanceToPointToMove", &FABRIKGuidePoint::touchDistanceToPointToMove)
        .field("allowSnapControlPointBackToBoneOnTouchUp",
               &FABRIKGuidePoint::allowSnapControlPointBackToBoneOnTouchUp)
        .field("impenetrableLayerMasks", &FABRIKGuidePoint::impenetrableLayerMasks)
        .field("impenetrableObstacleRaycastLength", &FABRIKGuidePoint::impenetrableObstacleRaycastLength)
        .field("ueGlobalEffectorPositioning", &FABRIKGuidePoint::ueGlobalEffectorPositioning)
        .operation("makeEasy", &FABRIKGuidePoint::makeEasy)
        .operation("makeEasyAfterDelay",
                   [](FABRIKGuidePoint& g, const engine::OperationArg& a) {
                       // An argument that is not a number counts as no delay.
                       g.makeEasyAfterDelay(a.is_number() ? a.get<float>() : 0.f);
                   })
        .operation("setSyncEffectorWithControlPointOnUpdate",
                   &FABRIKGuidePoint::setSyncEffectorWithControlPointOnUpdate)
        .operation("cancelMovingToBone", &FABRIKGuidePoint::cancelMovingToBone);
}

engine::FabrikSolver* FABRIKGuidePoint::solver() const {
    engine::FABRIK* component = fabrik.get();
    return component ? &component->solver : nullptr;
}

void FABRIKGuidePoint::initialize() {
    // The bones are recorded before the base initialisation, so a sprite created during it would
    // already find tipBone.
    if (engine::FabrikSolver* chain = solver(); chain && !chain->bones.empty()) {
        baseBone = chain->bones.front().transform;
        tipBone = chain->bones.back().transform;
    }
    GuidePoint::initialize();
    // Each layer that exists adds one bit, so layer index 4 adds 16; a negative index means the
    // name is unknown and must not be shifted. A mask set in content is left alone.
    if (impenetrableLayerMasks == 0)
        for (const char* name : {"Obstacle", "Water"})
            if (const int layer = engine::Layers::nameToLayer(name); layer >= 0)
                impenetrableLayerMasks |= 1 << layer;
    poseToAnimation();
}

GuidePointSprite* FABRIKGuidePoint::createGuidePointSprite() {
    GuidePointSprite* sprite = GuidePoint::createGuidePointSprite();
    if (!sprite) return nullptr;
    if (engine::Transform* tip = tipBone.get()) sprite->followedTransform = tip;
    sprite->makeSpriteSimple();
    return sprite;
}

void FABRIKGuidePoint::poseToAnimation() {
    startTask(doPoseToAnimation());
}

// Waits two frames and then for the end of the frame before reading the bones, so the recorded
// pose is not the one from before the animation ran.
engine::Task FABRIKGuidePoint::doPoseToAnimation() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    // Must come before the sync at the end of this task, which returns early while the flag is
    // false.
    initialized = true;
    engine::Transform* point = controlPoint.get();
    engine::Transform* tip = tipBone.get();
    engine::Transform* base = baseBone.get();
    engine::FABRIK* component = fabrik.get();
    if (!point || !tip || !base || !component) co_return;
    Vector3 p = point->position();
    if (snapEffectorOrientationToAnimation) {
        // The offset is taken off here because syncEffectorWithControlPoint() adds it again, which
        // puts the target exactly on the tip.
        p = tip->position() - getPositionOffset();
        transform().setPosition(p);
        point->setPosition(p);
    }
    originalTipPosition = p;
    // Reference for every later conversion between world space and the solver's target; changing
    // it alone would shift the target.
    originalBasePosition = base->position();
    component->transform().setRotation(engine::Quaternion::identity());
    component->solver.setIKPositionWeight(weight);
    syncEffectorWithControlPoint();
}

Vector3 FABRIKGuidePoint::getPositionOffset() {
    return positionOffsetIsLocal ? transform().transformVector(positionOffset) : positionOffset;
}

// Writes the control point plus offset as the solver's target. In the default mode the target is
// measured from the base bone where it is now and laid out from where it was at pose time, so
// movement of the base cancels out. With the base recorded at (2,0,0), now at (5,0,0), and a
// wanted point of (6,1,0), an unrotated and unscaled holder gives (1,1,0) and the solver gets
// (3,1,0).
void FABRIKGuidePoint::syncEffectorWithControlPoint() {
    engine::FABRIK* component = fabrik.get();
    engine::Transform* point = controlPoint.get();
    engine::Transform* base = baseBone.get();
    if (!initialized || !component || !point || !base) return;
    engine::Transform& holder = component->transform();
    // The holder has to stand on the base before inverseTransformPoint() is used below, or the
    // result would be relative to an old base position.
    holder.setPosition(base->position());
    if (ueGlobalEffectorPositioning) holder.setRotation(engine::Quaternion::identity());
    const Vector3 p = point->position() + getPositionOffset();
    component->solver.setIKPosition(
        ueGlobalEffectorPositioning ? p : originalBasePosition + holder.inverseTransformPoint(p));
}

// The inverse of syncEffectorWithControlPoint(): a target of (3,1,0) with the base recorded at
// (2,0,0) and the holder at (5,0,0) gives back (6,1,0), less the offset. It uses the holder where
// the last sync left it.
void FABRIKGuidePoint::syncControlPointWithEffector() {
    engine::FABRIK* component = fabrik.get();
    engine::Transform* point = controlPoint.get();
    engine::Transform* base = baseBone.get();
    if (!initialized || !component || !point || !base) return;
    Vector3 p = component->solver.getIKPosition();
    if (!ueGlobalEffectorPositioning) p = component->transform().transformPoint(p - originalBasePosition);
    point->setPosition(p - getPositionOffset());
}

Vector3 FABRIKGuidePoint::snapToBounds(Vector3 p) {
    engine::Transform* point = controlPoint.get();
    if (!point) return p;
    const Vector3 c = point->position();
    const Vector3 direction = unitOrZero(p - c);
    if (direction == Vector3::zero()) return p;
    // The ray has a fixed length, however short the requested move is. With the default 1.5, an
    // obstacle 1 unit ahead already stops a move of 0.1.
    const bool hit =
        engine::Physics::raycast(c, direction, impenetrableObstacleRaycastLength, impenetrableLayerMasks);
    return hit ? c : p;
}

void FABRIKGuidePoint::handleTouchToggled(Vector3 worldPosition, bool touchDown) {
    if (touchDown) {
        // A press too far from the point is dropped before the base class hears of it, and a
        // running glide goes on.
        if (touchDistanceToPointToMove > 0 && getTouchDistanceToControlPoint() > touchDistanceToPointToMove)
            return;
        cancelMovingToBone();
    } else if (isTouchDown && initialized && allowSnapControlPointBackToBoneOnTouchUp &&
               !isSyncingEffectorInUpdate() && !movingToBone) {
        // Runs before the base call, so `isTouchDown` still tells whether this release ends an
        // accepted press. The flag is set at once, not in the task, so that update() does not put
        // the point on the tip before the glide starts.
        movingToBone = true;
        startTask(doSnapControlPointBackToBone(kSnapBackSeconds));
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    // The grab offset: a point at x = 3 touched at x = 2 stores 1, so a finger at x = 4 asks for x
    // = 5.
    if (engine::Transform* point = controlPoint.get())
        deltaTouchStartPositionToControlPoint = point->position() - worldPosition;
}

void FABRIKGuidePoint::handleTouchMoved(Vector3 worldPosition, Vector3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (!isTouchDown || !initialized || autocompleted) return;
    worldTouchPosition = worldPosition;
    // The base call has handled the move by now, so the target is written from the resulting
    // point. The distance limit follows at the end of the frame.
    syncEffectorWithControlPoint();
    startTask(doSnapEffectorToBone());
}

// Limits how far the point may run ahead of a chain that cannot reach it. With a limit of 1, a tip
// at x = 0 and a finger asking for x = 4, the point ends at x = 1. The target is then written
// again to match.
engine::Task FABRIKGuidePoint::doSnapEffectorToBone() {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* tip = tipBone.get();
    if (!isTouchDown || !point || !tip) co_return;
    if (Vector3::distance(point->position(), tip->position()) <= maxEffectorToBoneDistance) co_return;
    const Vector3 direction =
        unitOrZero(worldTouchPosition + deltaTouchStartPositionToControlPoint - tip->position());
    Vector3 p = tip->position() + direction * maxEffectorToBoneDistance;
    // Moving toward the finger can leave the plane, so each ignored axis goes back to its value in
    // originalTipPosition.
    if (const TouchPlane* plane = touchPlane.get()) {
        if (plane->ignoreAxisX) p.x = originalTipPosition.x;
        if (plane->ignoreAxisY) p.y = originalTipPosition.y;
        if (plane->ignoreAxisZ) p.z = originalTipPosition.z;
    }
    point->setPosition(p);
    syncEffectorWithControlPoint();
}

engine::Task FABRIKGuidePoint::doSnapControlPointBackToBone(float duration) {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* tip = tipBone.get();
    if (autocompleted || !point || !tip) {
        // The glide was announced by the caller; without this reset update() would never resume
        // following the tip.
        movingToBone = false;
        co_return;
    }
    TouchPlane* plane = touchPlane.get();
    Vector3 target = plane ? plane->snapToPlane(tip->position()) : tip->position();
    // A line is handled as a special touch plane; the cast gives null for other planes and for no
    // plane, and `line` then stays out of the glide.
    auto* line = dynamic_cast<TouchLine*>(plane);
    if (line) target = line->snapToLine(target);
    // On a line the target follows the glide; on a plane it stays where the drag left it.
    engine::TweenHandle move = engine::Tweens::to(
        point, [point] { return point->position(); },
        [this, point, line](Vector3 v) {
            point->setPosition(v);
            if (line) syncEffectorWithControlPoint();
        },
        target, duration);
    move.setEase(engine::Ease::OutCubic);
    // The callback runs after the glide and hands the point back to update(), which keeps it on
    // the tip from then on.
    movingToBoneTween = engine::Tweens::sequence().setTarget(this).append(move).appendCallback(
        [this] { movingToBone = false; });
}

void FABRIKGuidePoint::cancelMovingToBone() {
    if (!movingToBone || !movingToBoneTween.isActive()) return;
    movingToBoneTween.kill();
    // Cleared here because the killed sequence is not left to reach its closing callback.
    movingToBone = false;
}

// True when something other than touch keeps writing the target. A release then starts no glide,
// since the control point leads and the chain follows.
bool FABRIKGuidePoint::isSyncingEffectorInUpdate() const {
    return syncEffectorWithControlPointOnUpdate || controlPointRb.get() != nullptr;
}

void FABRIKGuidePoint::update() {
    // After autocompletion the target is still written each frame, so the chain keeps following
    // the control point and the base bone.
    if (autocompleted || syncEffectorWithControlPointOnUpdate) {
        syncEffectorWithControlPoint();
        return;
    }
    // Following the tip is only for an idle handle: during a drag, a glide or control through
    // controlPointRb it would overwrite the point's position.
    if (!isTouchDown && !movingToBone && allowSnapControlPointBackToBoneOnTouchUp && !controlPointRb.get() &&
        initialized)
        syncControlPointWithBone();
}

void FABRIKGuidePoint::syncControlPointWithBone() {
    startTask(doSyncControlPointWithBone());
}

engine::Task FABRIKGuidePoint::doSyncControlPointWithBone() {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* tip = tipBone.get();
    if (!point || !tip) co_return;
    TouchPlane* plane = touchPlane.get();
    // The tip may lie off the touch plane, so the point takes the tip's position snapped to it.
    point->setPosition(plane ? plane->snapToPlane(tip->position()) : tip->position());
}

void FABRIKGuidePoint::doSyncEffectorWithControlPoint() {
    startTask(doWriteTargetAtEndOfFrame());
}

engine::Task FABRIKGuidePoint::doWriteTargetAtEndOfFrame() {
    co_await engine::endOfFrame();
    syncEffectorWithControlPoint();
}

void FABRIKGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    // With controlPointRb the target follows in physics steps; once autocompleted, update() takes
    // over.
    if (controlPointRb.get() && !autocompleted) syncEffectorWithControlPoint();
}

// Grows linearly with progress from kGoalSpriteScale and is held at 1 from
// kFullSpriteScaleProgress on.
float FABRIKGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    if (progress >= GuidePointProgressProviderBehavior::kFullSpriteScaleProgress) return 1;
    return GuidePointProgressProviderBehavior::kGoalSpriteScale +
           GuidePointProgressProviderBehavior::kSpriteScalePerProgress * progress;
}

void FABRIKGuidePoint::makeEasy() {
    // Without a progress behaviour the call has no effect.
    if (GuidePointProgressProviderBehavior* behaviour = progressBehaviorBehavior.get())
        behaviour->setEase(engine::Ease::InSine);
}

void FABRIKGuidePoint::makeEasyAfterDelay(float delay) {
    startTask(doMakeEasyAfterDelay(delay));
}

engine::Task FABRIKGuidePoint::doMakeEasyAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    makeEasy();
}

PP_TYPE_IMPL(FABRIKGuidePoint)
