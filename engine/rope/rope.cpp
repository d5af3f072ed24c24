/*
 * Keeps each rope's particle arrays in step with its blueprint and advances them once per fixed
 * step. Enabled ropes sit in a per-engine list that simulateAll() walks. simulate() lays the
 * particles out if needed, binds attachments and seats dynamic ones on their bodies; each substep
 * then integrates, places held particles and corrects spacings, and at the end the rope's pull
 * goes to the bodies as impulses. Offsets must be taken before anything moves, and held particles
 * placed after integration, which would otherwise carry them off. positions_, previous_,
 * inverseMass_ and held_ share one index and one length.
 */
#include "engine/rope/rope.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// The engine's enabled ropes, simulated once per fixed step.
struct RopeSystem final : Subsystem {
    EnabledList<Rope> ropes;
    explicit RopeSystem(Engine& engine) {
        // The handler captures nothing: simulateAll() looks up the current engine and its rope
        // list again on every call.
        phaseHandler(
            engine, FramePhase::Physics, [] { Rope::simulateAll(Time::fixedDeltaTime()); },
            phase_order::kRopes);
    }
};

bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void RopeSolver::describe(TypeBuilder<RopeSolver>& t) {
    t.field("settings", &RopeSolver::settings);
}

// ---- rope

void Rope::describe(TypeBuilder<Rope>& t) {
    t.field("blueprint", &Rope::blueprint_).field("maxCompression", &Rope::maxCompression);
}

Rope::Rope() = default;

// The list must not keep a pointer to a destroyed rope, so the destructor leaves it as well as
// onDisable().
Rope::~Rope() {
    leaveEnabledList(this, enabledIn_);
}

void Rope::onEnable() {
    joinEnabledList(Engine::current().subsystem<RopeSystem>().ropes, this, enabledIn_);
}

void Rope::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

// Forgets which blueprint the particles came from, so the next ensureParticles() lays them out
// again. It does not look at which field changed, so an edit of maxCompression alone resets the
// shape too.
void Rope::onFieldsChanged() {
    particlesBlueprint_ = {};
}

// Setting the same blueprint again also resets the particles, since the remembered id is cleared
// first. Null empties the rope.
void Rope::setBlueprint(RopeBlueprint* bp) {
    blueprint_ = bp;
    particlesBlueprint_ = {};
    ensureParticles();
}

// Called by the const getters as well, so a rope has particles as soon as someone asks, before its
// first step.
void Rope::ensureParticles() {
    RopeBlueprint* bp = blueprint_.get();
    if (!bp) {
        positions_.clear();
        previous_.clear();
        inverseMass_.clear();
        held_.clear();
        particlesBlueprint_ = {};
        return;
    }
    if (!bp->isGenerated()) bp->generate();
    // Both parts are needed: the version notices a blueprint generated again in place, and the id
    // tells apart two blueprints that were each generated once and so share version 1.
    if (particlesBlueprint_ == bp->id() && particlesFor_ == bp->version()) return;
    resetParticles();
}

void Rope::resetParticles() {
    RopeBlueprint* bp = blueprint_.get();
    if (!bp) return;
    if (!bp->isGenerated()) bp->generate();
    particlesBlueprint_ = bp->id();
    particlesFor_ = bp->version();
    const Transform& t = transform();
    positions_.clear();
    for (Vector3 p : bp->restPositions())
        positions_.push_back(t.transformPoint(p));
    // Velocity is the difference between the two arrays, so equal arrays mean the rope starts at
    // rest.
    previous_ = positions_;
    inverseMass_.clear();
    // A mass of 0 becomes inverse mass 0, which simulate() treats as immovable: no gravity, and no
    // share of a spacing correction.
    for (float m : bp->masses())
        inverseMass_.push_back(m > 0.f ? 1.f / m : 0.f);
    held_.assign(positions_.size(), 0);
    // Old offsets belong to the old layout, so every attachment has to bind again from the new
    // positions.
    for (auto* a : gameObject().getComponents<ParticleAttachment>())
        a->bound_ = false;
}

int Rope::particleCount() const {
    const_cast<Rope*>(this)->ensureParticles();
    return int(positions_.size());
}

Vector3 Rope::particlePosition(int index) const {
    const_cast<Rope*>(this)->ensureParticles();
    return positions_.at(size_t(index));
}

// Writes both arrays so that the move adds no velocity. A position that is not finite is ignored,
// and an index out of range throws from at(), a negative one too because it turns into a huge
// size_t.
void Rope::setParticlePosition(int index, Vector3 position) {
    ensureParticles();
    if (!finite(position)) return;
    positions_.at(size_t(index)) = position;
    previous_.at(size_t(index)) = position;
}

// Includes what the spacing corrections did, not just the free motion: a particle that ends a
// 0.005 s substep 0.02 units away from its start reports 4 units per second. Before the first step
// the result is zero.
Vector3 Rope::particleVelocity(int index) const {
    const_cast<Rope*>(this)->ensureParticles();
    const size_t i = size_t(index);
    return lastSubstep_ > 0.f ? (positions_.at(i) - previous_.at(i)) / lastSubstep_ : Vector3{};
}

float Rope::particleMass(int index) const {
    const RopeBlueprint* bp = blueprint_.get();
    return bp ? bp->masses().at(size_t(index)) : 0.f;
}

float Rope::thickness() const {
    const RopeBlueprint* bp = blueprint_.get();
    return bp ? bp->thickness : 0.f;
}

float Rope::mass() const {
    const RopeBlueprint* bp = blueprint_.get();
    float sum = 0;
    if (bp)
        for (float m : bp->masses())
            sum += m;
    return sum;
}

float Rope::restLength() const {
    const RopeBlueprint* bp = blueprint_.get();
    return bp ? bp->restLength() : 0.f;
}

float Rope::calculateLength() const {
    const_cast<Rope*>(this)->ensureParticles();
    float sum = 0;
    for (size_t i = 0; i + 1 < positions_.size(); ++i)
        sum += Vector3::distance(positions_[i], positions_[i + 1]);
    return sum;
}

// Starts at the rope's own object. A disabled solver does not end the search; the walk goes on to
// the next ancestor.
RopeSolver* Rope::solver() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* s = t->gameObject().getComponent<RopeSolver>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Needs a blueprint, which simulate() ensures by returning early when there are no particles.
void Rope::bindAttachments(const std::vector<ParticleAttachment*>& attachments) {
    const RopeBlueprint* bp = blueprint_.get();
    for (ParticleAttachment* a : attachments) {
        const Transform* target = a->target.get();
        if (!target) continue;
        // A binding stays valid only while target, group and particle layout are the ones it was
        // made for.
        if (a->bound_ && a->boundTarget_ == target->id() && a->boundGroup_ == a->particleGroup &&
            a->boundVersion_ == particlesFor_)
            continue;
        a->particles_.clear();
        a->offsets_.clear();
        if (a->particleGroup >= 0 && a->particleGroup < int(bp->groups().size()))
            for (int i : bp->groups()[size_t(a->particleGroup)].particleIndices)
                if (i >= 0 && i < int(positions_.size())) {
                    a->particles_.push_back(i);
                    // Stored in the target's space, so the offset turns and scales with the
                    // target.
                    a->offsets_.push_back(target->inverseTransformPoint(positions_[size_t(i)]));
                }
        // Also set when the group index is out of range and the particle list is empty; such an
        // attachment holds nothing until one of the compared values changes.
        a->bound_ = true;
        a->boundTarget_ = target->id();
        a->boundGroup_ = a->particleGroup;
        a->boundVersion_ = particlesFor_;
    }
}

namespace {

// The body a dynamic attachment pulls on, or nullptr when it acts as a static one.
Rigidbody* coupledBody(const ParticleAttachment& a) {
    if (a.attachmentType() != AttachmentType::Dynamic) return nullptr;
    const Transform* target = a.target.get();
    if (!target) return nullptr;
    Rigidbody* rb = target->gameObject().getComponentInParent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() && !rb->isKinematic() ? rb : nullptr;
}

}  // namespace

std::vector<Rope::Coupling> Rope::couple(const std::vector<ParticleAttachment*>& attachments, float h) {
    std::vector<Coupling> out;
    for (ParticleAttachment* a : attachments) {
        Rigidbody* rb = coupledBody(*a);
        const Transform* target = a->target.get();
        if (!rb || !a->bound_ || a->particles_.empty()) continue;
        // For a group of one particle, as RopeBlueprint::generate() makes them, this is the body's
        // own inverse mass: 0.5 for a body of mass 2.
        const float share = 1.f / (rb->mass() * float(a->particles_.size()));
        for (size_t k = 0; k < a->particles_.size(); ++k) {
            const size_t i = size_t(a->particles_[k]);
            const Vector3 p = target->transformPoint(a->offsets_[k]);
            if (!finite(p)) continue;
            // Seated on the body's point, moving with its velocity.
            positions_[i] = p;
            // Placing the previous position one substep back along the velocity makes the first
            // Verlet move carry the point on at the body's speed.
            previous_[i] = p - rb->getPointVelocity(p) * h;
            out.push_back({i, rb, share, p, rb->useGravity()});
        }
    }
    return out;
}

// Rebuilds held_ from zero in each substep and overwrites whatever integration did to the held
// particles. Attachments coupled to a body are skipped, because couple() has already seated them.
void Rope::applyAttachments(const std::vector<ParticleAttachment*>& attachments) {
    std::fill(held_.begin(), held_.end(), 0);
    for (ParticleAttachment* a : attachments) {
        const Transform* target = a->target.get();
        if (!target || !a->bound_ || coupledBody(*a)) continue;
        for (size_t k = 0; k < a->particles_.size(); ++k) {
            const size_t i = size_t(a->particles_[k]);
            const Vector3 p = target->transformPoint(a->offsets_[k]);
            if (!finite(p)) continue;
            positions_[i] = p;
            held_[i] = 1;
        }
    }
}

void Rope::simulate(float dt) {
    ensureParticles();
    const size_t n = positions_.size();
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative steps.
    if (n == 0 || !(dt > 0.f) || !std::isfinite(dt)) return;
    const RopeSolver* s = solver();
    const RopeSolverSettings settings = s ? s->settings : RopeSolverSettings{};
    // At least one substep keeps the division below valid; the upper limits bound the cost of a
    // step.
    const int substeps = std::clamp(settings.substeps, 1, 64);
    const int iterations = std::clamp(settings.iterations, 1, 256);
    const float h = dt / float(substeps);
    // The factors multiply to 1 - damping over one second, however many substeps there are:
    // damping 0.2 with h = 0.005 keeps 0.8^0.005, about 0.9989, per substep.
    const float keep = std::pow(mathf::clamp01(1.f - settings.damping), h);
    const Vector3 g = finite(settings.gravity) ? settings.gravity : Vector3{};
    const float rest = blueprint_->restSpacing();
    // With rest 0.1 and maxCompression 0.25 neighbours may close to 0.075. At 1 the limit is 0 and
    // never acts; at 0 it equals rest, so the spacing is held from both sides.
    const float shortest = rest * (1.f - mathf::clamp01(maxCompression));

    std::vector<ParticleAttachment*> attachments;
    for (auto* a : gameObject().getComponents<ParticleAttachment>())
        if (a->isActiveAndEnabled()) attachments.push_back(a);
    // Offsets are taken from where the particles are before this step moves them.
    bindAttachments(attachments);

    std::vector<Coupling> couplings = couple(attachments, h);
    // -1 marks a particle that no body drives; real weights are not negative.
    std::vector<float> coupledWeight(n, -1.f);
    std::vector<Vector3> freePrevious;
    for (const Coupling& c : couplings) {
        coupledWeight[c.particle] = c.inverseMass;
        freePrevious.push_back(previous_[c.particle]);
    }
    const Vector3 bodyGravity = Physics::gravity();

    for (int step = 0; step < substeps; ++step) {
        for (size_t i = 0; i < n; ++i) {
            const bool coupled = coupledWeight[i] >= 0.f;
            // Coupled points skip the rope's damping, since damping would look like a pull of the
            // rope on the body.
            const Vector3 v = (positions_[i] - previous_[i]) * (coupled ? 1.f : keep);
            previous_[i] = positions_[i];
            if (coupled)
                positions_[i] += v;  // the body's gravity is added with its free path below
            else if (inverseMass_[i] > 0.f)
                positions_[i] += v + g * (h * h);
        }
        for (size_t k = 0; k < couplings.size(); ++k) {
            Coupling& c = couplings[k];
            // The same fall goes to the particle and to its free path, so gravity cancels in their
            // difference and only the rope's own effect reaches the body.
            const Vector3 fall = c.gravity ? bodyGravity * (h * h) : Vector3{};
            positions_[c.particle] += fall;
            const Vector3 v = c.free - freePrevious[k];
            freePrevious[k] = c.free;
            c.free += v + fall;
        }
        applyAttachments(attachments);
        // A weight is an inverse mass: a body's share comes first, then 0 for held particles, then
        // the particle's own value.
        auto weight = [&](size_t i) {
            if (coupledWeight[i] >= 0.f) return coupledWeight[i];
            return held_[i] ? 0.f : inverseMass_[i];
        };
        // Each pair already sees the corrections of the pair before it, so a pull travels along
        // the chain; more iterations leave less stretch.
        for (int k = 0; k < iterations; ++k) {
            for (size_t i = 0; i + 1 < n; ++i) {
                const Vector3 d = positions_[i + 1] - positions_[i];
                const float len = d.magnitude();
                float goal = len;
                if (len > rest)
                    goal = rest;
                else if (len < shortest)
                    goal = shortest;
                // Nothing to do inside the allowed range, and two particles at the same place give
                // no direction to push along.
                if (goal == len || len < 1e-9f) continue;
                const float w1 = weight(i), w2 = weight(i + 1);
                if (!(w1 + w2 > 0.f)) continue;
                // Splits the error by weight. With rest 1, length 1.5 and weights 10 and 10, each
                // end moves 0.25; with weights 0 and 10 the second end moves the whole 0.5.
                const Vector3 correction = d * ((len - goal) / (len * (w1 + w2)));
                positions_[i] += correction * w1;
                positions_[i + 1] -= correction * w2;
            }
        }
        // A particle that went non-finite returns to where the substep began, before it can spread
        // to its neighbours in the next one.
        for (size_t i = 0; i < n; ++i)
            if (!finite(positions_[i])) positions_[i] = previous_[i];
    }
    // What the rope changed of each coupled point's free path, as a change of the body's velocity there.
    for (const Coupling& c : couplings) {
        // Divided by the whole dt, not h, because the gap built up over all substeps. For a body
        // of mass 2 with one point, a gap of 0.01 over 0.02 s is a velocity change of 0.5 and an
        // impulse of 1.
        const Vector3 change = (positions_[c.particle] - c.free) / dt;
        if (!finite(change) || change.sqrMagnitude() == 0.f) continue;
        c.body->addForceAtPosition(change / c.inverseMass, positions_[c.particle], ForceMode::Impulse);
    }
    lastSubstep_ = h;
}

// Does nothing when there is no current engine or it has no RopeSystem.
void Rope::simulateAll(float dt) {
    Engine* engine = Engine::tryCurrent();
    RopeSystem* system = engine ? engine->findSubsystem<RopeSystem>() : nullptr;
    if (system) system->ropes.forEachActive([dt](Rope& rope) { rope.simulate(dt); });
}

// ---- attachments

void ParticleAttachment::describe(TypeBuilder<ParticleAttachment>& t) {
    t.field("target", &ParticleAttachment::target)
        .field("particleGroup", &ParticleAttachment::particleGroup)
        .field("attachmentType", &ParticleAttachment::type_);
}

// Setting the type it already has keeps the binding; a real change takes new offsets at the next
// step.
void ParticleAttachment::setAttachmentType(AttachmentType type) {
    if (type_ == type) return;
    type_ = type;
    bound_ = false;
}

}  // namespace engine

PP_TYPE_IMPL(engine::RopeSolver)
PP_TYPE_IMPL(engine::Rope)
PP_TYPE_IMPL(engine::ParticleAttachment)
