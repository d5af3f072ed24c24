// Behaviours that level content attaches to IK-driven characters and their guide points: freeing the limbs
// from their bend goals after a delay, switching off every full-body IK solver of a level, sliding one
// effector to a place, fading FABRIK chains, turning a guide point without moving its control point and
// drifting a control point at a constant velocity; two more only hold settings. Tweens use the library's
// default ease and are bound to the solver they change, so they end silently when it is destroyed.
//
// A behaviour whose IK component, solver or guide point is missing logs that once, naming itself, and does
// nothing; the level goes on.
#pragma once

#include <vector>

#include "engine/ik/fabrik.h"
#include "engine/ik/full_body_ik.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/util/VectorUtils.h"

class GuidePoint;

// Shared by the behaviours below: one logged line for a missing part.
class IKBehaviour : public engine::Behaviour {
    PP_TYPE(IKBehaviour, engine::Behaviour)
  protected:
    // Logs "<type> on <object> has no <what>" once per behaviour.
    void reportMissing(const char* what);

  private:
    bool reported_ = false;
};

// When enabled: after `delay` seconds clears the bend goal of the left arm, left leg, right arm and right
// leg, in that order.
class ClearBendGoals : public IKBehaviour {
    PP_TYPE(ClearBendGoals, IKBehaviour)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    float delay = 0.5f;

    static void describe(engine::TypeBuilder<ClearBendGoals>& t);
    // Sets the chain's bend goal to none.
    virtual void clearBendGoal(engine::FullBodyBipedChain limb);

  protected:
    void onEnable() override;

  private:
    engine::Task clearAfterDelay(float seconds);
};

// When enabled: disables every full-body IK component at most 15 levels below the object of the nearest
// level above this behaviour, inactive objects included. Outside any level it does nothing.
class DisableAllChildrenIK : public engine::Behaviour {
    PP_TYPE(DisableAllChildrenIK, engine::Behaviour)
  public:
    static constexpr int kSearchDepth = 15;

  protected:
    void onEnable() override;
};

// When enabled: tweens the effector's world position to this behaviour's world position over `duration`
// (a duration of 0 lands on the next tween update).
class MoveEffectorTo : public IKBehaviour {
    PP_TYPE(MoveEffectorTo, IKBehaviour)
  public:
    engine::Handle<engine::FullBodyIK> ik;
    engine::FullBodyBipedEffector effectorType = engine::FullBodyBipedEffector::Body;
    float duration = 0;

    static void describe(engine::TypeBuilder<MoveEffectorTo>& t);

  protected:
    void onEnable() override;
};

// When enabled: tweens the position weight of `fabrik`, then of each of `additionalFabriks`, from its
// current value to `mappingWeight` over `duration`.
class SetFABRIKMappingWeight : public IKBehaviour {
    PP_TYPE(SetFABRIKMappingWeight, IKBehaviour)
  public:
    engine::Handle<engine::FABRIK> fabrik;
    float mappingWeight = 1;
    float duration = 1;
    std::vector<engine::Handle<engine::FABRIK>> additionalFabriks;

    static void describe(engine::TypeBuilder<SetFABRIKMappingWeight>& t);
    void setFabrik(engine::FABRIK* f);

  protected:
    void onEnable() override;
};

// At start: gives the guide point's object this behaviour's world rotation and leaves its control point
// where it was in world space.
class ChangeGuidePointRotation : public IKBehaviour {
    PP_TYPE(ChangeGuidePointRotation, IKBehaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;

    static void describe(engine::TypeBuilder<ChangeGuidePointRotation>& t);

  protected:
    void start() override;
};

// Each frame: moves the guide point's control point by `moveDelta` (units per second of scaled time) in
// world space, except while the guide point is touched when `avoidMovingIfTouchDown` is set.
class MoveGuideControlPointConstantly : public IKBehaviour {
    PP_TYPE(MoveGuideControlPointConstantly, IKBehaviour)
  public:
    engine::Handle<GuidePoint> guidePoint;
    engine::Vector3 moveDelta;
    bool avoidMovingIfTouchDown = true;

    static void describe(engine::TypeBuilder<MoveGuideControlPointConstantly>& t);

  protected:
    void update() override;
};

// Settings of a limb-stretch limit; nothing acts on them, and the ratio is always 1.
class LimitLimbStretching : public engine::Behaviour {
    PP_TYPE(LimitLimbStretching, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Transform>> chain;
    float distanceToleranceRatio = 1.5f;
    float maxDistanceRatio = 2.5f;

    static void describe(engine::TypeBuilder<LimitLimbStretching>& t);
    float getRatio() const { return 1; }
};

// Settings only: the guide points whose body IK keeps its position along `axis`.
class MaintainPositionForBodyIK : public engine::Behaviour {
    PP_TYPE(MaintainPositionForBodyIK, engine::Behaviour)
  public:
    std::vector<engine::Handle<GuidePoint>> guidePoints;
    Axis axis = Axis::X;

    static void describe(engine::TypeBuilder<MaintainPositionForBodyIK>& t);
};
