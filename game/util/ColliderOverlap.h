// Developer tools for 2D outlines: ColliderOverlapCalculator logs how much two polygon colliders overlap;
// OutlineTracer copies a render texture into a texture and shows it on a UI image.
#pragma once

#include <memory>

#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/util/Generator.h"
#include "game/util/PolygonClipping.h"

class ColliderOverlapCalculator : public Generator {
    PP_TYPE(ColliderOverlapCalculator, Generator)
  public:
    engine::Handle<engine::PolygonCollider2D> a;
    engine::Handle<engine::PolygonCollider2D> b;

    // Logs "Overlap percentage: " and the ratio.
    void generate() override;

    // The area both colliders cover, as a ratio of the smaller collider's area (1 when the smaller lies
    // wholly inside the other, 0 when they are disjoint, a collider has no paths or no area). Areas are
    // taken without their sign, so the direction a path runs in does not matter.
    static float GetOverlapPercentage(const engine::PolygonCollider2D* colliderA,
                                      const engine::PolygonCollider2D* colliderB);
    static int getPathCount(const engine::PolygonCollider2D* collider);
    // One path in clipping units: each coordinate times 1000 (in single precision), truncated toward zero.
    static ClipPath ConvertToClipperPolygon(const engine::PolygonCollider2D* collider, int pathIndex);
    static double Area(const ClipPath& polygon) { return polygon_clipping::area(polygon); }

    static void describe(engine::TypeBuilder<ColliderOverlapCalculator>& t) {
        t.field("a", &ColliderOverlapCalculator::a).field("b", &ColliderOverlapCalculator::b);
    }
};

class OutlineTracer : public Generator {
    PP_TYPE(OutlineTracer, Generator)
  public:
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Handle<engine::PolygonCollider2D> polygonCollider;
    uint32_t gapLength = 3;
    float product = 0.99f;
    float tolerance = 0.02f;
    engine::Handle<engine::Image> image;

    // Copies the render texture into a new texture and, with an image set, shows it there as a sprite.
    void generate() override;
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

    static void describe(engine::TypeBuilder<OutlineTracer>& t) {
        t.field("renderTexture", &OutlineTracer::renderTexture)
            .field("polygonCollider", &OutlineTracer::polygonCollider)
            .field("gapLength", &OutlineTracer::gapLength)
            .field("product", &OutlineTracer::product)
            .field("tolerance", &OutlineTracer::tolerance)
            .field("image", &OutlineTracer::image);
    }

  private:
    std::shared_ptr<engine::Sprite> sprite_;  // the image refers to it without owning it
};

// Marks the object that holds the outline's render texture.
class OutlineRenderTexture : public engine::Behaviour {
    PP_TYPE(OutlineRenderTexture, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<OutlineRenderTexture>&) {}
};
