/*
 * Carries out small, mostly one-time changes to IK solvers and guide points. Most of the
 * behaviours act once, from onEnable() or start(), and hand anything that takes time to a tween or
 * a task; the drifting control point is the one moved every frame. Those built on IKBehaviour look
 * up their target through a handle when they act and pass a missing one to reportMissing().
 */
#include "game/characters/behaviours/IKBehaviours.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/util/TransformUtils.h"

using engine::FullBodyBipedChain;

void IKBehaviour::reportMissing(const char* what) {
    // The flag is shared by all kinds of missing part and never reset: after a missing guide point
    // has been logged, a control point missing later on the same behaviour stays silent.
    if (reported_) return;
    reported_ = true;
    engine::Log::error(std::string(type().name()) + " on " + gameObject().name() + " has no " + what, this);
}

void ClearBendGoals::describe(engine::TypeBuilder<ClearBendGoals>& t) {
    t.field("ik", &ClearBendGoals::ik).field("delay", &ClearBendGoals::delay);
}

void ClearBendGoals::onEnable() {
    startTask(clearAfterDelay(delay));
}

// The delay is passed by value, so changing the field during the wait affects only the next
// enabling. The solver is looked up after the wait, which lets it be assigned in the meantime.
engine::Task ClearBendGoals::clearAfterDelay(float seconds) {
    co_await engine::waitSeconds(seconds);
    for (FullBodyBipedChain limb : {FullBodyBipedChain::LeftArm, FullBodyBipedChain::LeftLeg,
                                    FullBodyBipedChain::RightArm, FullBodyBipedChain::RightLeg})
        clearBendGoal(limb);
}

// Without a solver all four calls end in reportMissing(), which still logs one line.
void ClearBendGoals::clearBendGoal(FullBodyBipedChain limb) {
    if (engine::FullBodyIK* solver = ik.get())
        solver->solver.getChain(limb).bendGoal = {};
    else
        reportMissing("IK component");
}

void DisableAllChildrenIK::onEnable() {
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level) return;
    std::vector<engine::FullBodyIK*> found;
    TransformUtils::findAll<engine::FullBodyIK>(&level->transform(), found, kSearchDepth, true);
    // Only solvers present at this moment are switched off; one added to the level later stays
    // enabled.
    for (engine::FullBodyIK* solver : found)
        solver->setEnabled(false);
}

void MoveEffectorTo::describe(engine::TypeBuilder<MoveEffectorTo>& t) {
    t.field("ik", &MoveEffectorTo::ik)
        .field("effectorType", &MoveEffectorTo::effectorType)
        .field("duration", &MoveEffectorTo::duration);
}

void MoveEffectorTo::onEnable() {
    engine::FullBodyIK* solver = ik.get();
    if (!solver) {
        reportMissing("IK component");
        return;
    }
    // Copied for the lambdas, so changing the field during the tween doesn't switch it to another
    // effector.
    const engine::FullBodyBipedEffector which = effectorType;
    // The destination is read once, here. If this object moves while the tween runs, the effector
    // still goes to the old place.
    engine::Tweens::to(
        solver, [solver, which] { return solver->solver.getEffector(which).position; },
        [solver, which](engine::Vector3 p) { solver->solver.getEffector(which).position = p; },
        transform().position(), duration);
}

void SetFABRIKMappingWeight::describe(engine::TypeBuilder<SetFABRIKMappingWeight>& t) {
    t.field("fabrik", &SetFABRIKMappingWeight::fabrik)
        .field("mappingWeight", &SetFABRIKMappingWeight::mappingWeight)
        .field("duration", &SetFABRIKMappingWeight::duration)
        .field("additionalFabriks", &SetFABRIKMappingWeight::additionalFabriks);
}

void SetFABRIKMappingWeight::onEnable() {
    setFabrik(fabrik.get());
    // An empty entry is reported and skipped; the chains after it are still faded.
    for (const auto& extra : additionalFabriks)
        setFabrik(extra.get());
}

void SetFABRIKMappingWeight::setFabrik(engine::FABRIK* f) {
    if (!f) {
        reportMissing("FABRIK solver");
        return;
    }
    // Starts from the weight the solver has now: at 0.25 with a mappingWeight of 1 it runs from
    // 0.25 to 1, with no jump.
    engine::Tweens::to(
        f, [f] { return f->solver.getIKPositionWeight(); },
        [f](float w) { f->solver.setIKPositionWeight(w); }, mappingWeight, duration);
}

void ChangeGuidePointRotation::describe(engine::TypeBuilder<ChangeGuidePointRotation>& t) {
    t.field("guidePoint", &ChangeGuidePointRotation::guidePoint);
}

void ChangeGuidePointRotation::start() {
    GuidePoint* point = guidePoint.get();
    // A missing guide point leaves this null as well, so one check covers both cases and the
    // message tells them apart.
    engine::Transform* control = point ? point->controlPoint.get() : nullptr;
    if (!control) {
        reportMissing(point ? "control point" : "guide point");
        return;
    }
    // Must be read before the rotation. A control point parented under the guide point would swing
    // round with it, and the old place would be lost.
    const engine::Vector3 kept = control->position();
    point->transform().setRotation(transform().rotation());
    control->setPosition(kept);
}

void MoveGuideControlPointConstantly::describe(engine::TypeBuilder<MoveGuideControlPointConstantly>& t) {
    t.field("guidePoint", &MoveGuideControlPointConstantly::guidePoint)
        .field("moveDelta", &MoveGuideControlPointConstantly::moveDelta)
        .field("avoidMovingIfTouchDown", &MoveGuideControlPointConstantly::avoidMovingIfTouchDown);
}

void MoveGuideControlPointConstantly::update() {
    GuidePoint* point = guidePoint.get();
    engine::Transform* control = point ? point->controlPoint.get() : nullptr;
    if (!control) {
        // Reached every frame while the part is missing, which is why the report has to be limited
        // to once.
        reportMissing(point ? "control point" : "guide point");
        return;
    }
    // The guide point can't be null here, as the control point was obtained through it.
    if (avoidMovingIfTouchDown && point->isTouchDown) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a moveDelta of 2 on
    // y moves the point up by 1 over half a second, however many frames that takes.
    control->setPosition(control->position() + moveDelta * engine::Time::deltaTime());
}

void LimitLimbStretching::describe(engine::TypeBuilder<LimitLimbStretching>& t) {
    t.field("chain", &LimitLimbStretching::chain)
        .field("distanceToleranceRatio", &LimitLimbStretching::distanceToleranceRatio)
        .field("maxDistanceRatio", &LimitLimbStretching::maxDistanceRatio);
}

void MaintainPositionForBodyIK::describe(engine::TypeBuilder<MaintainPositionForBodyIK>& t) {
    t.field("guidePoints", &MaintainPositionForBodyIK::guidePoints)
        .field("axis", &MaintainPositionForBodyIK::axis);
}

PP_TYPE_IMPL(IKBehaviour)
PP_TYPE_IMPL(ClearBendGoals)
PP_TYPE_IMPL(DisableAllChildrenIK)
PP_TYPE_IMPL(MoveEffectorTo)
PP_TYPE_IMPL(SetFABRIKMappingWeight)
PP_TYPE_IMPL(ChangeGuidePointRotation)
PP_TYPE_IMPL(MoveGuideControlPointConstantly)
PP_TYPE_IMPL(LimitLimbStretching)
PP_TYPE_IMPL(MaintainPositionForBodyIK)
