// The active ragdoll ("puppet"): physical bones (muscles: a rigid body, a collider and a character joint
// each) that follow an animated character (the target) and can be mapped back onto it.
//
// Each fixed step, before the physics world steps, in Active mode every muscle is pulled towards its
// target's pose as read after this frame's animation and IK:
//  - pin: its velocity moves towards the one that reaches the target position in one step, by
//    (pinWeight × the muscle's pinWeight × the state's and behaviours' share) ^ pinPow;
//  - muscle: its angular velocity is driven towards the target rotation by an implicit spring of
//    stiffness muscleSpring × w and damping muscleDamper × the muscle's muscleDamper × w, with
//    w = muscleWeight × the muscle's muscleWeight × the state's and behaviours' share.
// In Kinematic mode the bodies are kinematic and put exactly on the target pose each frame. Disabled mode
// deactivates the ragdoll's object (the character is only animated); leaving it puts the bodies on the
// target pose at rest. Switching to Active starts the bodies at rest.
//
// Each frame in FramePhase::Animation after IK (engine/scene/phase_order.h) the puppet reads the target pose
// and, unless Disabled, maps the physical bones onto the targets: rotations blend towards the muscles' by
// mappingWeight × the muscle's mappingWeight, and so do positions for the hips, for muscles with
// mapPosition and for all with supportTranslationAnimation. With fixTargetTransforms the targets are put
// back to their local pose at initiation before the animators run.
//
// States: Dead drops the pin share to 0 and fades the muscle share to stateSettings.deadMuscleWeight over
// killDuration seconds; Frozen holds every body kinematic where it is; Alive restores both shares.
// Behaviours (PuppetBehaviour under the character's "Behaviours" object) scale the shares further.
//
// initiate() runs once, at start (or when called): it reads the targets' rest pose, places the bodies on
// the target pose, and calls initConfig->initialize(*this) when a configuration hook is set.
#pragma once

#include <vector>

#include "engine/animation/avatar.h"
#include "engine/ragdoll/biped_ragdoll_references.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
struct EnabledList;

class Animator;
class Rigidbody;
class Joint;
class Ragdoll;
class PuppetBehaviour;

struct Muscle {
    enum class Group { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };
    struct Props {
        Group group = Group::Hips;
        float mappingWeight = 1;
        float pinWeight = 1;
        float muscleWeight = 1;
        float muscleDamper = 1;
        bool mapPosition = false;
        static void describe(StructBuilder<Props>& b);
    };

    // The animated bone it follows.
    Handle<Transform> target;
    // The physical bone.
    Handle<Rigidbody> rigidbody;
    Handle<Joint> joint;
    Props props;
    // The humanoid bone of its target, for lookups on rigs without a humanoid avatar.
    HumanBodyBones humanBone = HumanBodyBones::LastBone;

    Transform* transform() const;
    // The target's world pose as read after this frame's animation and IK, before mapping.
    Vector3 readPosition() const { return targetPosition_; }
    Quaternion readRotation() const { return targetRotation_; }
    static void describe(StructBuilder<Muscle>& b);

  private:
    friend class Ragdoll;
    Vector3 targetPosition_;
    Quaternion targetRotation_ = Quaternion::identity();
    bool targetRead_ = false;
    Vector3 defaultLocalPosition_;
    Quaternion defaultLocalRotation_ = Quaternion::identity();
};

// The configuration hook a puppet calls once while it initiates.
class RagdollInitializer : public Behaviour {
    PP_TYPE(RagdollInitializer, Behaviour)
  public:
    virtual void initialize(Ragdoll& puppet) = 0;

  protected:
    RagdollInitializer() = default;
};

class Ragdoll : public Behaviour {
    PP_TYPE(Ragdoll, Behaviour)
  public:
    enum class Mode { Active, Kinematic, Disabled };
    enum class State { Alive, Dead, Frozen };
    struct StateSettings {
        float killDuration = 1;
        float deadMuscleWeight = 0.01f;
        static void describe(StructBuilder<StateSettings>& b);
    };
    // Sizes of a built ragdoll.
    struct BuildOptions {
        float totalMass = 75;
        float limbRadiusRatio = 0.2f;  // collider radius / bone length
        float spineRadiusRatio = 0.4f;
    };

    static void describe(TypeBuilder<Ragdoll>& t);
    Ragdoll();
    ~Ragdoll() override;

    // Builds a ragdoll for the bones: an object "Ragdoll" under `characterRoot` holding one muscle
    // object per reference (the root excepted, hips first) at its bone's pose, and an empty "Behaviours"
    // object when the character has none. Returns the new puppet, not yet initiated. The targets' root should
    // be a child of characterRoot beside the ragdoll, not characterRoot itself: moving the target root must
    // not carry the ragdoll along (a warning is logged otherwise).
    static Ragdoll* setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets,
                               const BuildOptions& options);
    static Ragdoll* setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets);

    Handle<Transform> targetRoot;
    Handle<Animator> targetAnimator;
    std::vector<Muscle> muscles;
    Handle<RagdollInitializer> initConfig;

    float mappingWeight = 1;
    float pinWeight = 1;
    float muscleWeight = 1;
    float muscleSpring = 100;
    float muscleDamper = 0;
    float pinPow = 4;
    bool supportTranslationAnimation = false;
    bool fixTargetTransforms = true;
    StateSettings stateSettings;

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    State state() const { return state_; }
    void setState(State state);

    bool isInitiated() const { return initiated_; }
    void initiate();

    // The muscle whose target is the humanoid bone; -1 when none.
    int getMuscleIndex(HumanBodyBones bone) const;
    // The puppet behaviours under the character's "Behaviours" object (inactive ones included).
    std::vector<PuppetBehaviour*> behaviours() const;

    // The shares in effect for muscle i now (after state and behaviours, before pinPow).
    float effectivePinWeight(int muscle) const;
    float effectiveMuscleWeight(int muscle) const;
    float effectiveMappingWeight(int muscle) const;

    // Frame and fixed-step work (called by the engine phases).
    void readTargets();
    void mapTargets();
    void restoreTargets();
    void fixedStep(float dt);
    static void forEachPuppet(void (*fn)(Ragdoll&));

    void onFieldsChanged() override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

  private:
    void applyMode();
    void placeBodiesOnTargets(bool atRest);
    void behaviourShares(float& pin, float& muscle) const;

    Mode mode_ = Mode::Active;
    State state_ = State::Alive;
    float statePin_ = 1, stateMuscle_ = 1;
    bool initiated_ = false;
    EnabledList<Ragdoll>* enabledIn_ = nullptr;
};

}  // namespace engine

PP_ENUM(engine::Muscle::Group, {engine::Muscle::Group::Hips, "Hips"}, {engine::Muscle::Group::Spine, "Spine"},
        {engine::Muscle::Group::Head, "Head"}, {engine::Muscle::Group::Arm, "Arm"},
        {engine::Muscle::Group::Hand, "Hand"}, {engine::Muscle::Group::Leg, "Leg"},
        {engine::Muscle::Group::Foot, "Foot"}, {engine::Muscle::Group::Tail, "Tail"},
        {engine::Muscle::Group::Prop, "Prop"})
PP_ENUM(engine::Ragdoll::Mode, {engine::Ragdoll::Mode::Active, "Active"},
        {engine::Ragdoll::Mode::Kinematic, "Kinematic"}, {engine::Ragdoll::Mode::Disabled, "Disabled"})
PP_ENUM(engine::Ragdoll::State, {engine::Ragdoll::State::Alive, "Alive"},
        {engine::Ragdoll::State::Dead, "Dead"}, {engine::Ragdoll::State::Frozen, "Frozen"})
