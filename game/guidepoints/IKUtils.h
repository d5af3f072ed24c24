// Connects the three vocabularies of a character's body parts: the full-body IK's effectors and limb
// chains, the humanoid bone identifiers and the game's Limb. The lookups are fixed tables; values outside
// them map to each table's fallback. The weight tweens are targeted at the IK component, so killing that
// component's tweens (engine::Tweens::kill) stops them. It also finds a character's head or neck and turns
// a guide point so that its up axis lies across the view.
#pragma once

#include "engine/animation/avatar.h"
#include "engine/ik/full_body_ik.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/util/Limb.h"

namespace engine {
class Animator;
}
class GuidePoint;

class IKUtils {
  public:
    // Names below this depth of the animator's object are not searched for a head or neck.
    static constexpr int kBoneSearchDepth = 15;

    // The hand and foot effectors.
    static bool isLimb(engine::FullBodyBipedEffector effector);
    static engine::FullBodyBipedEffector getBestEffectorForLimb(Limb limb);
    static Limb convertTypeToLimb(engine::FullBodyBipedEffector effector);
    // The chain of a hand or foot; every other effector gives the left arm.
    static engine::FullBodyBipedChain convertTypeToLimbChain(engine::FullBodyBipedEffector effector);
    static engine::HumanBodyBones getHumanBoneForEffector(engine::FullBodyBipedEffector effector);
    // From the IK component's bone references; none for a missing component or reference.
    static engine::Transform* getBoneReferenceForEffector(const engine::FullBodyIK* ik,
                                                          engine::FullBodyBipedEffector effector);
    static engine::Transform* getReferenceForBone(engine::HumanBodyBones bone, const engine::FullBodyIK* ik);

    // The solver's overall position weight, and one effector's position or rotation weight, from their
    // current value to endValue over `duration` seconds of scaled time, with the library's default ease.
    static engine::TweenHandle DOPositionWeight(engine::FullBodyIK* target, float endValue, float duration);
    static engine::TweenHandle DOPositionWeight(engine::FullBodyIK* target,
                                                engine::FullBodyBipedEffector effector, float endValue,
                                                float duration);
    static engine::TweenHandle DORotationWeight(engine::FullBodyIK* target,
                                                engine::FullBodyBipedEffector effector, float endValue,
                                                float duration);

    // The humanoid head (neck) bone; on other rigs the first transform below the animator, in pre-order,
    // whose lowered name contains "head" ("neck"). None when there is none.
    static engine::Transform* getHead(const engine::Animator* animator);
    static engine::Transform* getNeck(const engine::Animator* animator);

    // Turns the guide point 90 degrees about its own x axis when that brings its up axis nearer to lying
    // across the view (the view of the nearest camera definition on or above it, else the main camera's);
    // on a tie the turn stays. Without any camera it is left as it is.
    static void orientGuidePointToCamera(GuidePoint* guidePoint);
};
