// Ropes: position-based (Verlet) chains of particles made from a RopeBlueprint, simulated on the fixed
// step (FramePhase::Physics, before the physics world steps) by the nearest RopeSolver among the rope's
// ancestors, or with the default solver settings when there is none.
//
// Particles live in world space, placed from the blueprint through the rope's transform when the rope
// first needs them (or on resetParticles()). Each substep moves free particles by their velocity and
// gravity, then projects the distance between neighbours back to at most the rest spacing and, with
// maxCompression below 1, to at least rest × (1 − maxCompression). Particles held by attachments
// (ParticleAttachment on the rope's object) follow their targets. The rope never tears.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
struct EnabledList;

class ParticleAttachment;
class Rigidbody;

struct RopeSolverSettings {
    Vector3 gravity{0, -9.81f, 0};
    int substeps = 4;
    int iterations = 12;
    // Fraction of the velocity lost per second.
    float damping = 0.2f;
    static void describe(StructBuilder<RopeSolverSettings>& b) {
        b.field("gravity", &RopeSolverSettings::gravity)
            .field("substeps", &RopeSolverSettings::substeps)
            .field("iterations", &RopeSolverSettings::iterations)
            .field("damping", &RopeSolverSettings::damping);
    }
};

class RopeSolver : public Behaviour {
    PP_TYPE(RopeSolver, Behaviour)
  public:
    static void describe(TypeBuilder<RopeSolver>& t);
    RopeSolver() = default;
    RopeSolverSettings settings;
};

class Rope : public Behaviour {
    PP_TYPE(Rope, Behaviour)
  public:
    static void describe(TypeBuilder<Rope>& t);
    Rope();
    ~Rope() override;

    RopeBlueprint* blueprint() const { return blueprint_.get(); }
    // Generates the blueprint when needed and lays the particles out anew.
    void setBlueprint(RopeBlueprint* blueprint);

    // 0 keeps every spacing at its rest length, 1 lets neighbours come as close as they like.
    float maxCompression = 1;

    int particleCount() const;
    Vector3 particlePosition(int index) const;
    void setParticlePosition(int index, Vector3 position);
    // Velocity over the last substep.
    Vector3 particleVelocity(int index) const;
    float particleMass(int index) const;
    float thickness() const;
    float mass() const;
    float restLength() const;
    // Sum of the distances between neighbouring particles now.
    float calculateLength() const;

    // Puts the particles back to the blueprint's shape at the rope's transform, at rest.
    void resetParticles();
    RopeSolver* solver() const;

    // One fixed step of dt seconds.
    void simulate(float dt);
    static void simulateAll(float dt);

    void onFieldsChanged() override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class ParticleAttachment;
    void ensureParticles();
    struct Coupling {
        size_t particle;
        Rigidbody* body;
        float inverseMass;
        Vector3 free;  // where the point would go without the rope
        bool gravity;
    };
    void bindAttachments(const std::vector<ParticleAttachment*>& attachments);
    std::vector<Coupling> couple(const std::vector<ParticleAttachment*>& attachments, float h);
    void applyAttachments(const std::vector<ParticleAttachment*>& attachments);

    Handle<RopeBlueprint> blueprint_;
    std::vector<Vector3> positions_, previous_;
    std::vector<float> inverseMass_;
    std::vector<unsigned char> held_;
    float lastSubstep_ = 0;
    uint32_t particlesFor_ = 0;
    ObjectId particlesBlueprint_;
    EnabledList<Rope>* enabledIn_ = nullptr;
};

enum class AttachmentType { Static, Dynamic };

// Pins a particle group of the rope on the same object to a target transform, keeping the offset the
// particles had from the target when they were bound (the first step after the target, group or type
// changes). Static: the particles go where the target takes them, and the rope never pulls the target.
// Dynamic: when the target moves with a non-kinematic rigid body (on its object or above it), the rope and
// the body pull on each other: within the rope's step the pinned point moves like a particle of the body's
// mass, and what the rope changed of its path is handed to the body as an impulse at that point. A
// dynamic attachment to a target without such a body acts as a static one.
class ParticleAttachment : public Behaviour {
    PP_TYPE(ParticleAttachment, Behaviour)
  public:
    static void describe(TypeBuilder<ParticleAttachment>& t);
    ParticleAttachment() = default;

    Handle<Transform> target;
    // Index into the blueprint's particle groups; -1 for none.
    int particleGroup = -1;

    AttachmentType attachmentType() const { return type_; }
    void setAttachmentType(AttachmentType type);
    // Binds again at the next step.
    void rebind() { bound_ = false; }
    bool isBound() const { return bound_; }

    void onFieldsChanged() override { bound_ = false; }

  private:
    friend class Rope;
    AttachmentType type_ = AttachmentType::Static;
    bool bound_ = false;
    ObjectId boundTarget_;
    int boundGroup_ = -1;
    uint32_t boundVersion_ = 0;
    std::vector<int> particles_;
    std::vector<Vector3> offsets_;
};

}  // namespace engine

PP_ENUM(engine::AttachmentType, {engine::AttachmentType::Static, "Static"},
        {engine::AttachmentType::Dynamic, "Dynamic"})
