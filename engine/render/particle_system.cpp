/*
 * Holds the per-frame particle simulation and turns its result into triangles. Play, pause and
 * stop mostly flip state flags on each system; the real work happens in step(), which
 * simulateAll() runs for every registered system on an active object. A step removes expired
 * particles, moves the rest, emits new ones and finally lets finishIfDone() apply the stop action.
 * The renderer keeps no particles of its own: it reads the finished list from the system on the
 * same object, so stepping has to come before drawing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 0.017453292f;

// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<ParticleSystem>& list() {
    return engineState<EnabledList<ParticleSystem>>();
}
const std::vector<ParticleSystem*>& registry() {
    return list().items;
}

// Compares addresses without dereferencing, so it can be asked about a pointer whose system may
// already have been destroyed.
bool registered(const ParticleSystem* p) {
    const auto& r = registry();
    return std::find(r.begin(), r.end(), p) != r.end();
}

// A uniformly random unit vector, by rejection from the cube (arithmetic only, so the same everywhere
// but for the final square root).
Vector3 randomDirection(Random& r) {
    for (int i = 0; i < 64; ++i) {
        // Braced initialisation evaluates left to right, so the three draws go to x, y and z in
        // that order with every compiler.
        const Vector3 v{r.nextFloat() * 2 - 1, r.nextFloat() * 2 - 1, r.nextFloat() * 2 - 1};
        const float m = v.sqrMagnitude();
        // Points outside the unit ball are rejected because the cube's corners would otherwise
        // favour diagonal directions. The lower bound avoids dividing by a length close to zero.
        // About half of the tries pass, so the fallback after 64 is practically never reached.
        if (m > 1e-6f && m <= 1.0f) return v / std::sqrt(m);
    }
    return Vector3::up();
}

}  // namespace

float ParticleValue::evaluate(Random& random) const {
    // A constant consumes no random number, so turning it into a range shifts all later draws of
    // the same seed. With min 2, max 4 and a draw of 0.25 the result is 2.5.
    if (min == max) return max;
    return min + (max - min) * random.nextFloat();
}

Color ParticleColor::evaluate(Random& random) const {
    if (min == max) return max;
    // One draw serves all channels, so the result lies on the straight blend between the two
    // colours.
    return Color::lerpUnclamped(min, max, random.nextFloat());
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    // Only settings are described; running state such as the particles, the clock and the emission
    // carry is left out.
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("stopAction", &ParticleSystem::stopAction)
        .field("randomSeed", &ParticleSystem::randomSeed)
        .field("emission", &ParticleSystem::emission)
        .field("shape", &ParticleSystem::shape)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

ParticleSystem::ParticleSystem() {
    // Joining happens at construction, not on enable, so the list also holds systems on inactive
    // objects and simulateAll() has to filter them. listedIn_ remembers the list joined, so the
    // destructor leaves that one.
    joinEnabledList(list(), this, listedIn_);
    RenderSystem::ensureInstalled();
}

ParticleSystem::~ParticleSystem() {
    leaveEnabledList(this, listedIn_);
}

void ParticleSystem::awake() {
    // A system without a renderer would simulate but draw nothing, so one is added unless the
    // object already has it.
    if (!getComponent<ParticleSystemRenderer>()) gameObject().addComponent<ParticleSystemRenderer>();
}

void ParticleSystem::onEnable() {
    // Children are left out because each of them starts itself through its own onEnable().
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    // An inactive system keeps nothing: it starts afresh when its object is active again.
    stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Applies f to this system, or to it and the active ones below. The child search covers this
// system while its object is active, so the extra call at the end is made only when it is not, and
// f never runs twice on it.
template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
    if (!withChildren) return f(*this);
    for (ParticleSystem* p : getComponentsInChildren<ParticleSystem>(false))
        f(*p);
    // The system itself counts even on an inactive object.
    if (!gameObject().activeInHierarchy()) f(*this);
}

void ParticleSystem::play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the clock, the emission carry and the random sequence, so the run
        // continues exactly where it was frozen.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        // Reseeds only when no particles are left. Restarting while old ones are still dying
        // continues the random sequence instead of repeating it.
        if (p.particles_.empty()) p.random_ = Random(p.randomSeed);
        p.playing_ = true;
        p.emitting_ = true;
        p.ranOnce_ = true;
        p.time_ = 0;
        p.emitCarry_ = 0;
    });
}

void ParticleSystem::pause(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        // An idle system must not be marked paused, or the next play() would merely clear the flag
        // and return without starting a run.
        if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
    });
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    forTree(withChildren, [behavior](ParticleSystem& p) {
        // Particles kept by StopEmitting go on ageing, since step() looks only at paused_. With
        // playing_ false, finishIfDone() returns early, so an explicit stop does not trigger the
        // stop action.
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
        p.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::emit(int count) {
    // The limit is checked before each particle and the surplus is dropped, not postponed. A
    // negative maxParticles counts as zero.
    for (int i = 0; i < count && int(particles_.size()) < std::max(0, maxParticles); ++i)
        emitOne();
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
    forTree(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            // Clearing first makes play() reseed, so a restart gives the same result each time.
            // Both calls pass false because forTree() already visits the children.
            p.stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
            p.play(false);
        }
        // In steps of at most 1/30 s, so long spans integrate like frames would.
        float left = std::max(0.0f, t) * p.simulationSpeed;
        // step() expects time already scaled, hence the multiplication above. A span of 0.05 s at
        // speed 1 becomes one step of 1/30 s and one of about 1/60 s.
        while (left > 0) {
            const float dt = std::min(left, 1.0f / 30.0f);
            // step() does nothing while paused, so the flag is lifted for the step and then put
            // back: a paused system can be advanced by hand and stays paused.
            const bool wasPaused = p.paused_;
            p.paused_ = false;
            p.step(dt);
            p.paused_ = wasPaused;
            left -= dt;
        }
    });
}

bool ParticleSystem::isAlive(bool withChildren) const {
    // A system still in its emitting run counts as alive even with no particles at the moment, for
    // example between two bursts. Being paused makes no difference.
    auto alive = [](const ParticleSystem& p) { return !p.particles_.empty() || (p.playing_ && p.emitting_); };
    if (alive(*this)) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* p : getComponentsInChildren<ParticleSystem>(false))
        if (alive(*p)) return true;
    return false;
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
    // World particles are stored in world space already; local ones follow the object's current
    // transform.
    if (simulationSpace == ParticleSystemSimulationSpace::World) return p.position;
    return transform().transformPoint(p.position);
}

void ParticleSystem::emitOne() {
    Vector3 position, direction = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                direction = randomDirection(random_);
                // Mirroring the lower half upwards keeps the directions evenly spread, without
                // further draws.
                if (shape.shapeType == ParticleShapeType::Hemisphere && direction.z < 0)
                    direction.z = -direction.z;
                // The offset lies along the direction of flight, so particles move straight away
                // from the centre.
                position = direction * (shape.radius * random_.nextFloat());
                break;
            }
            case ParticleShapeType::Cone: {
                const float a = 2.0f * 3.14159265f * random_.nextFloat();
                // The square root spreads points evenly over the disc's area: a draw of 0.25 gives
                // half the radius, and the inner half of the radius holds a quarter of the area.
                const float r = std::sqrt(random_.nextFloat());
                // The tangent grows without bound towards 90 degrees, so the angle is capped at
                // 89.
                const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * kDegToRad);
                const Vector3 disc{std::cos(a) * r, std::sin(a) * r, 0};
                position = disc * shape.radius;
                // The tilt grows with the distance from the axis: a particle at the centre flies
                // straight along z, one at the rim leans out by the full angle.
                direction = Vector3{disc.x * spread, disc.y * spread, 1}.normalized();
                break;
            }
            case ParticleShapeType::Box:
                // Subtracting 0.5 centres the box on the origin, so a scale of 4 covers -2 to 2.
                position = {(random_.nextFloat() - 0.5f) * shape.scale.x,
                            (random_.nextFloat() - 0.5f) * shape.scale.y,
                            (random_.nextFloat() - 0.5f) * shape.scale.z};
                direction = Vector3::forward();
                break;
            case ParticleShapeType::Circle: {
                const float a = 2.0f * 3.14159265f * random_.nextFloat();
                const float r = std::sqrt(random_.nextFloat());
                direction = {std::cos(a), std::sin(a), 0};
                position = direction * (r * shape.radius);
                break;
            }
        }
    }
    Particle p;
    // The draws run in a fixed order: shape, lifetime, speed, size, colour. Reordering them
    // changes what a given seed produces.
    p.startLifetime = p.remainingLifetime = std::max(0.0f, startLifetime.evaluate(random_));
    const float speed = startSpeed.evaluate(random_);
    p.startSize = p.size = startSize.evaluate(random_);
    p.startColor = p.color = startColor.evaluate(random_);
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        // The transform is applied once, at birth, so later movement of the object does not drag
        // the particle along.
        p.position = transform().transformPoint(position);
        p.velocity = transform().transformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // A particle with no lifetime is not stored, though its random draws have been used.
    if (p.remainingLifetime > 0) particles_.push_back(p);
}

void ParticleSystem::step(float dt) {
    // Written as a negation so that a NaN dt is turned away too.
    if (paused_ || !(dt > 0)) return;
    // Age, move and colour the living.
    Vector3 gravity{0, -kGravity * gravityModifier * dt, 0};
    // Local velocities are relative to the object, so gravity is turned into its space to keep
    // pulling down in the world when the object is rotated.
    if (simulationSpace == ParticleSystemSimulationSpace::Local && gravityModifier != 0)
        gravity = transform().inverseTransformDirection(gravity);
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity;
        p.position += p.velocity * dt;
        const float t = p.startLifetime > 0 ? p.age() / p.startLifetime : 1.0f;
        // Colour and size are computed afresh from the start values, so the factors do not pile up
        // from step to step.
        p.color =
            colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.evaluate(t) : p.startColor;
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.evaluate(t) : p.startSize;
    }
    // Emission over the step, cycle by cycle so bursts and the end of a run land where they belong.
    float left = dt;
    while (playing_ && emitting_ && left > 0) {
        // The minimum keeps a zero duration from giving empty slices, with which a looping system
        // would never use up the step.
        const float cycle = std::max(duration, 1e-3f);
        // A slice stops at the end of the cycle. With duration 1, time_ 0.9 and dt 0.3, a looping
        // system emits for 0.1 s, wraps, then emits for 0.2 s from time 0; a non-looping one stops
        // after the first slice.
        const float slice = std::min(left, cycle - time_);
        if (emission.enabled) {
            // The interval includes its start and excludes its end, so a burst on the border of
            // two slices fires once, and one at time 0 fires in the first step.
            for (const ParticleBurst& b : emission.bursts)
                if (b.time >= time_ && b.time < time_ + slice) emit(b.count);
            emitCarry_ += std::max(0.0f, emission.rateOverTime) * slice;
            // A little slack, so float rounding of the slices (0.1 s ten times is not exactly 1 s) never
            // loses a particle that the rate promises.
            const int n = int(std::floor(emitCarry_ + 1e-4f));
            // The carry may drop slightly below zero because of the slack; the next slice makes up
            // for it, so the average rate is unchanged. At 10 per second and 1/60 s steps, one
            // particle appears every sixth step.
            emitCarry_ -= float(n);
            emit(n);
        }
        time_ += slice;
        left -= slice;
        if (time_ >= cycle) {
            if (loop) {
                time_ = 0;
            } else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
    finishIfDone();
}

void ParticleSystem::finishIfDone() {
    // The run is over only when emission has ended and the last particle has died.
    if (!playing_ || emitting_ || !particles_.empty()) return;
    // Cleared before the action, so later steps return above and the action is applied once per
    // run.
    playing_ = false;
    time_ = 0;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().setActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            destroy(gameObject());
            break;
    }
}

void ParticleSystem::simulateAll() {
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // A snapshot: stop actions may deactivate or destroy objects.
    const std::vector<ParticleSystem*> systems = registry();
    for (ParticleSystem* p : systems) {
        // The registry check must come first: a system destroyed earlier in this loop is still in
        // the snapshot, and its pointer may not be dereferenced.
        if (!registered(p) || p->isDestroyRequested() || !p->gameObject().activeInHierarchy()) continue;
        p->step((p->useUnscaledTime ? unscaled : scaled) * p->simulationSpeed);
    }
}

// --- renderer

const std::shared_ptr<Texture2D>& defaultParticleTexture() {
    static const std::shared_ptr<Texture2D> t = [] {
        constexpr int n = 16;
        auto tex = std::make_shared<Texture2D>(n, n);
        tex->setName("Default-Particle");
        tex->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to -1..1, so the outermost columns of the 16 lie at -0.9375
                // and 0.9375 and the spot is symmetric.
                const float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
                const float f = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // The colour stays white so that particle colours tint it; only alpha fades, along
                // a smoothstep curve. Halfway out f is 0.5 and alpha 128; beyond the unit circle
                // it is 0.
                tex->setPixel32(x, y, {255, 255, 255, uint8_t(std::lround(255.0f * f * f * (3 - 2 * f)))});
            }
        return tex;
    }();
    return t;
}

const std::shared_ptr<Material>& defaultParticleMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto mat = Material::create("Particles/Standard Unlit", "Default-ParticleSystem");
        mat->setMainTexture(defaultParticleTexture());
        return mat;
    }();
    return m;
}

Bounds ParticleSystemRenderer::localBounds() const {
    const ParticleSystem* ps = getComponent<ParticleSystem>();
    const Vector3 origin = transform().position();
    // Without particles the bounds shrink to a point at the object's position.
    if (!ps || ps->particles().empty()) return {origin, Vector3::zero()};
    Vector3 lo = ps->worldPosition(ps->particles().front()), hi = lo;
    float biggest = 0;
    for (const Particle& p : ps->particles()) {
        const Vector3 w = ps->worldPosition(p);
        lo = Vector3::min(lo, w);
        hi = Vector3::max(hi, w);
        // The absolute value lets a negative size count by its extent.
        biggest = std::max(biggest, std::abs(p.size));
    }
    Bounds b = Bounds::fromMinMax(lo, hi);
    // The box so far encloses only the centres, so it is widened for the squares around them.
    b.expand(biggest);
    return b;
}

void ParticleSystemRenderer::appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) {
    const ParticleSystem* ps = getComponent<ParticleSystem>();
    if (!ps || ps->particles().empty()) return;
    // The batch points at these members instead of copying them, so its geometry is valid only
    // until the next call refills them. Clearing keeps their capacity for reuse.
    positions_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();
    for (const Particle& p : ps->particles()) {
        const Vector3 c = ps->worldPosition(p);
        // Half edges along the camera's axes turn each square towards this view, so the vertices
        // have to be rebuilt for each view.
        const Vector3 r = view.right * (0.5f * p.size), u = view.up * (0.5f * p.size);
        // Each particle adds four vertices, so the third one starts at index 8.
        const int base = int(positions_.size());
        positions_.insert(positions_.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        colors_.insert(colors_.end(), {p.color, p.color, p.color, p.color});
        uv_.insert(uv_.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    GeometryBatch b;
    b.renderer = this;
    b.positions = &positions_;
    b.colors = &colors_;
    b.uv = &uv_;
    b.indices = &indices_;
    const auto mat = sharedMaterial();
    b.material = mat ? mat.get() : defaultParticleMaterial().get();
    b.cullBackFaces = false;
    b.sortingOrder = sortingOrder;
    // The whole system is sorted as one item by its object's position; the squares inside it stay
    // in list order.
    b.sortCenter = transform().position();
    out.push_back(b);
}

}  // namespace engine

PP_TYPE_IMPL(engine::ParticleSystem)
PP_TYPE_IMPL(engine::ParticleSystemRenderer)
