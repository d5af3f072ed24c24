// The guide point of a dragged physics object: a touch grabs the object at the nearest point of its grab
// zones, and from the next physics step a stiff spring joint from the control point (a kinematic body)
// holds it there, so the object follows the control point. A move that takes the control point, or one of
// the object's marker points, into an obstacle is undone and the joint made again at the grab point one
// physics step later. The object's mass is scaled by massScaleWhenMoved while it is held.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/guidepoints/ContentFaultLog.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/ravad/PhysicsMovableObject.h"

class PhysicsMoveGuidePoint : public GuidePoint {
    PP_TYPE(PhysicsMoveGuidePoint, GuidePoint)
  public:
    static constexpr float kJointSpring = 1000;
    static constexpr float kJointDamper = 100;
    static constexpr float kContactSlack = 0.1f;
    static constexpr float kPenetrationTolerance = 0.025f;
    static constexpr float kMoveStep = 0.2f;

    engine::Handle<PhysicsMovableObject> target;
    std::vector<engine::Handle<engine::Collider>> unpenetrableColliders;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::ConfigurableJoint> joint;
    bool shouldCreateJoint = false;
    float massScaleWhenMoved = 1;
    bool massScaleApplied = false;

    static void describe(engine::TypeBuilder<PhysicsMoveGuidePoint>& t);

    void initialize() override;
    void handleTouchToggled(engine::Vector3 worldPosition, bool touchDown) override;
    void handleTouchMoved(engine::Vector3 worldPosition, engine::Vector3 touchDelta) override;

    // Asks for a joint at `worldPosition`, made at the next physics step unless cancelled before.
    void createJoint(engine::Vector3 worldPosition);
    // Cancels a pending joint; an existing one is removed, the control point left at its grab point.
    void destroyJoint();
    void moveTouch(engine::Vector3 touchDelta, bool recreateJoint);
    // The control point or a marker of the target lies in an obstacle (only while a joint holds it).
    bool evaluateOverlapControlPoint();
    // The target's collider sinks more than kPenetrationTolerance into an obstacle: the move is undone.
    bool evaluateOverlap(engine::Vector3 touchDelta);
    void setMassScaleApplied(bool applied);
    // A touching object gets a little slack in its joint.
    void handleCollisionStateChange(bool colliding);
    // The mass factor in use: massScaleWhenMoved, or 1 when that is not a positive number.
    float massScale();

    engine::Task doCreateJoint(engine::Vector3 worldPosition);
    // The move in steps of at most kMoveStep, one a physics step, stopping at the first that sinks in.
    engine::Task doMove(engine::Vector3 touchDelta);
    engine::Task doEvaluateCollision(engine::Vector3 touchDelta);

  protected:
    void fixedUpdate() override;

  private:
    ContentFaultLog faults_;
};
