/*
 * Lets a touch drag a head effector through a control point, and reads progress as what remains
 * between the head and its target. Set-up ends some frames after initialize, when the pose task
 * places everything on the head and sets the initialized flag; until then drags do not reach the
 * effector and completion is refused. Releasing a drag can glide the control point back to the
 * head, with movingToBone guarding against a second glide. Tasks that read the head bone wait for
 * the end of the frame first.
 */
#include "game/guidepoints/ik/IKHeadGuidePoint.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/ik/ControlPointTransformation.h"
#include "game/util/PrefabUtils.h"

using engine::Vector3;

// Writing the measureUsingCrossLine field keeps a starting distance that was already taken; the
// setMeasureUsingCrossLine operation clears it as well.
void IKHeadGuidePoint::describe(engine::TypeBuilder<IKHeadGuidePoint>& t) {
    t.field("ik", &IKHeadGuidePoint::ik)
        .field("allowSnapControlPointBackToBoneOnTouchUp",
               &IKHeadGuidePoint::allowSnapControlPointBackToBoneOnTouchUp)
        .field("controlPointTransformation", &IKHeadGuidePoint::controlPointTransformation)
        .field("boundaryRadius", &IKHeadGuidePoint::boundaryRadius)
        .field("targetOrientation", &IKHeadGuidePoint::targetOrientation)
        .field("measureUsingCrossLine", &IKHeadGuidePoint::measureUsingCrossLine)
        .operation("setMeasureUsingCrossLine", &IKHeadGuidePoint::setMeasureUsingCrossLine)
        .operation("setAllowAutocomplete", &IKHeadGuidePoint::setAllowAutocomplete);
}

engine::Transform* IKHeadGuidePoint::effectorObject() const {
    engine::HeadEffector* effector = ik.get();
    return effector ? &effector->transform() : nullptr;
}

void IKHeadGuidePoint::initialize() {
    // While this is false, both branches of autocomplete refuse to complete.
    allowAutocomplete = false;
    if (engine::HeadEffector* effector = ik.get())
        if (engine::FullBodyIK* rig = effector->ik.get()) head = rig->references.head;
    engine::Transform* point = controlPoint.get();
    engine::Transform* parent = point ? point->parent() : &transform();
    // Made beside the control point, not below it, so dragging does not carry it along, and made
    // before the base set-up so that the handle is ready when the sprite is created.
    engine::GameObject* stabilizer = PrefabUtils::newGameObject(parent, kStabilizerName);
    headStabilizer = &stabilizer->transform();
    if (engine::Transform* bone = head.get()) stabilizer->transform().setPosition(bone->position());
    GuidePoint::initialize();
    controlPointTransformation = gameObject().getComponent<ControlPointTransformation>();
    startTask(doPoseToAnimation());
}

GuidePointSprite* IKHeadGuidePoint::createGuidePointSprite() {
    GuidePointSprite* sprite = GuidePoint::createGuidePointSprite();
    if (!sprite) return nullptr;
    // The sprite follows the stabilizer, which is put on the head bone each frame, so it shows
    // where the head really is even when the control point has been dragged further.
    if (engine::Transform* stabilizer = headStabilizer.get()) sprite->followedTransform = stabilizer;
    sprite->makeSpriteSimple();
    return sprite;
}

engine::Task IKHeadGuidePoint::doPoseToAnimation() {
    for (int i = 0; i < kPoseFrames; ++i)
        co_await engine::nextFrame();
    co_await engine::endOfFrame();
    // Set before the checks, so a guide point lacking a bone, effector or control point still
    // counts as initialized; the touch handlers test the handles they use again.
    initialized = true;
    engine::Transform* bone = head.get();
    engine::HeadEffector* effector = ik.get();
    engine::Transform* point = controlPoint.get();
    if (!bone || !effector || !point) co_return;
    // The first child of the head bone gives the starting point when there is one; the snap back,
    // the stabilizer and the progress use the bone itself.
    const Vector3 p = bone->childCount() > 0 ? bone->getChild(0)->position() : bone->position();
    effector->transform().setPosition(p);
    transform().setPosition(p);
    // Placed after this object's own transform, whose move would carry along a control point
    // parented below it.
    point->setPosition(p);
    originalPosition = p;
    effector->gameObject().setActive(true);
    // The effector is switched on at the head, and both weights then rise from their present
    // values to 1, so it takes hold gradually.
    engine::Tweens::to(
        effector, [effector] { return effector->positionWeight; },
        [effector](float w) { effector->positionWeight = w; }, 1.f, kWeightRiseSeconds);
    engine::Tweens::to(
        effector, [effector] { return effector->bendWeight; },
        [effector](float w) { effector->bendWeight = w; }, 1.f, kWeightRiseSeconds);
}

Vector3 IKHeadGuidePoint::snapToBounds(Vector3 p) {
    TouchPlane* plane = touchPlane.get();
    if (plane) p = plane->snapToPlane(p);
    // A radius of 0 or less turns the boundary off, leaving just the touch plane.
    if (boundaryRadius <= 0) return p;
    Vector3 v = p - originalPosition;
    // Axes the plane ignores do not count towards the distance from the starting position.
    if (plane && plane->ignoreAxisX) v.x = 0;
    if (plane && plane->ignoreAxisY) v.y = 0;
    if (plane && plane->ignoreAxisZ) v.z = 0;
    const float length = v.magnitude();
    if (length <= boundaryRadius) return p;
    // With radius 0.5 and an offset of (0.6, 0.8, 0), whose length is 1, the point is held at
    // (0.3, 0.4, 0) from the starting position.
    return originalPosition + (length > kMinDistance ? v / length : Vector3::zero()) * boundaryRadius;
}

void IKHeadGuidePoint::handleTouchMoved(Vector3 worldPosition, Vector3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    engine::Transform* point = controlPoint.get();
    if (!isTouchDown || !initialized || autocompleted || !point) return;
    didMoveSinceTouch = true;
    engine::Transform* target = effectorObject();
    if (ControlPointTransformation* change = controlPointTransformation.get()) {
        // Applied before the transformed point is read, so the effector gets the position for this
        // drag step.
        change->applyTransformation();
        engine::Transform* transformed = change->transformedControlPoint.get();
        if (target && transformed) target->setPosition(transformed->position());
        return;
    }
    if (TouchPlane* plane = touchPlane.get()) point->setPosition(plane->snapToPlane(point->position()));
    if (target) target->setPosition(point->position());
}

void IKHeadGuidePoint::handleTouchToggled(Vector3 worldPosition, bool touchDown) {
    // New touches are dropped once completed or while the sprite is hidden; a release still
    // passes, so a touch held when completion came can end.
    if (touchDown && (autocompleted || hideGuidePointSprite)) return;
    // Decided before the base call, while isTouchDown still tells whether this guide point was
    // holding the touch.
    if (!touchDown && isTouchDown && initialized) {
        engine::Transform* bone = head.get();
        engine::Transform* point = controlPoint.get();
        const bool farFromHead =
            bone && point && Vector3::distance(bone->position(), point->position()) > kFarFromHead;
        // With the flag off, the control point still returns when it is more than kFarFromHead
        // from the bone. A tap without movement never starts a glide.
        if ((allowSnapControlPointBackToBoneOnTouchUp || farFromHead) && !movingToBone && didMoveSinceTouch) {
            movingToBone = true;
            startTask(doSnapControlPointBackToBone(kSnapBackSeconds));
        }
    }
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    didMoveSinceTouch = false;
}

engine::Task IKHeadGuidePoint::doSnapControlPointBackToBone(float duration) {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = head.get();
    if (!point || !bone) {
        // The release handler set this before starting the task; left true, it would block later
        // glides.
        movingToBone = false;
        co_return;
    }
    TouchPlane* plane = touchPlane.get();
    // The goal is fixed here, on the touch plane, so a head that keeps moving during the glide is
    // not followed.
    const Vector3 target = plane ? plane->snapToPlane(bone->position()) : bone->position();
    engine::TweenHandle move = engine::Tweens::to(
        point, [point] { return point->position(); }, [point](Vector3 v) { point->setPosition(v); }, target,
        duration);
    move.setEase(engine::Ease::OutCubic);
    movingToBoneTween = engine::Tweens::sequence().setTarget(this).append(move).appendCallback(
        [this] { movingToBone = false; });
}

void IKHeadGuidePoint::setMeasureUsingCrossLine(bool b) {
    measureUsingCrossLine = b;
    // The two modes store different divisors, so zero makes the next reading measure the start
    // again.
    originalPositionDistance = 0;
}

float IKHeadGuidePoint::getProgress() {
    engine::Transform* bone = head.get();
    engine::Transform* target = targetOrientation.get();
    // Without a head or a target the reading is 1, meaning no progress.
    if (!bone || !target) return 1;
    Vector3 h = bone->position();
    if (TouchPlane* plane = touchPlane.get()) h = plane->snapToPlane(h);
    const Vector3 v = target->position() - h;
    const float d = v.magnitude();
    if (engine::mathf::approximately(originalPositionDistance, 0)) {
        originalPositionDistance = d;
        originalPositionNormal = d > kMinDistance ? v / d : Vector3::zero();
        // Outside cross-line mode the divisor is 1, so progress is the plain distance capped at 1:
        // 0.4 away reads 0.4 and 3 away reads 1.
        if (!measureUsingCrossLine) originalPositionDistance = 1;
    }
    if (measureUsingCrossLine) {
        // A head that starts on its target has no line to cross: it is there.
        if (originalPositionDistance <= kMinDistance) return 0;
        // Just the part along the starting line counts. From a start 2 away, 0.5 left reads 0.25
        // and 0.5 past the target reads -0.25; moving back beyond the start reads above 1.
        return Vector3::dot(v, originalPositionNormal) / originalPositionDistance;
    }
    return std::min(d / originalPositionDistance, 1.f);
}

bool IKHeadGuidePoint::autocomplete(float duration) {
    engine::Transform* point = controlPoint.get();
    engine::Transform* target = effectorObject();
    if (point) TransformExtensionsPR::setLevelParent(point);
    if (target) TransformExtensionsPR::setLevelParent(target);
    if (progressBehaviorBehavior.get()) {
        if (!allowAutocomplete) return false;
        if (!autocompleted) {
            // With a progress behaviour set, completion belongs to the base class, and the answer
            // is false even when it has just been started.
            GuidePoint::autocomplete(duration);
            return false;
        }
    } else if (!allowAutocomplete) {
        return false;
    }
    if (autocompleted || !initialized) return false;
    // Set before the tweens start, so a repeated call is refused and further drags no longer move
    // the effector.
    autocompleted = true;
    triggerVibrationFeedbackForAutocompletion(canPlayPlacementSound());
    autocompleting = true;
    engine::Transform* marker = targetOrientation.get();
    engine::HeadEffector* effector = ik.get();
    // Without a marker the goal is the control point's own position, so it stays put and the
    // effector joins it.
    const Vector3 goal = marker ? marker->position() : (point ? point->position() : Vector3::zero());
    auto moveTo = [goal, duration](engine::Transform* moved) {
        if (!moved) return;
        engine::Tweens::to(
            moved, [moved] { return moved->position(); }, [moved](Vector3 v) { moved->setPosition(v); }, goal,
            duration)
            .setEase(engine::Ease::Linear);
    };
    moveTo(point);
    moveTo(target);
    if (effector) {
        // Both weights fall to 0 over the same time as the move, so the effector has let go of the
        // head when it arrives.
        engine::Tweens::to(
            effector, [effector] { return effector->positionWeight; },
            [effector](float w) { effector->positionWeight = w; }, 0.f, duration)
            .setEase(engine::Ease::Linear);
        engine::Tweens::to(
            effector, [effector] { return effector->bendWeight; },
            [effector](float w) { effector->bendWeight = w; }, 0.f, duration)
            .setEase(engine::Ease::Linear);
    }
    // The interval matches the tweens, so autocompleting clears as they end; true is returned at
    // the start of the completion, not its end.
    engine::Tweens::sequence().setTarget(this).appendInterval(duration).appendCallback(
        [this] { autocompleting = false; });
    return true;
}

void IKHeadGuidePoint::update() {
    updateHeadStabilizer();
}

void IKHeadGuidePoint::updateHeadStabilizer() {
    startTask(doUpdateHeadStabilizer());
}

engine::Task IKHeadGuidePoint::doUpdateHeadStabilizer() {
    // The bone is read after the frame's updates have moved it. Each task ends with its frame, so
    // starting one per update does not pile them up.
    co_await engine::endOfFrame();
    putStabilizerOnHead();
}

void IKHeadGuidePoint::putStabilizerOnHead() {
    engine::Transform* stabilizer = headStabilizer.get();
    engine::Transform* bone = head.get();
    if (stabilizer && bone) stabilizer->setPosition(bone->position());
}

void IKHeadGuidePoint::syncControlPointWithBone() {
    startTask(doSyncControlPointWithBone());
}

engine::Task IKHeadGuidePoint::doSyncControlPointWithBone() {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = head.get();
    if (!point || !bone) co_return;
    point->setPosition(bone->position());
    // Recomputed because the control point has just moved; the effector itself is not touched
    // here.
    if (ControlPointTransformation* change = controlPointTransformation.get()) change->applyTransformation();
}

void IKHeadGuidePoint::doAlignHead() {
    startTask(doAlignHeadTask());
}

engine::Task IKHeadGuidePoint::doAlignHeadTask() {
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    engine::Transform* bone = head.get();
    // The touch is checked after the wait, so one released in the meantime leaves the control
    // point where it is.
    if (isTouchDown && point && bone) point->setPosition(bone->position());
}

PP_TYPE_IMPL(IKHeadGuidePoint)
