/*
 * Lets a finger drag a control point over a touch plane and completes the drag by itself when
 * asked. initialize() and onEnable() both resolve the references, and onEnable() also subscribes
 * to the plane, whose events arrive in handleTouchToggled() and handleTouchMoved(). isTouchDown
 * links the two: moves count only while it is set, and autocompleted shuts out new presses and
 * moves. Progress, sprite scale and the completion glide come from progressBehaviorBehavior when
 * one is found.
 */
#include "game/guidepoints/GuidePoint.h"

#include <exception>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_access.h"
#include "engine/time/time.h"
#include "game/core/InputManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/GuidePointSpriteHost.h"
#include "game/guidepoints/TouchLine.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationManager.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kProgressBehaviorDepth = 2;
constexpr int kHudSearchDepth = 10;

// The level's HUD first, else the first one in the scene.
GuidePointSpriteHost* findSpriteHost(Level* level) {
    // The cast gives null for a level without a UI as well as for a UI that hosts no sprites; both
    // fall through to the scene search.
    if (level)
        if (auto* hud = dynamic_cast<GuidePointSpriteHost*>(level->levelUi.get())) return hud;
    return TransformUtils::findInScene<GuidePointSpriteHost>(kHudSearchDepth);
}

}  // namespace

void GuidePoint::describe(engine::TypeBuilder<GuidePoint>& t) {
    t.field("touchPlane", &GuidePoint::touchPlane)
        .field("controlPoint", &GuidePoint::controlPoint)
        .field("useRigidBodyWhenExissts", &GuidePoint::useRigidBodyWhenExissts)
        .field("allowGreenCircleHints", &GuidePoint::allowGreenCircleHints)
        .field("allowAutocomplete", &GuidePoint::allowAutocomplete)
        .field("hideGuidePointSprite", &GuidePoint::hideGuidePointSprite)
        .field("movementEnabled", &GuidePoint::movementEnabled)
        .field("makeKinematicWhenTouchLifted", &GuidePoint::makeKinematicWhenTouchLifted)
        .field("allowAutocompleteWhenTouchDown", &GuidePoint::allowAutocompleteWhenTouchDown)
        .field("requireTouchDownToAutocomplete", &GuidePoint::requireTouchDownToAutocomplete)
        .field("autocompletionThreshold", &GuidePoint::autocompletionThreshold)
        .field("screenMargin", &GuidePoint::screenMargin)
        .field("allowVibratingGuidePointImpact", &GuidePoint::allowVibratingGuidePointImpact)
        .field("allowPlayingPlacementSound", &GuidePoint::allowPlayingPlacementSound)
        .operation("autocompleteAfterShortDelay", &GuidePoint::autocompleteAfterShortDelay)
        .operation("cancelTouch", [](GuidePoint& g, const engine::OperationArg&) { g.cancelTouch(); })
        .operation("setTouchPaused",
                   [](GuidePoint& g, const engine::OperationArg& a) {
                       // An argument that is not a boolean counts as false, so it resumes touch
                       // handling.
                       g.setTouchPaused(engine::json_access::isBool(a) && engine::json_access::getBool(a));
                   })
        .operation("setHideGuidePointSprite", &GuidePoint::setHideGuidePointSprite)
        .operation("setShowGuidePointSprite", &GuidePoint::setShowGuidePointSprite);
}

void GuidePoint::awake() {
    // A control point set in the content is kept; otherwise one is made at the guide point's own
    // position.
    if (controlPoint) return;
    engine::GameObject* point = engine::GameObject::create("Control Point", &transform());
    point->transform().setPositionAndRotation(transform().position(), engine::Quaternion::identity());
    controlPoint = &point->transform();
}

void GuidePoint::initialize() {
    // Must run before the sprite is created: createGuidePointSprite() looks for its host through
    // level, which is set here.
    initialieReferences();
    initializing_ = startTask(doInitialize());
    if (auto* behavior =
            TransformUtils::find<GuidePointProgressProviderBehavior>(&transform(), kProgressBehaviorDepth)) {
        progressBehaviorBehavior = behavior;
        behavior->guidePoint = this;
    }
    createGuidePointSprite();
}

engine::Task GuidePoint::doInitialize() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    initialized = true;
}

void GuidePoint::initialieReferences() {
    level = TransformExtensionsPR::findLevelParent(&transform());
    // This runs again on every enable, so a plane that is already set, by content or by
    // replaceTouchPlane(), is kept and only an empty one is searched for.
    if (!touchPlane) touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    if (auto* line = dynamic_cast<TouchLine*>(touchPlane.get())) line->controlPoint = controlPoint;
    if (useRigidBodyWhenExissts)
        if (engine::Transform* point = controlPoint.get())
            controlPointRb = point->gameObject().getComponent<engine::Rigidbody>();
}

GuidePointSprite* GuidePoint::createGuidePointSprite() {
    if (hideGuidePointSprite) return nullptr;
    GuidePointSpriteHost* hud = findSpriteHost(level.get());
    if (!hud) return nullptr;
    GuidePointSprite* sprite = hud->createGuidePointSprite(this);
    guidePointSprite = sprite;
    return sprite;
}

void GuidePoint::onEnable() {
    // Comes before subscribing, which does nothing while touchPlane is empty.
    initialieReferences();
    subscribe();
}

void GuidePoint::onDisable() {
    unsubscribe();
    // After unsubscribing no release can arrive through the plane, so a held touch is dropped
    // here; otherwise the point would still count as held when enabled again.
    isTouchDown = false;
    if (gameObject().activeInHierarchy()) return;
    // Only a deactivated object loses its sprite; a disabled component keeps it.
    if (GuidePointSpriteHost* hud = findSpriteHost(level.get())) hud->destroyGuidePointSprite(this);
}

void GuidePoint::subscribe() {
    if (TouchPlane* plane = touchPlane.get())
        plane->connectHandlers(this, toggleConnection_, movementConnection_);
}

void GuidePoint::unsubscribe() {
    toggleConnection_.disconnect();
    movementConnection_.disconnect();
}

void GuidePoint::replaceTouchPlane(TouchPlane* newTouchPlane) {
    // The old connections go first, so the point does not keep hearing the plane it leaves.
    unsubscribe();
    touchPlane = newTouchPlane;
    if (auto* line = dynamic_cast<TouchLine*>(newTouchPlane)) line->controlPoint = controlPoint;
    // A disabled point stays unsubscribed here and connects to the new plane in onEnable().
    if (isActiveAndEnabled()) subscribe();
}

void GuidePoint::handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) {
    // Reads isTouchDown before it is overwritten below, so a release stamps the moment the hold
    // ended.
    if (isTouchDown && !isEvaluatingTouch) lastTouchTimestamp = engine::Time::unscaledTime();
    didMoveSinceTouchDown = false;
    // Only presses are refused after completion; a release still goes through, so a finger held
    // during completion can let go.
    if (touchDown && autocompleted) return;
    worldTouchPosition = worldPosition;
    isTouchDown = touchDown;
    // Until doEvaluateTouch() clears it two ends of frame later, canAutocomplete() refuses, unless
    // a progress behaviour decides instead.
    isEvaluatingTouch = true;
    startTask(doEvaluateTouch(worldPosition, touchDown));
}

engine::Task GuidePoint::doEvaluateTouch(engine::Vector3 worldPosition, bool touchDown) {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    evaluateTouch(worldPosition, touchDown);
    isEvaluatingTouch = false;
}

void GuidePoint::evaluateTouch(engine::Vector3, bool touchDown) {
    if (isTouchDown) lastTouchTimestamp = engine::Time::unscaledTime();
    engine::Rigidbody* body = controlPointRb.get();
    // touchDown is the event from two ends of frame ago and isTouchDown the state now: a press
    // released in between does not leave the body kinematic.
    if (body && makeKinematicWhenTouchLifted) body->setIsKinematic(touchDown && isTouchDown);
}

bool GuidePoint::sharesTouchOnPlane() const {
    const TouchPlane* plane = touchPlane.get();
    if (!plane) return false;
    // Disabled points are skipped, and so is this one; without a plane nothing can be shared.
    for (const GuidePoint* other : engine::findObjectsOfType<GuidePoint>())
        if (other != this && other->isTouchDown && other->touchPlane.get() == plane &&
            other->isActiveAndEnabled())
            return true;
    return false;
}

void GuidePoint::cancelTouch() {
    TouchPlane* plane = touchPlane.get();
    // The plane's cancel releases every guide point on it, so while another one there holds the finger
    // (the one an arbitration keeps) only this one lets go.
    if (plane && !sharesTouchOnPlane())
        plane->cancelTouch();
    else if (isTouchDown)
        handleTouchToggled(worldTouchPosition, false);
    // Applies to both branches, so the point is released on return even when there was no plane to
    // cancel.
    isTouchDown = false;
}

void GuidePoint::handleTouchMoved(engine::Vector3, engine::Vector3 touchDelta) {
    // Checked before didMoveSinceTouchDown is set, so a blocked drag does not count as a move.
    if (!isTouchDown || autocompleted || isTouchPaused || !movementEnabled) return;
    engine::Transform* point = controlPoint.get();
    if (!point) return;
    didMoveSinceTouchDown = true;
    engine::Vector3 p = point->position() + touchDelta;
    p = snapToBounds(p, touchDelta);
    // With a rigid body the move goes through the body; the transform is set directly only when
    // there is none.
    if (engine::Rigidbody* body = controlPointRb.get())
        body->movePosition(p);
    else
        point->setPosition(p);
}

engine::Vector3 GuidePoint::snapToBounds(engine::Vector3& p, engine::Vector3& touchDelta) {
    TouchPlane* plane = touchPlane.get();
    // Without any camera the screen margin is not applied and only the bounds step at the end
    // runs.
    if (engine::Camera* camera = plane ? plane->mainCamera() : engine::Camera::main()) {
        const float m = screenMargin;
        const engine::Vector3 v = camera->worldToViewportPoint(p);
        const engine::Vector3 u = camera->worldToViewportPoint(p - touchDelta);
        // v is the new viewport position and u the one before the move. With a margin of 0.1,
        // going from 0.08 to 0.05 heads outwards and is taken back, while 0.02 to 0.05 heads
        // inwards and is allowed, so a point beyond the margin can still be dragged back.
        if ((v.x < m && !(u.x < v.x)) || (v.x > 1 - m && !(u.x > v.x))) {
            p.x -= touchDelta.x;
            p.z -= touchDelta.z;
        }
        // Sideways and vertical moves are tested apart, so a point stopped at the left edge can
        // still slide up or down.
        if ((v.y < m && !(u.y < v.y)) || (v.y > 1 - m && !(u.y > v.y))) p.y -= touchDelta.y;
    }
    return snapToBounds(p);
}

void GuidePoint::fixedUpdate() {
    // Clears the speed at every physics step, so that none builds up and carries the control point
    // away from where it was dragged.
    if (engine::Rigidbody* body = controlPointRb.get()) body->setVelocity(engine::Vector3::zero());
}

float GuidePoint::getProgress() {
    GuidePointProgressProviderBehavior* behavior = progressBehaviorBehavior.get();
    return behavior ? behavior->getProgress() : 1;
}

float GuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    GuidePointProgressProviderBehavior* behavior = progressBehaviorBehavior.get();
    return behavior ? behavior->getGuidePointSpriteScaleForProgress(progress) : 1;
}

bool GuidePoint::canAutocomplete() {
    // With a behaviour its answer is final and the checks below are skipped; they serve guide
    // points without one.
    if (GuidePointProgressProviderBehavior* behavior = progressBehaviorBehavior.get())
        return behavior->canAutocomplete();
    if (isTouchDown && !allowAutocompleteWhenTouchDown) return false;
    if (autocompleted || isEvaluatingTouch || !allowAutocomplete) return false;
    return !requireTouchDownToAutocomplete || didTouchRecently();
}

bool GuidePoint::autocomplete(float duration) {
    // Without a behaviour there is no glide, but the feedback and the completed state still
    // follow.
    if (GuidePointProgressProviderBehavior* behavior = progressBehaviorBehavior.get())
        behavior->autocomplete(duration);
    triggerVibrationFeedbackForAutocompletion(canPlayPlacementSound());
    // From here on handleTouchMoved() ignores the finger, so a drag cannot pull against the glide.
    autocompleted = true;
    return false;
}

bool GuidePoint::autocompleteBasedOnProgress(float duration) {
    return allowColoringGreenBasedOnProgress() && autocomplete(duration);
}

void GuidePoint::triggerVibrationFeedbackForAutocompletion(bool allowSound) {
    // Silences the placement sound too, not only the vibration.
    if (!allowVibratingGuidePointImpact) return;
    // autocomplete() calls this before it sets autocompleted; an exception let through would leave
    // the point glided but not marked as completed.
    try {
        VibrationManager::vibrateGuidePointImpact();
        if (allowSound)
            if (AudioManager* audio = AudioManager::Instance()) audio->playPlacement();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Unexpected error while triggering vibration feedback: ") + e.what(),
                           this);
    }
}

float GuidePoint::getTouchDistanceToControlPoint() {
    engine::Camera* camera = engine::Camera::main();
    const engine::Transform* point = controlPoint.get();
    const TouchPlane* plane = touchPlane.get();
    const Vimbel::InputManager* hub = plane ? plane->inputManager.get() : nullptr;
    // The plane's input manager is preferred; the level's own serves a point without a plane or a
    // plane without a manager.
    if (!hub)
        if (Level* own = level.get()) hub = own->inputManager.get();
    // Infinity fails any "closer than" test, so a missing part reads as a finger far away.
    if (!camera || !point || !hub) return std::numeric_limits<float>::infinity();
    const engine::Vector3 s = camera->worldToScreenPoint(point->position());
    // Measured on the screen, so depth plays no part.
    return engine::Vector2::distance({s.x, s.y}, hub->endTouch);
}

float GuidePoint::getTouchDistanceToControlPointRespectIgnoredAxis() {
    const TouchPlane* plane = touchPlane.get();
    const engine::Transform* point = controlPoint.get();
    if (!plane || !point) return std::numeric_limits<float>::infinity();
    engine::Vector3 d = point->position() - plane->lastRawTouchPosition;
    // World distance on the remaining axes: an offset of (3, 4, 12) with z ignored gives 5.
    if (plane->ignoreAxisX) d.x = 0;
    if (plane->ignoreAxisY) d.y = 0;
    if (plane->ignoreAxisZ) d.z = 0;
    return d.magnitude();
}

bool GuidePoint::didTouchRecently() const {
    // Both times are unscaled, so slowing or pausing the game does not stretch the window.
    return engine::Time::unscaledTime() - lastTouchTimestamp < kRecentTouchSeconds;
}

PP_TYPE_IMPL(GuidePoint)
