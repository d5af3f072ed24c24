/*
 * Both movers do their setup in initialize, which the level's start triggers, and undo it in their
 * own teardown. The sway hands its work to a looping tween and needs no further calls. The touch
 * mover keeps a subscription instead: each drag delta from the hub goes through handleMoved, which
 * computes a step, limits the resulting position and writes it to the target.
 */
#include "game/core/LevelMoveBehaviours.h"

#include "engine/log/log.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/TransformUtils.h"

// ---- SwayRotation ----

void SwayRotation::describe(engine::TypeBuilder<SwayRotation>& t) {
    t.field("target", &SwayRotation::target)
        .field("toRotation", &SwayRotation::toRotation)
        .field("duration", &SwayRotation::duration);
}

void SwayRotation::initialize() {
    // Without a target set in content the component sways its own object.
    if (!target) target = &transform();
    engine::Transform* swayed = target.get();
    // Read before the tween starts, so each cycle returns to the rotation the object had at level
    // start.
    const engine::Vector3 rest = swayed->localRotation().eulerAngles();
    engine::SequenceHandle sway = engine::Tweens::sequence();
    // One cycle is out and back, each taking `duration`: with a duration of 2 the full sway lasts
    // 4 seconds.
    sway.append(engine::tween::localRotate(swayed, toRotation, duration, engine::RotateMode::ShortestWay));
    sway.append(engine::tween::localRotate(swayed, rest, duration, engine::RotateMode::ShortestWay));
    sway.setEase(engine::Ease::InOutSine).setLoops(-1).setTarget(swayed);
    tween = sway;
}

void SwayRotation::onDisable() {
    // The sequence loops without end, so nothing but this kill stops it when the component is
    // disabled.
    tween.kill();
    tween = engine::TweenHandle();
}

// ---- SimpleLeftRightMovementTouchBehavior ----

void SimpleLeftRightMovementTouchBehavior::describe(
    engine::TypeBuilder<SimpleLeftRightMovementTouchBehavior>& t) {
    t.field("forward", &SimpleLeftRightMovementTouchBehavior::forward)
        .field("target", &SimpleLeftRightMovementTouchBehavior::target)
        .field("scale", &SimpleLeftRightMovementTouchBehavior::scale)
        .field("boundType", &SimpleLeftRightMovementTouchBehavior::boundType)
        .operation("handleMoved", &SimpleLeftRightMovementTouchBehavior::handleMoved);
}

void SimpleLeftRightMovementTouchBehavior::initialize() {
    level = TransformExtensionsPR::findLevelParent(&transform());
    Vimbel::InputManager* hub = level ? level->inputManager.get() : nullptr;
    if (!hub) {
        engine::Log::error("SimpleLeftRightMovementTouchBehavior on " + gameObject().name() +
                               " has no level with a touch hub above it",
                           this);
        return;
    }
    // Any earlier subscription goes first, so running initialize again cannot make one drag move
    // the target twice.
    moveListener_.disconnect();
    moveListener_ =
        hub->addTouchMovementListener([this](engine::Vector2 delta) { handleMoved(delta); }, this);
    // Taken once here; moving this transform later does not move the box.
    bounds = TransformUtils::getBoundsFromTransform(&transform());
}

void SimpleLeftRightMovementTouchBehavior::handleMoved(engine::Vector2 screenDelta) {
    engine::Transform* along = forward.get();
    engine::Transform* moved = target.get();
    if (!along || !moved) {
        // Drags arrive continuously, so the missing reference is logged once per component. The
        // handles are read anew on each call, so movement works as soon as both are set.
        if (!reportedMissingReference_)
            engine::Log::error("SimpleLeftRightMovementTouchBehavior on " + gameObject().name() +
                                   (along ? " has no target" : " has no forward transform"),
                               this);
        reportedMissingReference_ = true;
        return;
    }
    // At scale 1 a drag of 200 screen units gives 200 * 1 * 0.001 = 0.2 world units along the
    // right axis; a negative delta moves the other way.
    const engine::Vector3 step = along->right() * (screenDelta.x * scale * kUnitsPerScreenUnit);
    engine::Vector3 next = moved->position() + step;
    // The snaps adjust `next` in place before it is written, so the target is never set to the
    // unlimited position first.
    if (boundType == BoundsType::Bounds)
        TransformUtils::snapToBounds(next, bounds);
    else if (boundType == BoundsType::Screen)
        TransformUtils::snapToScreen(next, step);
    moved->setPosition(next);
}

PP_TYPE_IMPL(SwayRotation)
PP_TYPE_IMPL(SimpleLeftRightMovementTouchBehavior)
