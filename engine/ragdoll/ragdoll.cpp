/*
 * Builds a jointed set of rigid bodies for a humanoid skeleton, drives it towards the animated
 * pose and blends the result back onto the bones. setUpBiped() creates the bodies and muscles;
 * initiate() records rest poses, places the bodies and applies the mode. PuppetSystem then runs
 * restoreTargets(), and readTargets() followed by mapTargets(), in the animation phase, and
 * fixedStep() in the physics phase. The pose stored by readTargets() links the two phases, because
 * mapping overwrites the bones it was read from.
 */
#include "engine/ragdoll/ragdoll.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// The engine's enabled puppets: restored and mapped onto the animated pose, pulled in each fixed step.
struct PuppetSystem final : Subsystem {
    EnabledList<Ragdoll> puppets;
    explicit PuppetSystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Animation,
            [] { Ragdoll::forEachPuppet([](Ragdoll& p) { p.restoreTargets(); }); },
            phase_order::kRestoreBones);
        // Reading must come before mapping: mapTargets() moves the same bones, so a later read
        // would return a pose already mixed with the physical one, and the pulls would chase the
        // ragdoll itself.
        phaseHandler(
            engine, FramePhase::Animation,
            [] {
                Ragdoll::forEachPuppet([](Ragdoll& p) {
                    p.readTargets();
                    p.mapTargets();
                });
            },
            phase_order::kRagdollPose);
        phaseHandler(
            engine, FramePhase::Physics,
            [] { Ragdoll::forEachPuppet([](Ragdoll& p) { p.fixedStep(Time::fixedDeltaTime()); }); },
            phase_order::kRagdollPulls);
    }
};

// Which reference each muscle hangs from (index into BipedRagdollReferences::all(), -1 none), and the
// bone its collider reaches towards.
constexpr int kParents[BipedRagdollReferences::kCount][3] = {
    {-1, -1, -1}, {-1, -1, -1}, {1, -1, -1}, {2, 1, -1},   {3, 2, 1},   {1, -1, -1},
    {5, -1, -1},  {6, -1, -1},  {1, -1, -1}, {8, -1, -1},  {9, -1, -1}, {3, 2, 1},
    {11, -1, -1}, {12, -1, -1}, {3, 2, 1},   {14, -1, -1}, {15, -1, -1}};
// Candidates are tried from left to right and the first present bone wins, so a missing bone is
// bridged: entry 2 reaches for 3, or for 4 when 3 is absent.
constexpr int kChildren[BipedRagdollReferences::kCount][2] = {
    {-1, -1}, {2, 3},   {3, 4},   {4, -1},  {-1, -1}, {6, -1},  {7, -1},  {-1, -1}, {9, -1},
    {10, -1}, {-1, -1}, {12, -1}, {13, -1}, {-1, -1}, {15, -1}, {16, -1}, {-1, -1}};
// Relative weights, not fractions of one: they add up to 1.03 with every bone present.
// setUpBiped() divides by the sum over the present bones, so the total mass holds for partial
// skeletons too.
constexpr float kMassShare[BipedRagdollReferences::kCount] = {0,     0.15f, 0.15f, 0.15f, 0.08f, 0.1f,
                                                              0.05f, 0.02f, 0.1f,  0.05f, 0.02f, 0.04f,
                                                              0.03f, 0.01f, 0.04f, 0.03f, 0.01f};
// Indexed like the tables above. The group also picks the collider: Head gets a sphere, Hips and
// Spine the spine radius ratio, the rest the limb ratio.
constexpr Muscle::Group kGroups[BipedRagdollReferences::kCount] = {
    Muscle::Group::Hips, Muscle::Group::Hips, Muscle::Group::Spine, Muscle::Group::Spine, Muscle::Group::Head,
    Muscle::Group::Leg,  Muscle::Group::Leg,  Muscle::Group::Foot,  Muscle::Group::Leg,   Muscle::Group::Leg,
    Muscle::Group::Foot, Muscle::Group::Arm,  Muscle::Group::Arm,   Muscle::Group::Hand,  Muscle::Group::Arm,
    Muscle::Group::Arm,  Muscle::Group::Hand};

// A unit vector at right angles to d.
Vector3 perpendicular(Vector3 d) {
    Vector3 p = Vector3::cross(d, Vector3::up());
    if (p.sqrMagnitude() < 1e-8f) p = Vector3::cross(d, Vector3::right());
    return p.normalized();
}

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// ---- muscles

void Muscle::Props::describe(StructBuilder<Props>& b) {
    b.field("group", &Props::group)
        .field("mappingWeight", &Props::mappingWeight)
        .field("pinWeight", &Props::pinWeight)
        .field("muscleWeight", &Props::muscleWeight)
        .field("muscleDamper", &Props::muscleDamper)
        .field("mapPosition", &Props::mapPosition);
}

void Muscle::describe(StructBuilder<Muscle>& b) {
    b.field("target", &Muscle::target)
        .field("rigidbody", &Muscle::rigidbody)
        .field("joint", &Muscle::joint)
        .field("props", &Muscle::props)
        .field("humanBone", &Muscle::humanBone);
}

Transform* Muscle::transform() const {
    Rigidbody* rb = rigidbody.get();
    return rb ? &rb->transform() : nullptr;
}

void Ragdoll::StateSettings::describe(StructBuilder<StateSettings>& b) {
    b.field("killDuration", &StateSettings::killDuration)
        .field("deadMuscleWeight", &StateSettings::deadMuscleWeight);
}

// ---- set-up

void Ragdoll::describe(TypeBuilder<Ragdoll>& t) {
    t.field("targetRoot", &Ragdoll::targetRoot)
        .field("targetAnimator", &Ragdoll::targetAnimator)
        .field("muscles", &Ragdoll::muscles)
        .field("initConfig", &Ragdoll::initConfig)
        .field("mode", &Ragdoll::mode_)
        .field("state", &Ragdoll::state_)
        .field("mappingWeight", &Ragdoll::mappingWeight)
        .field("pinWeight", &Ragdoll::pinWeight)
        .field("muscleWeight", &Ragdoll::muscleWeight)
        .field("muscleSpring", &Ragdoll::muscleSpring)
        .field("muscleDamper", &Ragdoll::muscleDamper)
        .field("pinPow", &Ragdoll::pinPow)
        .field("supportTranslationAnimation", &Ragdoll::supportTranslationAnimation)
        .field("fixTargetTransforms", &Ragdoll::fixTargetTransforms)
        .field("stateSettings", &Ragdoll::stateSettings);
}

Ragdoll::Ragdoll() = default;

Ragdoll::~Ragdoll() {
    leaveEnabledList(this, enabledIn_);
}

// Puppets are reached by the frame phases only while they are in this list; enabledIn_ remembers
// which list to leave.
void Ragdoll::onEnable() {
    joinEnabledList(Engine::current().subsystem<PuppetSystem>().puppets, this, enabledIn_);
}

void Ragdoll::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

// Before initiation nothing is applied, since initiate() ends with applyMode() and picks up the
// values set until then.
void Ragdoll::onFieldsChanged() {
    if (initiated_) applyMode();
}

// Does nothing without a current engine or a puppet subsystem. fn is a plain function pointer, so
// a lambda passed here cannot capture anything.
void Ragdoll::forEachPuppet(void (*fn)(Ragdoll&)) {
    Engine* engine = Engine::tryCurrent();
    if (PuppetSystem* system = engine ? engine->findSubsystem<PuppetSystem>() : nullptr)
        system->puppets.forEachActive(fn);
}

Ragdoll* Ragdoll::setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets) {
    return setUpBiped(characterRoot, targets, BuildOptions{});
}

Ragdoll* Ragdoll::setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets,
                             const BuildOptions& options) {
    if (targets.root.get() == &characterRoot.transform())
        Log::warning("Ragdoll.setUpBiped: the target root is the character root; the ragdoll moves with it",
                     &characterRoot);
    GameObject* holder = GameObject::create("Ragdoll", &characterRoot.transform());
    holder->transform().setLocalPosition({});
    holder->transform().setLocalRotation(Quaternion::identity());
    auto* pm = holder->addComponent<Ragdoll>();
    pm->targetRoot = targets.root;
    if (Transform* root = targets.root.get())
        pm->targetAnimator = root->gameObject().getComponent<Animator>();

    const auto bones = targets.all();
    // Index 0, the root, is skipped here and below: it gets no body and no share of the mass.
    float shares = 0;
    for (int i = 1; i < BipedRagdollReferences::kCount; ++i)
        if (bones[size_t(i)]) shares += kMassShare[i];
    Rigidbody* bodies[BipedRagdollReferences::kCount] = {};
    for (int i = 1; i < BipedRagdollReferences::kCount; ++i) {
        Transform* bone = bones[size_t(i)];
        if (!bone) continue;
        GameObject* o = GameObject::create(bone->gameObject().name(), &holder->transform());
        Transform& t = o->transform();
        t.setPositionAndRotation(bone->position(), bone->rotation());
        auto* rb = o->addComponent<Rigidbody>();
        // With all bones present, 75 total and a share of 0.15, the hips get 75 × 0.15 / 1.03,
        // about 10.9.
        rb->setMass(options.totalMass * kMassShare[i] / shares);
        bodies[i] = rb;

        // The bone runs towards its first present child, or on past its parent for end bones.
        Transform* parentBone = nullptr;
        for (int p : kParents[i])
            if (p >= 0 && bones[size_t(p)]) {
                parentBone = bones[size_t(p)];
                break;
            }
        Vector3 end = bone->position();
        bool hasChild = false;
        for (int c : kChildren[i])
            if (c >= 0 && bones[size_t(c)]) {
                end = bones[size_t(c)]->position();
                hasChild = true;
                break;
            }
        // An end bone has no child to measure by, so it extends half its parent's segment: parent
        // at height 1.0 and bone at 1.4 give an end at 1.6. Without a parent it reaches 0.1 up.
        if (!hasChild)
            end = parentBone ? bone->position() + (bone->position() - parentBone->position()) * 0.5f
                             : bone->position() + Vector3{0, 0.1f, 0};
        // Taken into the body's own space, because the collider's centre and direction and the
        // joint's axes are set from it.
        const Vector3 local = t.inverseTransformPoint(end);
        const float length = local.magnitude();
        const bool spine = kGroups[i] == Muscle::Group::Spine || kGroups[i] == Muscle::Group::Hips;
        const float radius =
            std::max(0.01f, length * (spine ? options.spineRadiusRatio : options.limbRadiusRatio));
        if (kGroups[i] == Muscle::Group::Head) {
            auto* c = o->addComponent<SphereCollider>();
            c->setRadius(std::max(0.02f, length));
            c->setCenter(local * 0.5f);
        } else {
            auto* c = o->addComponent<CapsuleCollider>();
            const Vector3 a{std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)};
            // The capsule can only lie along a local axis, so the largest component decides: 0 is
            // x, 1 is y, 2 is z. A local end of (0.02, -0.4, 0.05) gives 1.
            c->setDirection(a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2));
            c->setRadius(radius);
            // The round caps are added beyond both ends of the bone: length 0.4 with ratio 0.2
            // gives radius 0.08 and height 0.56.
            c->setHeight(length + 2 * radius);
            c->setCenter(local * 0.5f);
        }

        Muscle m;
        m.target = bone;
        m.rigidbody = rb;
        m.props.group = kGroups[i];
        m.props.mapPosition = i == 1;
        m.humanBone = BipedRagdollReferences::humanBoneAt(i);
        // Parents have lower indices than their children in kParents, so a present parent's body
        // already exists here. When no candidate is present the muscle stays without a joint.
        for (int p : kParents[i])
            if (p >= 0 && bodies[p]) {
                auto* j = o->addComponent<CharacterJoint>();
                j->setConnectedBody(bodies[p]);
                Vector3 twist = local.normalized();
                // A bone whose end coincides with its start has no direction; the y axis keeps the
                // joint axes valid.
                if (twist == Vector3::zero()) twist = {0, 1, 0};
                j->setAxis(twist);
                j->setSwingAxis(perpendicular(twist));
                m.joint = j;
                break;
            }
        pm->muscles.push_back(m);
    }
    // Placed beside the ragdoll because behaviours() searches under the ragdoll's parent. An
    // existing object of that name is kept.
    if (!characterRoot.transform().find("Behaviours"))
        GameObject::create("Behaviours", &characterRoot.transform());
    return pm;
}

// ---- modes and states

void Ragdoll::start() {
    initiate();
}

// The flag is set first, so a configuration hook that calls back into initiate() returns at once,
// while setMode() and setState() from the hook take effect directly. Rest poses are recorded
// before the hook and the mode is applied after it. Muscles need their targets by this point, as
// the rest pose is captured nowhere else.
void Ragdoll::initiate() {
    if (initiated_) return;
    initiated_ = true;
    for (Muscle& m : muscles)
        if (const Transform* t = m.target.get()) {
            m.defaultLocalPosition_ = t->localPosition();
            m.defaultLocalRotation_ = t->localRotation();
        }
    placeBodiesOnTargets(true);
    readTargets();
    if (RagdollInitializer* config = initConfig.get())
        guardedCall(config, [config, this] { config->initialize(*this); });
    applyMode();
}

void Ragdoll::setMode(Mode mode) {
    mode_ = mode;
    if (initiated_) applyMode();
}

// Dead leaves the muscle share alone so that update() can fade it from its current value. Frozen
// keeps it as well, so a fade interrupted by freezing resumes if the state returns to Dead.
void Ragdoll::setState(State state) {
    state_ = state;
    switch (state) {
        case State::Alive:
            statePin_ = 1;
            stateMuscle_ = 1;
            break;
        case State::Dead:
            statePin_ = 0;
            break;
        case State::Frozen:
            statePin_ = 0;
            break;
    }
    if (initiated_) applyMode();
}

// Brings the bodies in line with mode and state, in this order: activate or deactivate, re-place,
// then switch kinematic. It acts only on differences, so repeated calls do not stop bodies that
// are already moving.
void Ragdoll::applyMode() {
    const bool disabled = mode_ == Mode::Disabled;
    bool reactivated = false;
    for (Muscle& m : muscles)
        if (Transform* t = m.transform()) {
            GameObject& o = t->gameObject();
            // True when the object's own active flag disagrees with the mode: active while
            // disabled, or inactive while not.
            if (o.activeSelf() == disabled) {
                if (!disabled) reactivated = true;
                o.setActive(!disabled);
            }
        }
    if (disabled) return;
    // The animation went on while the bodies were inactive, so they are moved to the current pose
    // instead of being pulled across the gap.
    if (reactivated) placeBodiesOnTargets(true);
    const bool kinematic = mode_ == Mode::Kinematic || state_ == State::Frozen;
    for (Muscle& m : muscles)
        if (Rigidbody* rb = m.rigidbody.get()) {
            // Velocities are cleared after the body becomes dynamic, so it starts at rest.
            if (rb->isKinematic() && !kinematic) {
                rb->setIsKinematic(false);
                rb->setVelocity({});
                rb->setAngularVelocity({});
            } else if (!rb->isKinematic() && kinematic) {
                rb->setIsKinematic(true);
            }
        }
}

// Kinematic bodies are moved but their velocities are left alone; applyMode() clears those when it
// makes the body dynamic.
void Ragdoll::placeBodiesOnTargets(bool atRest) {
    for (Muscle& m : muscles) {
        Rigidbody* rb = m.rigidbody.get();
        const Transform* t = m.target.get();
        if (!rb || !t) continue;
        rb->transform().setPositionAndRotation(t->position(), t->rotation());
        if (atRest && !rb->isKinematic()) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
        }
    }
}

// With a humanoid animator the avatar alone decides: an unmapped bone, or one that no muscle
// targets, gives -1 without falling back to the humanBone stored in the muscles. That field serves
// the other rigs.
int Ragdoll::getMuscleIndex(HumanBodyBones bone) const {
    if (int(bone) < 0 || int(bone) >= int(HumanBodyBones::LastBone)) return -1;
    const Animator* a = targetAnimator.get();
    if (a && a->isHuman()) {
        const Transform* t = a->getBoneTransform(bone);
        if (!t) return -1;
        for (size_t i = 0; i < muscles.size(); ++i)
            if (muscles[i].target.get() == t) return int(i);
        return -1;
    }
    for (size_t i = 0; i < muscles.size(); ++i)
        if (muscles[i].humanBone == bone) return int(i);
    return -1;
}

std::vector<PuppetBehaviour*> Ragdoll::behaviours() const {
    const Transform* root = transform().parent();
    if (!root) root = &transform();
    const Transform* holder = root->find("Behaviours");
    if (!holder) return {};
    return holder->gameObject().getComponentsInChildren<PuppetBehaviour>(true);
}

// Shares multiply, so two behaviours at 0.5 leave 0.25 and one at 0 switches the pull off.
// Behaviours that belong to another puppet are ignored; with none, both shares are 1.
void Ragdoll::behaviourShares(float& pin, float& muscle) const {
    pin = muscle = 1;
    for (const PuppetBehaviour* b : behaviours()) {
        if (b->puppet() != this) continue;
        pin *= b->pinShare();
        muscle *= b->muscleShare();
    }
}

// fixedStep() computes the same product inline, fetching the behaviour shares once per step, so a
// change to the formula belongs in both places. An index out of range throws from at().
float Ragdoll::effectivePinWeight(int i) const {
    float pin, muscle;
    behaviourShares(pin, muscle);
    return mathf::clamp01(pinWeight * muscles.at(size_t(i)).props.pinWeight * statePin_ * pin);
}

float Ragdoll::effectiveMuscleWeight(int i) const {
    float pin, muscle;
    behaviourShares(pin, muscle);
    return mathf::clamp01(muscleWeight * muscles.at(size_t(i)).props.muscleWeight * stateMuscle_ * muscle);
}

// State and behaviours do not enter here: a dead puppet is still mapped at full weight.
float Ragdoll::effectiveMappingWeight(int i) const {
    return mathf::clamp01(mappingWeight * muscles.at(size_t(i)).props.mappingWeight);
}

void Ragdoll::update() {
    if (state_ != State::Dead) return;
    const float target = mathf::clamp01(stateSettings.deadMuscleWeight);
    const float duration = stateSettings.killDuration;
    // The step is scaled by the distance from 1 to the target, so a full fade lasts killDuration:
    // target 0.01, duration 1 and frames of 0.02 s give steps of 0.0198, or 50 frames. A zero or
    // negative duration jumps straight to the target.
    stateMuscle_ = duration > 0.f ? mathf::moveTowards(stateMuscle_, target,
                                                       Time::deltaTime() * (1.f - target) / duration)
                                  : target;
}

// ---- frame work

void Ragdoll::restoreTargets() {
    if (!initiated_ || !fixTargetTransforms) return;
    for (Muscle& m : muscles)
        if (Transform* t = m.target.get()) {
            t->setLocalPosition(m.defaultLocalPosition_);
            t->setLocalRotation(m.defaultLocalRotation_);
        }
}

void Ragdoll::readTargets() {
    // Frozen wins over Kinematic: the targets are still read, but the bodies stay where they are.
    const bool follow = initiated_ && mode_ == Mode::Kinematic && state_ != State::Frozen;
    for (Muscle& m : muscles) {
        const Transform* t = m.target.get();
        if (!t) continue;
        m.targetPosition_ = t->position();
        m.targetRotation_ = t->rotation();
        m.targetRead_ = true;
        if (follow)
            if (Rigidbody* rb = m.rigidbody.get())
                rb->transform().setPositionAndRotation(m.targetPosition_, m.targetRotation_);
    }
}

// Poses are blended in world space in list order. Moving a bone carries its children along, so
// parents should precede children in muscles, as setUpBiped() arranges; a child then sets its own
// pose after its parent's.
void Ragdoll::mapTargets() {
    if (!initiated_ || mode_ == Mode::Disabled) return;
    for (size_t i = 0; i < muscles.size(); ++i) {
        Muscle& m = muscles[i];
        Transform* t = m.target.get();
        const Transform* body = m.transform();
        if (!t || !body) continue;
        const float w = effectiveMappingWeight(int(i));
        // Written as a negation so that a NaN weight is skipped as well.
        if (!(w > 0.f)) continue;
        // Other bones take only the rotation, which keeps the skeleton's bone lengths even when
        // the joints stretch.
        if (i == 0 || m.props.mapPosition || supportTranslationAnimation)
            t->setPosition(Vector3::lerp(t->position(), body->position(), w));
        t->setRotation(Quaternion::slerp(t->rotation(), body->rotation(), w));
    }
}

void Ragdoll::fixedStep(float dt) {
    // The test on dt also keeps the division by dt below valid.
    if (!initiated_ || mode_ != Mode::Active || state_ == State::Frozen || !(dt > 0.f)) return;
    float pinShare, muscleShare;
    behaviourShares(pinShare, muscleShare);
    // A negative exponent would turn a pin below 1 into a blend factor above 1 and overshoot the
    // wanted velocity.
    const float power = std::max(0.f, pinPow);
    for (Muscle& m : muscles) {
        Rigidbody* rb = m.rigidbody.get();
        const Transform* t = m.target.get();
        if (!rb || !t || rb->isKinematic() || !rb->isActiveAndEnabled()) continue;
        // Covers a muscle whose target has not been read yet, such as one added after initiation;
        // the stored pose would otherwise be the world origin.
        if (!m.targetRead_) {
            m.targetPosition_ = t->position();
            m.targetRotation_ = t->rotation();
            m.targetRead_ = true;
        }
        const float pin = mathf::clamp01(pinWeight * m.props.pinWeight * statePin_ * pinShare);
        if (pin > 0.f) {
            // The power weakens partial pins sharply: 0.5 with pinPow 4 blends only 0.0625 of the
            // way to the wanted velocity. With pinPow 0 any positive pin pulls fully.
            const float w = std::pow(pin, power);
            const Vector3 v = rb->velocity();
            const Vector3 wanted = (m.targetPosition_ - rb->position()) / dt;
            const Vector3 next = v + (wanted - v) * w;
            if (finite(next)) rb->setVelocity(next);
        }
        const float strength =
            mathf::clamp01(muscleWeight * m.props.muscleWeight * stateMuscle_ * muscleShare);
        if (strength > 0.f) {
            float degrees = 0;
            Vector3 axis;
            (m.targetRotation_ * Quaternion::inverse(rb->rotation())).normalized().toAngleAxis(degrees, axis);
            // Takes the shorter way round: 350 degrees becomes -10.
            if (degrees > 180.f) degrees -= 360.f;
            const Vector3 error = axis.normalized() * (degrees * mathf::Deg2Rad);
            const float k = std::max(0.f, muscleSpring) * strength;
            const float c = std::max(0.f, muscleDamper * m.props.muscleDamper) * strength;
            const Vector3 w = rb->angularVelocity();
            // Dividing by the damping and stiffness terms keeps a stiff spring from overshooting
            // at large steps. From rest, with an error of 0.1 rad, dt 0.02, k 100 and c 0, the
            // result is 0.2 / 1.04, about 0.19 rad/s.
            const Vector3 next = (w + error * (dt * k)) / (1.f + dt * c + dt * dt * k);
            // A non-finite result is dropped and the body keeps its velocity for this step.
            if (finite(next)) rb->setAngularVelocity(next);
        }
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::RagdollInitializer)
PP_TYPE_IMPL(engine::Ragdoll)
