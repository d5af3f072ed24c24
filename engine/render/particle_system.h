// Particle systems as state plus a small deterministic simulation, drawn by the ParticleSystemRenderer
// on the same object as camera-facing squares.
//
// Life cycle: play() starts (or resumes) emitting; pause() freezes everything; stop() ends emission and
// lets the particles die (StopEmittingAndClear also removes them); a system that is not looping stops
// emitting once `duration` seconds have run. isAlive() is true while particles live or more will come.
// Every frame's Render phase steps each system on an active object by the frame's scaled delta time
// (unscaled with useUnscaledTime) times simulationSpeed, before drawing.
//
// Each step, in order: particles age and die at the end of their lifetime; the living move by their
// velocity, which gravity (9.81 units/s² down, times gravityModifier) bends; emission adds
// rateOverTime particles per second (fractions carry over) and bursts whose time was crossed, up to
// maxParticles. A new particle starts at the shape's point with startSpeed along the shape's direction,
// startLifetime, startSize and startColor (each a constant or random between two constants). With
// colorOverLifetime enabled a particle's colour is its start colour times the gradient at its age
// fraction. Randomness comes from a Random seeded with randomSeed when play() starts from stopped, so
// the same settings give the same particles on every machine.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/random/random.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };
enum class ParticleShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };

}  // namespace engine

PP_ENUM(engine::ParticleSystemSimulationSpace, {engine::ParticleSystemSimulationSpace::Local, "Local"},
        {engine::ParticleSystemSimulationSpace::World, "World"})
PP_ENUM(engine::ParticleSystemStopAction, {engine::ParticleSystemStopAction::None, "None"},
        {engine::ParticleSystemStopAction::Disable, "Disable"},
        {engine::ParticleSystemStopAction::Destroy, "Destroy"})
PP_ENUM(engine::ParticleShapeType, {engine::ParticleShapeType::Sphere, "Sphere"},
        {engine::ParticleShapeType::Hemisphere, "Hemisphere"}, {engine::ParticleShapeType::Cone, "Cone"},
        {engine::ParticleShapeType::Box, "Box"}, {engine::ParticleShapeType::Circle, "Circle"})

namespace engine {

// A constant (min == max) or a value drawn uniformly between two constants.
struct ParticleValue {
    float min = 0, max = 0;
    ParticleValue() = default;
    ParticleValue(float constant) : min(constant), max(constant) {}
    ParticleValue(float a, float b) : min(a), max(b) {}
    float constant() const { return max; }
    float evaluate(Random& random) const;
    static void describe(StructBuilder<ParticleValue>& b) {
        b.field("min", &ParticleValue::min).field("max", &ParticleValue::max);
    }
};

struct ParticleColor {
    Color min = Color::white(), max = Color::white();
    ParticleColor() = default;
    ParticleColor(Color c) : min(c), max(c) {}
    ParticleColor(Color a, Color b) : min(a), max(b) {}
    Color color() const { return max; }
    Color evaluate(Random& random) const;
    static void describe(StructBuilder<ParticleColor>& b) {
        b.field("min", &ParticleColor::min).field("max", &ParticleColor::max);
    }
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
    static void describe(StructBuilder<ParticleBurst>& b) {
        b.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    }
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    static void describe(StructBuilder<ParticleEmission>& b) {
        b.field("enabled", &ParticleEmission::enabled)
            .field("rateOverTime", &ParticleEmission::rateOverTime)
            .field("bursts", &ParticleEmission::bursts);
    }
};

struct ParticleShape {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;     // cone half-angle, degrees
    Vector3 scale{1, 1, 1};  // box size
    static void describe(StructBuilder<ParticleShape>& b) {
        b.field("enabled", &ParticleShape::enabled)
            .field("shapeType", &ParticleShape::shapeType)
            .field("radius", &ParticleShape::radius)
            .field("angle", &ParticleShape::angle)
            .field("scale", &ParticleShape::scale);
    }
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color;
    static void describe(StructBuilder<ParticleColorOverLifetime>& b) {
        b.field("enabled", &ParticleColorOverLifetime::enabled)
            .field("color", &ParticleColorOverLifetime::color);
    }
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    LinearCurve size = LinearCurve::constant(1.0f);
    static void describe(StructBuilder<ParticleSizeOverLifetime>& b) {
        b.field("enabled", &ParticleSizeOverLifetime::enabled).field("size", &ParticleSizeOverLifetime::size);
    }
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    float size = 1;
    Color startColor = Color::white();
    Color color = Color::white();
    float age() const { return startLifetime - remainingLifetime; }
};

class ParticleSystem : public Component {
    PP_TYPE(ParticleSystem, Component)
  public:
    static void describe(TypeBuilder<ParticleSystem>& t);
    ParticleSystem();
    ~ParticleSystem() override;

    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    ParticleValue startLifetime = 5.0f;
    ParticleValue startSpeed = 5.0f;
    ParticleValue startSize = 1.0f;
    ParticleColor startColor;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    uint32_t randomSeed = 0;

    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;

    // withChildren: also the particle systems on the objects below (active ones).
    void play(bool withChildren = true);
    void pause(bool withChildren = true);
    void stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void clear(bool withChildren = true);
    // Emits `count` particles now (also while stopped; they live out their lifetime).
    void emit(int count);
    // Advances by t seconds at once (restart: from a fresh play first).
    void simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return int(particles_.size()); }
    // Seconds the current run has played (wraps with loop).
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // World position of a particle.
    Vector3 worldPosition(const Particle& p) const;

    // One step of dt seconds (already scaled by simulationSpeed).
    void step(float dt);
    // The Render phase's step of every system on an active object.
    static void simulateAll();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void emitOne();
    void finishIfDone();
    template <class F>
    void forTree(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    Random random_{0};
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool ranOnce_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    EnabledList<ParticleSystem>* listedIn_ = nullptr;
};

// Draws the particles of the ParticleSystem on its object, as squares facing the camera.
class ParticleSystemRenderer : public Renderer {
    PP_TYPE(ParticleSystemRenderer, Renderer)
  public:
    ParticleSystemRenderer() = default;
    Bounds localBounds() const override;
    bool drawsInWorldSpace() const override { return true; }
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;

  private:
    std::vector<Vector3> positions_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> indices_;
};

// A soft round spot, the default particle texture.
const std::shared_ptr<Texture2D>& defaultParticleTexture();
const std::shared_ptr<Material>& defaultParticleMaterial();

}  // namespace engine
