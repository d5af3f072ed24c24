/*
 * Measures how far two collider outlines overlap and copies a render texture into a sprite. For
 * the overlap, each collider path becomes a polygon with integer coordinates, the two sets are
 * intersected, and the shared area is divided by the smaller total. Both totals and the overlap
 * are in the same scaled units, so the scale cancels out of the ratio.
 */
#include "game/util/ColliderOverlap.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/texture.h"

namespace {

// Outlines far beyond any level's size are clamped, so the integer coordinates stay in the library's range.
constexpr float kMaxClipCoordinate = 1e15f;

// With v = 1.2345 the result is 1234, with -1.2345 it is -1234. NaN is caught first because
// clamping leaves it NaN, and converting that to an integer is undefined. Infinities end at the
// clamp limit, which fits in int64_t.
int64_t toClipUnits(float v) {
    float scaled = v * 1000.0f;
    if (std::isnan(scaled)) return 0;
    return int64_t(std::clamp(scaled, -kMaxClipCoordinate, kMaxClipCoordinate));
}

}  // namespace

int ColliderOverlapCalculator::getPathCount(const engine::PolygonCollider2D* collider) {
    return collider ? collider->pathCount() : 0;
}

ClipPath ColliderOverlapCalculator::ConvertToClipperPolygon(const engine::PolygonCollider2D* collider,
                                                            int pathIndex) {
    ClipPath path;
    if (!collider) return path;
    const std::vector<engine::Vector2>& points = collider->getPath(pathIndex);
    path.reserve(points.size());
    for (const engine::Vector2& p : points)
        path.push_back({toClipUnits(p.x), toClipUnits(p.y)});
    return path;
}

float ColliderOverlapCalculator::GetOverlapPercentage(const engine::PolygonCollider2D* colliderA,
                                                      const engine::PolygonCollider2D* colliderB) {
    std::vector<ClipPath> subject, clip;
    double areaA = 0, areaB = 0;
    for (int i = 0; i < getPathCount(colliderA); ++i) {
        subject.push_back(ConvertToClipperPolygon(colliderA, i));
        areaA += Area(subject.back());
    }
    for (int i = 0; i < getPathCount(colliderB); ++i) {
        clip.push_back(ConvertToClipperPolygon(colliderB, i));
        areaB += Area(clip.back());
    }
    std::vector<ClipPath> overlap = polygon_clipping::intersect(subject, clip);
    if (overlap.empty()) return 0;
    double overlapArea = 0;
    for (const ClipPath& polygon : overlap)
        overlapArea += Area(polygon);
    // The sign is dropped from each sum, not from each path, so paths whose areas have opposite
    // signs cancel: 4,000,000 and -1,000,000 count as 3,000,000.
    float smaller = std::min(float(std::fabs(areaA)), float(std::fabs(areaB)));
    // Guards the division below. A 1 x 1 square inside a 2 x 2 one gives 1,000,000 / 1,000,000 =
    // 1.
    if (smaller <= 0) return 0;
    return float(overlapArea) / smaller;
}

void ColliderOverlapCalculator::generate() {
    // An unset handle still logs a ratio: a null collider has no paths, its area stays 0 and the
    // result is 0.
    engine::Log::info("Overlap percentage: " + engine::invariant(GetOverlapPercentage(a.get(), b.get())));
}

void OutlineTracer::generate() {
    if (!renderTexture) {
        engine::Log::error("OutlineTracer: no render texture to copy", this);
        return;
    }
    int width = renderTexture->width();
    int height = renderTexture->height();
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    // readPixels takes no source argument and reads the active render texture, so this must come
    // before it.
    engine::RenderTexture::setActive(renderTexture.get());
    texture->readPixels(engine::Rect{0, 0, float(width), float(height)}, 0, 0);
    texture->apply();
    engine::RenderTexture::setActive(nullptr);
    if (engine::Image* target = image.get()) {
        // The image is handed a bare pointer, so the sprite is stored in sprite_ to keep it alive.
        // With no image set, sprite_ keeps its earlier value.
        sprite_ = engine::Sprite::create(texture, engine::Rect{0, 0, float(width), float(height)},
                                         {0.5f, 0.5f}, 100);
        target->sprite = sprite_.get();
    }
}

PP_TYPE_IMPL(ColliderOverlapCalculator)
PP_TYPE_IMPL(OutlineTracer)
PP_TYPE_IMPL(OutlineRenderTexture)
