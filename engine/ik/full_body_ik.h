// Full-body biped IK: nine effectors (body, shoulders, thighs, hands, feet) pull a humanoid rig, four
// limb chains (arms, legs) reach for the hand and foot effectors.
//
// Each solve, in order:
//  1. Body: the pelvis moves so that limbs whose hand or foot target is out of reach get closer, by each
//     chain's `pull` (0..1) times the effector's position weight; shoulder and thigh effectors move it
//     towards their own targets. Several of them average out, so a pinned foot holds the body back against
//     a pulling hand. The body effector then blends the pelvis onto its own target by its weight, and its
//     rotation weight turns the pelvis.
//  2. Reach: a limb whose target is still out of reach moves its first bone (upper arm, thigh) towards it
//     by `reach` (0..1) of the missing distance.
//  3. Shoulder effectors bend the last spine bone towards their targets; head effectors
//     (HeadEffector) bend the spine towards theirs.
//  4. Limbs: each arm and leg solves as a two-bone chain, exactly onto a reachable target and straight
//     towards an unreachable one, bending in the plane of its current pose or, with a bend goal, towards
//     the goal by bendGoalWeight. The hand or foot then keeps its pre-solve world rotation by the limb
//     mapping's maintainRotationWeight and turns to the effector's rotation by its rotation weight.
//
// Every effector weight is scaled by the solver's ikPositionWeight (0 = the animated pose, 1 = the solved
// one); effector targets count from the bones' current place, so a weight of 0.5 moves a bone half-way.
// Effectors read their position and rotation from `target` when it is set. Solving from the same pose gives
// the same result every frame; non-finite targets are ignored and no NaN comes out.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/avatar.h"
#include "engine/ik/ik_component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class Animator;

enum class FullBodyBipedEffector {
    Body,
    LeftShoulder,
    RightShoulder,
    LeftThigh,
    RightThigh,
    LeftHand,
    RightHand,
    LeftFoot,
    RightFoot
};

enum class FullBodyBipedChain { LeftArm, RightArm, LeftLeg, RightLeg };

// The bones of the rig.
struct BipedReferences {
    Handle<Transform> root, pelvis;
    Handle<Transform> leftThigh, leftCalf, leftFoot;
    Handle<Transform> rightThigh, rightCalf, rightFoot;
    Handle<Transform> leftUpperArm, leftForearm, leftHand;
    Handle<Transform> rightUpperArm, rightForearm, rightHand;
    Handle<Transform> head;
    std::vector<Handle<Transform>> spine, eyes;

    // Root, pelvis and every limb bone set; spine, head and eyes are optional.
    bool isFilled() const;
    // From a humanoid animator: its own object as the root, the avatar's bones for the rest (spine from
    // Spine, Chest and UpperChest, eyes from the eye bones).
    static BipedReferences fromAnimator(const Animator& animator);

    static void describe(StructBuilder<BipedReferences>& b);
};

struct IKEffector {
    // The bone it drives, taken from the references.
    Handle<Transform> bone;
    // When set, position and rotation are read from it each solve.
    Handle<Transform> target;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0;
    float rotationWeight = 0;

    // Target position and rotation become the bone's current ones, and the weights the given ones.
    void pinToBone(float positionWeight, float rotationWeight);

    static void describe(StructBuilder<IKEffector>& b);
};

struct FBIKChain {
    float pull = 1;
    float reach = 0.05f;
    Handle<Transform> bendGoal;
    float bendGoalWeight = 1;

    static void describe(StructBuilder<FBIKChain>& b);
};

struct IKMappingLimb {
    // How much of the solved limb is kept (1 = all of it).
    float weight = 1;
    // How much the hand or foot keeps its world rotation from before the solve.
    float maintainRotationWeight = 0;

    static void describe(StructBuilder<IKMappingLimb>& b);
};

class FullBodyIKSolver {
  public:
    FullBodyIKSolver();

    float getIKPositionWeight() const { return ikPositionWeight_; }
    // Clamped to 0..1.
    void setIKPositionWeight(float weight);
    // Passes of the body step.
    int iterations = 4;

    IKEffector& getEffector(FullBodyBipedEffector effector);
    const IKEffector& getEffector(FullBodyBipedEffector effector) const;
    FBIKChain& getChain(FullBodyBipedChain chain);
    // The limb chain that ends in a hand or foot effector (others: the left arm).
    FBIKChain& getChain(FullBodyBipedEffector effector);
    IKMappingLimb& getLimbMapping(FullBodyBipedChain chain);
    // The limb mapping of a hand or foot effector; nullptr for the body, shoulders and thighs.
    IKMappingLimb* getLimbMapping(FullBodyBipedEffector effector);

    IKEffector& bodyEffector() { return getEffector(FullBodyBipedEffector::Body); }
    IKEffector& leftHandEffector() { return getEffector(FullBodyBipedEffector::LeftHand); }
    IKEffector& rightHandEffector() { return getEffector(FullBodyBipedEffector::RightHand); }
    IKEffector& leftFootEffector() { return getEffector(FullBodyBipedEffector::LeftFoot); }
    IKEffector& rightFootEffector() { return getEffector(FullBodyBipedEffector::RightFoot); }

    std::vector<IKEffector> effectors;        // 9, in FullBodyBipedEffector order
    std::vector<FBIKChain> chains;            // 4, in FullBodyBipedChain order
    std::vector<IKMappingLimb> limbMappings;  // 4, in FullBodyBipedChain order

    // Restores the list sizes after content was read.
    void normalize();
    static void describe(StructBuilder<FullBodyIKSolver>& b);

  private:
    float ikPositionWeight_ = 1;
};

class FullBodyIK : public IKComponent {
    PP_TYPE(FullBodyIK, IKComponent)
  public:
    static void describe(TypeBuilder<FullBodyIK>& t);
    FullBodyIK() = default;

    BipedReferences references;
    FullBodyIKSolver solver;

    // Sets the references and hands the effectors their bones.
    void setReferences(const BipedReferences& refs);
    void solve() override;
    void restorePose() override;
    void onFieldsChanged() override;

  private:
    struct Saved {
        Handle<Transform> bone;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    std::vector<Transform*> drivenBones() const;
    void prepare();
    void solveLimb(int chain, float solverWeight, Quaternion endRotationBefore);

    std::vector<Saved> defaults_;
    std::vector<ObjectId> defaultsFor_;
    bool warned_ = false;
};

}  // namespace engine

PP_ENUM(engine::FullBodyBipedEffector, {engine::FullBodyBipedEffector::Body, "Body"},
        {engine::FullBodyBipedEffector::LeftShoulder, "LeftShoulder"},
        {engine::FullBodyBipedEffector::RightShoulder, "RightShoulder"},
        {engine::FullBodyBipedEffector::LeftThigh, "LeftThigh"},
        {engine::FullBodyBipedEffector::RightThigh, "RightThigh"},
        {engine::FullBodyBipedEffector::LeftHand, "LeftHand"},
        {engine::FullBodyBipedEffector::RightHand, "RightHand"},
        {engine::FullBodyBipedEffector::LeftFoot, "LeftFoot"},
        {engine::FullBodyBipedEffector::RightFoot, "RightFoot"})
PP_ENUM(engine::FullBodyBipedChain, {engine::FullBodyBipedChain::LeftArm, "LeftArm"},
        {engine::FullBodyBipedChain::RightArm, "RightArm"}, {engine::FullBodyBipedChain::LeftLeg, "LeftLeg"},
        {engine::FullBodyBipedChain::RightLeg, "RightLeg"})
