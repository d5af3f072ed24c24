/*
 * Drags a rigid body by a joint hung on the control point. A touch down places the control point,
 * asks for the joint and scales the mass; moves shift the control point and test it against the
 * obstacles; a release takes the joint and the scaling away. The joint is made in a task one
 * physics step after the request, so shouldCreateJoint carries a cancellation to that task, and
 * the overlap tests report nothing while joint is empty. Undoing a move goes through moveTouch()
 * with recreateJoint set, which drops the joint and asks for a new one.
 */
#include "game/ravad/PhysicsMoveGuidePoint.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace {

// Compared with a squared length, so it allows a gap of 1e-5.
constexpr float kOnCollider = 1e-10f;

// A point within a collider is its own closest point, so a gap of nearly zero means inside or on
// the surface.
bool inside(const engine::Collider& collider, engine::Vector3 point) {
    return (collider.closestPoint(point) - point).sqrMagnitude() < kOnCollider;
}

engine::SoftJointLimit limitOf(float distance) {
    engine::SoftJointLimit limit;
    limit.limit = distance;
    limit.bounciness = 0;
    limit.contactDistance = 0;
    return limit;
}

}  // namespace

void PhysicsMoveGuidePoint::describe(engine::TypeBuilder<PhysicsMoveGuidePoint>& t) {
    t.field("target", &PhysicsMoveGuidePoint::target)
        .field("unpenetrableColliders", &PhysicsMoveGuidePoint::unpenetrableColliders)
        .field("massScaleWhenMoved", &PhysicsMoveGuidePoint::massScaleWhenMoved);
}

void PhysicsMoveGuidePoint::initialize() {
    GuidePoint::initialize();
    engine::Transform* point = controlPoint.get();
    if (!point) return;
    engine::Rigidbody* body = point->gameObject().getComponent<engine::Rigidbody>();
    if (!body) body = point->gameObject().addComponent<engine::Rigidbody>();
    // Kinematic and free of gravity, the control point goes only where it is placed; the joint's
    // pull acts on the object and not on it.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    rb = body;
    controlPointRb = body;
}

void PhysicsMoveGuidePoint::handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) {
    GuidePoint::handleTouchToggled(worldPosition, touchDown);
    if (touchDown) {
        PhysicsMovableObject* object = target.get();
        const engine::Vector3 p = object ? object->getClosestPoint(worldPosition) : worldPosition;
        // The control point sits on the grab point before the joint is requested, so the spring
        // has no gap to close unless one of them moves before the next physics step.
        if (engine::Transform* point = controlPoint.get()) point->setPosition(p);
        createJoint(p);
    } else {
        destroyJoint();
    }
    setMassScaleApplied(touchDown);
}

float PhysicsMoveGuidePoint::massScale() {
    if (std::isfinite(massScaleWhenMoved) && massScaleWhenMoved > 0) return massScaleWhenMoved;
    faults_.warnOnce(*this, "PhysicsMoveGuidePoint massScaleWhenMoved is not positive; the mass is kept");
    return 1;
}

// The flag keeps a repeated call from scaling twice. Release divides by the factor read at that
// moment, so massScaleWhenMoved has to stay unchanged during a hold: mass 2 with factor 3 becomes
// 6, then 2 again.
void PhysicsMoveGuidePoint::setMassScaleApplied(bool applied) {
    if (applied == massScaleApplied) return;
    massScaleApplied = applied;
    PhysicsMovableObject* object = target.get();
    engine::Rigidbody* body = object ? object->rb.get() : nullptr;
    if (!body) return;
    const float scale = massScale();
    body->setMass(applied ? body->mass() * scale : body->mass() / scale);
}

void PhysicsMoveGuidePoint::createJoint(engine::Vector3 worldPosition) {
    shouldCreateJoint = true;
    startTask(doCreateJoint(worldPosition));
}

engine::Task PhysicsMoveGuidePoint::doCreateJoint(engine::Vector3 worldPosition) {
    co_await engine::nextFixedStep();
    // During the wait a release may have cleared the request, or another pending request may have
    // made the joint already.
    if (joint.get() || !shouldCreateJoint) co_return;
    PhysicsMovableObject* object = target.get();
    engine::Rigidbody* body = object ? object->rb.get() : nullptr;
    engine::Transform* point = controlPoint.get();
    if (!body || !point) co_return;
    auto* j = point->gameObject().addComponent<engine::ConfigurableJoint>();
    j->setAutoConfigureConnectedAnchor(false);
    j->setConnectedBody(body);
    j->setXMotion(engine::ConfigurableJointMotion::Limited);
    j->setYMotion(engine::ConfigurableJointMotion::Limited);
    j->setZMotion(engine::ConfigurableJointMotion::Limited);
    // A limit of 0 on all three axes makes any offset count as beyond the limit, where the spring
    // and damper set below pull the object back.
    j->setLinearLimit(limitOf(0));
    engine::SoftJointLimitSpring spring;
    spring.spring = kJointSpring;
    spring.damper = kJointDamper;
    j->setLinearLimitSpring(spring);
    // Stored in the body's local space, the anchor stays on the same spot of the object as it
    // moves and turns.
    j->setConnectedAnchor(body->transform().inverseTransformPoint(worldPosition));
    joint = j;
}

void PhysicsMoveGuidePoint::destroyJoint() {
    shouldCreateJoint = false;
    engine::ConfigurableJoint* j = joint.get();
    if (!j) return;
    // The joint has to be read before it is destroyed. The control point jumps to where the
    // grabbed spot is now, and moveTouch() passes that position on to createJoint().
    if (engine::Rigidbody* body = j->connectedBody().get())
        if (engine::Transform* point = controlPoint.get())
            point->setPosition(body->transform().transformPoint(j->connectedAnchor()));
    engine::destroyImmediate(j);
    joint = nullptr;
}

void PhysicsMoveGuidePoint::handleTouchMoved(engine::Vector3, engine::Vector3 touchDelta) {
    moveTouch(touchDelta, false);
    if (evaluateOverlapControlPoint()) moveTouch(touchDelta * -1.f, true);
}

void PhysicsMoveGuidePoint::moveTouch(engine::Vector3 touchDelta, bool recreateJoint) {
    engine::Transform* point = controlPoint.get();
    if (!point) return;
    // Runs ahead of the guards below, so the joint is renewed even when the movement itself is
    // refused. The delta is then added to the position where destroyJoint() left the control
    // point.
    if (joint.get() && recreateJoint) {
        destroyJoint();
        createJoint(point->position());
    }
    // As the base move, but the control point is placed at once (its body follows at the next physics
    // step), so that the overlap tests of this same event see the moved point.
    if (!isTouchDown || autocompleted || isTouchPaused || !movementEnabled) return;
    didMoveSinceTouchDown = true;
    engine::Vector3 delta = touchDelta;
    engine::Vector3 moved = point->position() + delta;
    const engine::Vector3 p = snapToBounds(moved, delta);
    point->setPosition(p);
    if (engine::Rigidbody* body = controlPointRb.get()) body->movePosition(p);
}

bool PhysicsMoveGuidePoint::evaluateOverlapControlPoint() {
    if (!joint.get() || unpenetrableColliders.empty()) return false;
    const engine::Transform* point = controlPoint.get();
    if (!point) return false;
    const engine::Vector3 p = point->position();
    PhysicsMovableObject* object = target.get();
    for (const engine::Handle<engine::Collider>& c : unpenetrableColliders) {
        const engine::Collider* collider = c.get();
        if (!collider) continue;
        if (inside(*collider, p)) return true;
        if (!object) continue;
        for (const engine::Handle<engine::Transform>& marker : object->nonPenetrablePoints)
            if (const engine::Transform* m = marker.get(); m && inside(*collider, m->position())) return true;
    }
    return false;
}

bool PhysicsMoveGuidePoint::evaluateOverlap(engine::Vector3 touchDelta) {
    if (!joint.get() || unpenetrableColliders.empty()) return false;
    PhysicsMovableObject* object = target.get();
    engine::Collider* own = object ? object->getCollider() : nullptr;
    if (!own) return false;
    const engine::Transform& ownPose = own->transform();
    for (const engine::Handle<engine::Collider>& c : unpenetrableColliders) {
        const engine::Collider* obstacle = c.get();
        if (!obstacle) continue;
        engine::Vector3 direction;
        float distance = 0;
        const engine::Transform& pose = obstacle->transform();
        // Contact is judged by depth: sinking in by 0.02 is tolerated, while 0.03 has the given
        // delta reversed.
        if (engine::Physics::computePenetration(*own, ownPose.position(), ownPose.rotation(), *obstacle,
                                                pose.position(), pose.rotation(), direction, distance) &&
            distance > kPenetrationTolerance) {
            moveTouch(touchDelta * -1.f, true);
            return true;
        }
        engine::Log::info("Colliders are not overlapping.", this);
    }
    return false;
}

engine::Task PhysicsMoveGuidePoint::doMove(engine::Vector3 touchDelta) {
    // Decided once for the whole move: when the grabbed spot is more than kMoveStep away from the
    // control point, a step that finds a joint renews it from the spot's current place.
    bool recreate = false;
    if (engine::ConfigurableJoint* j = joint.get()) {
        engine::Rigidbody* body = j->connectedBody().get();
        const engine::Transform* point = controlPoint.get();
        if (body && point)
            recreate =
                (body->transform().transformPoint(j->connectedAnchor()) - point->position()).magnitude() >
                kMoveStep;
    }
    float remaining = touchDelta.magnitude();
    const engine::Vector3 direction = remaining > 1e-5f ? touchDelta / remaining : engine::Vector3::zero();
    while (remaining > 0 && !engine::mathf::approximately(remaining, 0)) {
        // A delta of 0.5 goes out as 0.2, 0.2 and 0.1; an overlap ends the task with only the
        // latest step reversed.
        const float step = std::min(kMoveStep, remaining);
        remaining -= step;
        moveTouch(direction * step, recreate);
        if (evaluateOverlap(direction * step)) co_return;
        co_await engine::nextFixedStep();
    }
}

engine::Task PhysicsMoveGuidePoint::doEvaluateCollision(engine::Vector3 touchDelta) {
    co_await engine::nextFixedStep();
    evaluateOverlap(touchDelta);
}

void PhysicsMoveGuidePoint::handleCollisionStateChange(bool colliding) {
    // While the object touches something, the spring leaves it alone within 0.1 of the control
    // point; without a joint the change is dropped.
    if (engine::ConfigurableJoint* j = joint.get()) j->setLinearLimit(limitOf(colliding ? kContactSlack : 0));
}

void PhysicsMoveGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    // This is the control point's body, set in initialize(), not the target's.
    if (engine::Rigidbody* body = rb.get()) body->setAngularVelocity(engine::Vector3::zero());
}

PP_TYPE_IMPL(PhysicsMoveGuidePoint)
