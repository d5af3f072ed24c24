// One chain between a scale hook and its plate: a rope of particles on the straight line between the
// two points, drawn as alternating links in two materials, pinned fixed at the hook and movable at the
// plate.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/rope/rope.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace BalanceScale {

class Chain : public engine::Behaviour {
    PP_TYPE_NAMED(Chain, engine::Behaviour, "BalanceScale.Chain")
  public:
    static constexpr float kDefaultResolution = 0.6f;
    // Ends closer than this give no direction.
    static constexpr float kCoincidentDistance = 1e-5f;
    static constexpr float kLinkScaleFactor = 200.0f;
    static constexpr float kPointMass = 0.1f;
    // All upper mask bits and the lowest category bit.
    static constexpr int kCollisionFilter = -65535;
    static constexpr float kDynamicDelaySeconds = 2.0f;

    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> end;
    engine::Handle<engine::RopeSolver> solver;
    bool fixedParticleCount = false;
    int numParticles = 5;
    float thickness = 0.1f;
    std::shared_ptr<engine::Material> materialA;
    std::shared_ptr<engine::Material> materialB;
    std::shared_ptr<engine::Mesh> linkMesh;
    float linkScale = 1;
    engine::Handle<engine::Rope> rope;
    std::unique_ptr<engine::RopeBlueprint> blueprint;
    std::vector<engine::Handle<engine::ParticleAttachment>> attachments;

    static void describe(engine::TypeBuilder<Chain>& t);

    // Builds the rope, its renderers and pins; nothing without both ends.
    void generateChain();
    engine::Task doMakeDynamic(engine::Handle<engine::ParticleAttachment> att);

  protected:
    void onDestroy() override;
};

}  // namespace BalanceScale
