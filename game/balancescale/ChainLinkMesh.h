// The scale chains' built-in look: an oval link mesh and two metal materials. The link is small (its
// length is kLinkLength) because a chain draws its links at 400 x that size squared: a link of about
// 0.12 units, a little longer than the chains' particle spacing so that neighbouring links overlap.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace BalanceScale {

class ChainLinkMesh {
  public:
    // Outer length of the link along z (the rope's direction); its largest extent.
    static constexpr float kLinkLength = 0.0173f;
    // Outer width along y, and the radius of the wire.
    static constexpr float kLinkWidth = 0.011f;
    static constexpr float kWireRadius = 0.0025f;
    static constexpr int kRingSegments = 14;
    static constexpr int kWireSegments = 6;

    // An oval ring in the yz plane, centred on the origin, with outward normals.
    static std::shared_ptr<engine::Mesh> create();
    // Two metals that tell neighbouring links apart.
    static std::shared_ptr<engine::Material> createMaterialA();
    static std::shared_ptr<engine::Material> createMaterialB();
};

}  // namespace BalanceScale
