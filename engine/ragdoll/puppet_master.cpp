/*
 * Builds a ragdoll of bodies, colliders and joints for a biped and drives it after the animated
 * skeleton, the targets. In the animation phase restoreTargets() resets the target bones, then
 * readTargets() records their pose and mapTargets() blends them towards the bodies; in the physics
 * phase fixedStep() sets body velocities that pull towards the recorded pose. initiate() must have
 * run before these restore, map or pull. Mode and state decide through applyMode() whether the
 * bodies are active and kinematic, while the weights of puppet, muscle, state and behaviours
 * multiply into the strength of the pull.
 */
#include "engine/ragdoll/puppet_master.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/animation_phase.h"
#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/behaviour_puppet.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Joined in onEnable and left in onDisable or the destructor, so no destroyed puppet stays in it.
// Being a local static, it is built on first use.
std::vector<PuppetMaster*>& enabledPuppets() {
    static std::vector<PuppetMaster*> list;
    return list;
}

// Called from each onEnable but installs once per engine. A second set of handlers would map and
// pull each puppet twice a frame. Without a current engine nothing is installed and the next
// onEnable tries again.
void ensureInstalled() {
    static std::weak_ptr<int> installation;
    Engine* engine = Engine::tryCurrent();
    if (!engine || !installation.expired()) return;
    // The handlers own the token, so the next engine gets its own installation.
    auto token = std::make_shared<int>(0);
    installation = token;
    engine->addPhaseHandler(
        FramePhase::Animation,
        [token] { PuppetMaster::forEachPuppet([](PuppetMaster& p) { p.restoreTargets(); }); },
        animation_order::kRestoreBones);
    engine->addPhaseHandler(
        FramePhase::Animation,
        [token] {
            // Reading must come before mapping: mapTargets writes the body pose into the target
            // bones, and reading after it would make the ragdoll chase itself.
            PuppetMaster::forEachPuppet([](PuppetMaster& p) {
                p.readTargets();
                p.mapTargets();
            });
        },
        animation_order::kPuppets);
    // Before the physics world steps (and before ropes), so the pulls act in this step.
    engine->addPhaseHandler(
        FramePhase::Physics,
        [token] {
            PuppetMaster::forEachPuppet([](PuppetMaster& p) { p.fixedStep(Time::fixedDeltaTime()); });
        },
        -20);
}

// Which reference each muscle hangs from (index into BipedRagdollReferences::all(), -1 none), and the
// bone its collider reaches towards.
constexpr int kParents[BipedRagdollReferences::kCount][3] = {
    {-1, -1, -1}, {-1, -1, -1}, {1, -1, -1}, {2, 1, -1},   {3, 2, 1},   {1, -1, -1},
    {5, -1, -1},  {6, -1, -1},  {1, -1, -1}, {8, -1, -1},  {9, -1, -1}, {3, 2, 1},
    {11, -1, -1}, {12, -1, -1}, {3, 2, 1},   {14, -1, -1}, {15, -1, -1}};
// Candidates in order of preference, -1 for none: the spine (2) reaches to the chest (3), or to
// the head (4) when there is no chest. Head, hands and feet have none, and setUpBiped extends them
// past their parent.
constexpr int kChildren[BipedRagdollReferences::kCount][2] = {
    {-1, -1}, {2, 3},   {3, 4},   {4, -1},  {-1, -1}, {6, -1},  {7, -1},  {-1, -1}, {9, -1},
    {10, -1}, {-1, -1}, {12, -1}, {13, -1}, {-1, -1}, {15, -1}, {16, -1}, {-1, -1}};
// Relative weights, not fractions: together they come to 1.03. setUpBiped divides by the sum over
// the bones present.
constexpr float kMassShare[BipedRagdollReferences::kCount] = {0,     0.15f, 0.15f, 0.15f, 0.08f, 0.1f,
                                                              0.05f, 0.02f, 0.1f,  0.05f, 0.02f, 0.04f,
                                                              0.03f, 0.01f, 0.04f, 0.03f, 0.01f};
constexpr Muscle::Group kGroups[BipedRagdollReferences::kCount] = {
    Muscle::Group::Hips, Muscle::Group::Hips, Muscle::Group::Spine, Muscle::Group::Spine, Muscle::Group::Head,
    Muscle::Group::Leg,  Muscle::Group::Leg,  Muscle::Group::Foot,  Muscle::Group::Leg,   Muscle::Group::Leg,
    Muscle::Group::Foot, Muscle::Group::Arm,  Muscle::Group::Arm,   Muscle::Group::Hand,  Muscle::Group::Arm,
    Muscle::Group::Arm,  Muscle::Group::Hand};

// A unit vector at right angles to d.
Vector3 perpendicular(Vector3 d) {
    // The cross product vanishes when d runs along up, hence the second try: for d = (0, 1, 0) the
    // first gives zero and the second (0, 0, -1). d must not be zero, as then both fail.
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

void PuppetMaster::StateSettings::describe(StructBuilder<StateSettings>& b) {
    b.field("killDuration", &StateSettings::killDuration)
        .field("deadMuscleWeight", &StateSettings::deadMuscleWeight);
}

// ---- set-up

void PuppetMaster::describe(TypeBuilder<PuppetMaster>& t) {
    // The mode and state are bound to the members themselves, so a write through these fields does
    // not pass through setMode() or setState(); onFieldsChanged() reapplies the mode afterwards.
    t.field("targetRoot", &PuppetMaster::targetRoot)
        .field("targetAnimator", &PuppetMaster::targetAnimator)
        .field("muscles", &PuppetMaster::muscles)
        .field("initConfig", &PuppetMaster::initConfig)
        .field("mode", &PuppetMaster::mode_)
        .field("state", &PuppetMaster::state_)
        .field("mappingWeight", &PuppetMaster::mappingWeight)
        .field("pinWeight", &PuppetMaster::pinWeight)
        .field("muscleWeight", &PuppetMaster::muscleWeight)
        .field("muscleSpring", &PuppetMaster::muscleSpring)
        .field("muscleDamper", &PuppetMaster::muscleDamper)
        .field("pinPow", &PuppetMaster::pinPow)
        .field("supportTranslationAnimation", &PuppetMaster::supportTranslationAnimation)
        .field("fixTargetTransforms", &PuppetMaster::fixTargetTransforms)
        .field("stateSettings", &PuppetMaster::stateSettings);
}

PuppetMaster::PuppetMaster() = default;

PuppetMaster::~PuppetMaster() {
    leaveEnabledList(enabledPuppets(), this, registered_);
}

void PuppetMaster::onEnable() {
    ensureInstalled();
    joinEnabledList(enabledPuppets(), this, registered_);
}

void PuppetMaster::onDisable() {
    leaveEnabledList(enabledPuppets(), this, registered_);
}

// Before initiate() there is nothing to do, since it ends with applyMode() itself.
void PuppetMaster::onFieldsChanged() {
    if (initiated_) applyMode();
}

// Works on a snapshot of handles because a callback may enable, disable or destroy puppets and so
// change the list under the loop. Each one is checked again just before its call, so a puppet
// disabled by an earlier one is skipped.
void PuppetMaster::forEachPuppet(void (*fn)(PuppetMaster&)) {
    std::vector<Handle<PuppetMaster>> snapshot(enabledPuppets().begin(), enabledPuppets().end());
    for (const auto& h : snapshot) {
        PuppetMaster* p = h.get();
        if (p && p->isActiveAndEnabled()) guardedCall(p, [p, fn] { fn(*p); });
    }
}

PuppetMaster* PuppetMaster::setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets) {
    return setUpBiped(characterRoot, targets, BuildOptions{});
}

// Creates a "PuppetMaster" object under characterRoot with one flat child per present bone; the
// joints, not the hierarchy, link the bodies. Muscles are added in reference order, so hips come
// first when present, which the balance behaviour and mapTargets() rely on when they treat muscle
// 0 as the hips. Missing bones are skipped and leave no gap in the muscle list.
PuppetMaster* PuppetMaster::setUpBiped(GameObject& characterRoot, const BipedRagdollReferences& targets,
                                       const BuildOptions& options) {
    if (targets.root.get() == &characterRoot.transform())
        Log::warning(
            "PuppetMaster.setUpBiped: the target root is the character root; the ragdoll moves with it",
            &characterRoot);
    GameObject* holder = GameObject::create("PuppetMaster", &characterRoot.transform());
    holder->transform().setLocalPosition({});
    holder->transform().setLocalRotation(Quaternion::identity());
    auto* pm = holder->addComponent<PuppetMaster>();
    pm->targetRoot = targets.root;
    if (Transform* root = targets.root.get())
        pm->targetAnimator = root->gameObject().getComponent<Animator>();

    const auto bones = targets.all();
    float shares = 0;
    // Summed over the present bones so that the bodies add up to totalMass: without a chest the
    // sum is 0.88, and of a total of 88 the hips get 88 * 0.15 / 0.88 = 15. Each share from index
    // 1 on is positive, so a present bone never divides by zero.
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
        rb->setMass(options.totalMass * kMassShare[i] / shares);
        bodies[i] = rb;

        // The bone runs towards its first present child, or on past its parent for end bones.
        Transform* parentBone = nullptr;
        // The first present candidate wins, which is how the head falls back from chest to spine
        // to hips.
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
        // An end bone is taken as half as long as the stretch from its parent: a hand 0.3 from the
        // lower arm gets a further 0.15. With neither child nor parent it points 0.1 up, so the
        // collider still has a length.
        if (!hasChild)
            end = parentBone ? bone->position() + (bone->position() - parentBone->position()) * 0.5f
                             : bone->position() + Vector3{0, 0.1f, 0};
        // Taken into the body's own space, where the collider's centre and direction and the joint
        // axes are given.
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
            // A capsule can lie only along a local axis, so the largest component of the bone's
            // direction picks it: (0.1, -0.4, 0) gives 1, the y axis. On a tie x goes before y and
            // y before z.
            c->setDirection(a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2));
            c->setRadius(radius);
            // The height includes both round ends: a length of 0.4 with radius 0.05 gives 0.5, so
            // the straight part spans the bone.
            c->setHeight(length + 2 * radius);
            c->setCenter(local * 0.5f);
        }

        Muscle m;
        m.target = bone;
        m.rigidbody = rb;
        m.props.group = kGroups[i];
        // Only the hips carry position; the other bones follow by rotation and keep their lengths.
        m.props.mapPosition = i == 1;
        m.humanBone = BipedRagdollReferences::humanBoneAt(i);
        // Parents have lower indices than their children in kParents, so a parent's body already
        // exists here. The hips have no candidate and so no joint; they are the free end of the
        // chain.
        for (int p : kParents[i])
            if (p >= 0 && bodies[p]) {
                auto* j = o->addComponent<CharacterJoint>();
                j->setConnectedBody(bodies[p]);
                Vector3 twist = local.normalized();
                // A bone at the same place as its child has no direction, and perpendicular()
                // needs one.
                if (twist == Vector3::zero()) twist = {0, 1, 0};
                j->setAxis(twist);
                j->setSwingAxis(perpendicular(twist));
                m.joint = j;
                break;
            }
        pm->muscles.push_back(m);
    }
    // behaviours() looks for this object beside the holder; an existing one is kept with whatever
    // it contains.
    if (!characterRoot.transform().find("Behaviours"))
        GameObject::create("Behaviours", &characterRoot.transform());
    return pm;
}

// ---- modes and states

void PuppetMaster::start() {
    initiate();
}

void PuppetMaster::initiate() {
    if (initiated_) return;
    // Set before the work, so an initializer that calls initiate() again does not recurse and its
    // setMode() or setState() takes effect at once.
    initiated_ = true;
    // The local pose the bones have now is what restoreTargets() returns them to, so it must be
    // taken before any mapping.
    for (Muscle& m : muscles)
        if (const Transform* t = m.target.get()) {
            m.defaultLocalPosition_ = t->localPosition();
            m.defaultLocalRotation_ = t->localRotation();
        }
    placeBodiesOnTargets(true);
    readTargets();
    // Runs when bodies and targets agree, and before applyMode(), so changes it makes to the mode
    // or state are still applied.
    if (PuppetInitializer* config = initConfig.get())
        guardedCall(config, [config, this] { config->initialize(*this); });
    applyMode();
}

void PuppetMaster::setMode(Mode mode) {
    mode_ = mode;
    if (initiated_) applyMode();
}

// Alive restores both factors at once. Dead drops the pins immediately but leaves the muscles to
// fade in update(). Frozen leaves the muscle factor as it was, since its bodies turn kinematic and
// fixedStep() does not run for them.
void PuppetMaster::setState(State state) {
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

void PuppetMaster::applyMode() {
    const bool disabled = mode_ == Mode::Disabled;
    bool reactivated = false;
    for (Muscle& m : muscles)
        if (Transform* t = m.transform()) {
            GameObject& o = t->gameObject();
            // True when the object is in the wrong state: active while disabled, or inactive while
            // not. Objects already right are left alone.
            if (o.activeSelf() == disabled) {
                if (!disabled) reactivated = true;
                o.setActive(!disabled);
            }
        }
    // The kinematic flags stay untouched while disabled; they are set when the mode changes back.
    if (disabled) return;
    // Bodies stood still while inactive and the character may have moved on, so they are put back
    // on the targets before physics takes them over.
    if (reactivated) placeBodiesOnTargets(true);
    const bool kinematic = mode_ == Mode::Kinematic || state_ == State::Frozen;
    for (Muscle& m : muscles)
        if (Rigidbody* rb = m.rigidbody.get()) {
            if (rb->isKinematic() && !kinematic) {
                // A body released from kinematic starts at rest; pins and muscles build its speed
                // up from the next fixed step.
                rb->setIsKinematic(false);
                rb->setVelocity({});
                rb->setAngularVelocity({});
            } else if (!rb->isKinematic() && kinematic) {
                rb->setIsKinematic(true);
            }
        }
}

void PuppetMaster::placeBodiesOnTargets(bool atRest) {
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

// Gives -1 for LastBone, for values out of range and when nothing matches. With a human avatar the
// match is by target transform alone, with no fallback to humanBone; the stored humanBone serves
// only when there is no human animator.
int PuppetMaster::getMuscleIndex(HumanBodyBones bone) const {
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

// Searches under the puppet's parent, or under the puppet itself when it has none. Inactive
// behaviours are included, which does no harm to the weights as they answer 1.
std::vector<BehaviourPuppet*> PuppetMaster::behaviours() const {
    const Transform* root = transform().parent();
    if (!root) root = &transform();
    const Transform* holder = root->find("Behaviours");
    if (!holder) return {};
    return holder->gameObject().getComponentsInChildren<BehaviourPuppet>(true);
}

// The shares multiply, so two behaviours at 0.5 leave 0.25 and one at 0 switches the pull off.
// Behaviours under the same object that resolve to another puppet are skipped.
void PuppetMaster::behaviourShares(float& pin, float& muscle) const {
    pin = muscle = 1;
    for (const BehaviourPuppet* b : behaviours()) {
        if (b->puppet() != this) continue;
        pin *= b->pinShare();
        muscle *= b->muscleShare();
    }
}

// Clamped only after multiplying, so a puppet weight of 2 and a muscle weight of 0.5 give a full
// 1. fixedStep() repeats this product with the shares fetched once for all muscles; the two must
// stay in step.
float PuppetMaster::effectivePinWeight(int i) const {
    float pin, muscle;
    behaviourShares(pin, muscle);
    return mathf::clamp01(pinWeight * muscles.at(size_t(i)).props.pinWeight * statePin_ * pin);
}

float PuppetMaster::effectiveMuscleWeight(int i) const {
    float pin, muscle;
    behaviourShares(pin, muscle);
    return mathf::clamp01(muscleWeight * muscles.at(size_t(i)).props.muscleWeight * stateMuscle_ * muscle);
}

float PuppetMaster::effectiveMappingWeight(int i) const {
    return mathf::clamp01(mappingWeight * muscles.at(size_t(i)).props.mappingWeight);
}

void PuppetMaster::update() {
    if (state_ != State::Dead) return;
    const float target = mathf::clamp01(stateSettings.deadMuscleWeight);
    const float duration = stateSettings.killDuration;
    // The rate spreads the way from 1 to the target over killDuration: with a target of 0.2 and 2
    // seconds it is 0.4 per second. A duration of zero or less jumps straight to the target.
    stateMuscle_ = duration > 0.f ? mathf::moveTowards(stateMuscle_, target,
                                                       Time::deltaTime() * (1.f - target) / duration)
                                  : target;
}

// ---- frame work

void PuppetMaster::restoreTargets() {
    // Takes back what mapTargets() wrote in the last frame, so a bone that no animation writes
    // does not keep the ragdoll's pose.
    if (!initiated_ || !fixTargetTransforms) return;
    for (Muscle& m : muscles)
        if (Transform* t = m.target.get()) {
            t->setLocalPosition(m.defaultLocalPosition_);
            t->setLocalRotation(m.defaultLocalRotation_);
        }
}

void PuppetMaster::readTargets() {
    // In Kinematic mode the bodies are simply carried along with the targets. Frozen ones are
    // kinematic too but must stay where they are.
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

void PuppetMaster::mapTargets() {
    if (!initiated_ || mode_ == Mode::Disabled) return;
    // Moving a bone carries its children along, so the blend works down the chain when parents
    // come first, as setUpBiped orders them. A later child then blends from the place its parents
    // moved it to.
    for (size_t i = 0; i < muscles.size(); ++i) {
        Muscle& m = muscles[i];
        Transform* t = m.target.get();
        const Transform* body = m.transform();
        if (!t || !body) continue;
        const float w = effectiveMappingWeight(int(i));
        // Written as a negation so that NaN is skipped as well as zero.
        if (!(w > 0.f)) continue;
        if (i == 0 || m.props.mapPosition || supportTranslationAnimation)
            t->setPosition(Vector3::lerp(t->position(), body->position(), w));
        t->setRotation(Quaternion::slerp(t->rotation(), body->rotation(), w));
    }
}

void PuppetMaster::fixedStep(float dt) {
    // The test on dt also protects the division below. Kinematic mode is handled by readTargets(),
    // so only Active pulls here.
    if (!initiated_ || mode_ != Mode::Active || state_ == State::Frozen || !(dt > 0.f)) return;
    float pinShare, muscleShare;
    behaviourShares(pinShare, muscleShare);
    const float power = std::max(0.f, pinPow);
    for (Muscle& m : muscles) {
        Rigidbody* rb = m.rigidbody.get();
        const Transform* t = m.target.get();
        if (!rb || !t || rb->isKinematic() || !rb->isActiveAndEnabled()) continue;
        // Covers a muscle not yet seen by readTargets(), for example one added just before this
        // step; its target's present pose stands in until the next read.
        if (!m.targetRead_) {
            m.targetPosition_ = t->position();
            m.targetRotation_ = t->rotation();
            m.targetRead_ = true;
        }
        const float pin = mathf::clamp01(pinWeight * m.props.pinWeight * statePin_ * pinShare);
        if (pin > 0.f) {
            // An exponent above 1 weakens partial pins: with pinPow 2 a pin of 0.5 acts as 0.25.
            // With 0 any pin above zero acts in full.
            const float w = std::pow(pin, power);
            const Vector3 v = rb->velocity();
            // The velocity that would reach the target in exactly one step: 0.1 away with dt 0.02
            // gives 5. From rest and with w 0.25 the body gets 1.25.
            const Vector3 wanted = (m.targetPosition_ - rb->position()) / dt;
            const Vector3 next = v + (wanted - v) * w;
            // A NaN or infinite velocity is dropped and the body keeps the one it had.
            if (finite(next)) rb->setVelocity(next);
        }
        const float strength =
            mathf::clamp01(muscleWeight * m.props.muscleWeight * stateMuscle_ * muscleShare);
        if (strength > 0.f) {
            float degrees = 0;
            Vector3 axis;
            (m.targetRotation_ * Quaternion::inverse(rb->rotation())).normalized().toAngleAxis(degrees, axis);
            // Turns the short way round: 350 degrees becomes -10.
            if (degrees > 180.f) degrees -= 360.f;
            const Vector3 error = axis.normalized() * (degrees * mathf::Deg2Rad);
            const float k = std::max(0.f, muscleSpring) * strength;
            const float c = std::max(0.f, muscleDamper * m.props.muscleDamper) * strength;
            const Vector3 w = rb->angularVelocity();
            // A damped spring solved for the velocity at the end of the step, which keeps it
            // stable when stiff: as k grows, the result tends to error / dt and does not
            // overshoot. With dt 0.02, k 1000, c 0, an error of 0.1 and no spin it is 2 / 1.4,
            // about 1.43. Mass and inertia do not enter, so k and c act alike on heavy and light
            // bodies.
            const Vector3 next = (w + error * (dt * k)) / (1.f + dt * c + dt * dt * k);
            if (finite(next)) rb->setAngularVelocity(next);
        }
    }
}

}  // namespace engine
