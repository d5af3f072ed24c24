// Draws a rope as a chain: one copy of a link mesh between each pair of neighbouring particles.
//
// Link i spans particles i and i + 1: it sits at their midpoint, its z axis along the rope, its y axis
// carried from link to link with the least twist (starting from world up), and it is scaled by
// linkScale. Per-link modifiers (translation in the link's frame, scale multiplied in, rotation in degrees
// applied in the link's frame) repeat along the chain: link i uses modifier i mod count. A link whose
// scale has a zero component is not drawn, so two renderers with alternating modifiers draw every other
// link each. The rope is the Rope on the same object unless `rope` is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/renderer.h"
#include "engine/rope/rope.h"

namespace engine {

struct ChainLinkModifier {
    Vector3 translation;
    Vector3 scale{1, 1, 1};
    Vector3 rotation;
    static void describe(StructBuilder<ChainLinkModifier>& b) {
        b.field("translation", &ChainLinkModifier::translation)
            .field("scale", &ChainLinkModifier::scale)
            .field("rotation", &ChainLinkModifier::rotation);
    }
};

class ChainRenderer : public Renderer {
    PP_TYPE(ChainRenderer, Renderer)
  public:
    static void describe(TypeBuilder<ChainRenderer>& t);
    ChainRenderer() = default;

    Handle<Rope> rope;
    std::shared_ptr<Mesh> linkMesh;
    Vector3 linkScale{1, 1, 1};
    std::vector<ChainLinkModifier> linkModifiers;

    int linkCount() const;
    // The world transform of link i, and whether it is drawn.
    Matrix4x4 linkMatrix(int index) const;
    bool isLinkVisible(int index) const;

    Bounds localBounds() const override;
    bool drawsInWorldSpace() const override { return true; }
    void appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) override;

  private:
    Rope* ropeToDraw() const;
    struct Link {
        Matrix4x4 matrix;
        bool visible = false;
    };
    std::vector<Link> links() const;
    // The links into `out` (its storage reused).
    void linksInto(std::vector<Link>& out) const;
    std::vector<Link> drawnLinks_;  // appendBatches' scratch, kept for its capacity
};

}  // namespace engine
