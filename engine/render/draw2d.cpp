#include "engine/render/draw2d.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bitmap_font.h"
#include "engine/render/raster_workers.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine::draw2d {

namespace {

// Pixels whose centres lie in [lo, hi): first and one past the last.
void coveredRange(float lo, float hi, int& first, int& end) {
    first = int(std::ceil(lo - 0.5f));
    end = int(std::ceil(hi - 0.5f));
}

struct Span {
    int x0, x1, y0, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span spanOf(const Rect& rect, const FrameBuffer& target, const PixelRect& clip) {
    const PixelRect area = clip.intersect(target.bounds());
    Span s{};
    coveredRange(rect.xMin(), rect.xMax(), s.x0, s.x1);
    coveredRange(rect.yMin(), rect.yMax(), s.y0, s.y1);
    s.x0 = std::max(s.x0, area.x);
    s.x1 = std::min(s.x1, area.xMax());
    s.y0 = std::max(s.y0, area.y);
    s.y1 = std::min(s.y1, area.yMax());
    return s;
}

inline uint8_t mul(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127) / 255);
}

}  // namespace

void fillRect(FrameBuffer& target, const Rect& rect, Color color, const PixelRect& clip) {
    const Color32 src = Color32::fromColor(color);
    if (src.a == 0) return;
    const Span s = spanOf(rect, target, clip);
    if (s.empty()) return;
    struct Fill {
        FrameBuffer& target;
        Span s;
        Color32 src;
        int rowsPerBand;
    };
    auto band = [](void* context, int index) {
        const Fill& f = *static_cast<const Fill*>(context);
        const int y0 = f.s.y0 + index * f.rowsPerBand, y1 = std::min(f.s.y1, y0 + f.rowsPerBand);
        for (int y = y0; y < y1; ++y) {
            Color32* row = f.target.pixels() + f.target.indexOf(0, y);
            blendSpan(row + f.s.x0, f.s.x1 - f.s.x0, f.src);
        }
    };
    // Large rectangles (a full-screen dimmer) are shared out in bands of rows among the raster threads;
    // every pixel is blended once either way.
    const int64_t area = int64_t(s.x1 - s.x0) * int64_t(s.y1 - s.y0);
    const int threads = area >= 65536 ? RenderSystem::rasterThreads() : 1;
    const int bands = threads > 1 ? std::min(threads * 2, s.y1 - s.y0) : 1;
    Fill fill{target, s, src, (s.y1 - s.y0 + std::max(1, bands) - 1) / std::max(1, bands)};
    RasterWorkers::instance().run(threads, std::max(1, bands), band, &fill);
}

void fillRoundedRect(FrameBuffer& target, const RoundedRect& shape, const PixelRect& clip) {
    const Rect& rect = shape.rect;
    if (!(rect.width > 0 && rect.height > 0)) return;
    const float halfW = rect.width * 0.5f, halfH = rect.height * 0.5f;
    const float radius =
        std::clamp(shape.radius == shape.radius ? shape.radius : 0.0f, 0.0f, std::min(halfW, halfH));
    const float softness = std::clamp(shape.softness == shape.softness ? shape.softness : 0.0f, 0.0f, 512.0f);
    if (radius <= 0 && softness <= 0 && shape.top == shape.bottom) {
        fillRect(target, rect, shape.top, clip);
        return;
    }
    const bool hard = radius <= 0 && softness <= 0;
    const float ramp = std::max(1.0f, softness);
    const float reach = hard ? 0.0f : ramp * 0.5f;
    const Span s = spanOf(
        Rect::minMax(rect.xMin() - reach, rect.yMin() - reach, rect.xMax() + reach, rect.yMax() + reach),
        target, clip);
    if (s.empty()) return;
    const float cx = rect.x + halfW, cy = rect.y + halfH;
    const float innerW = halfW - radius, innerH = halfH - radius;
    // The signed distance of a pixel centre to the outline (negative inside).
    auto distance = [&](float qx, float qy) {
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    auto coverage = [&](float d) {
        if (hard) return d < 0 ? 1.0f : 0.0f;
        return std::clamp(0.5f - d / ramp, 0.0f, 1.0f);
    };
    for (int y = s.y0; y < s.y1; ++y) {
        const float py = float(y) + 0.5f;
        const float t = std::clamp((py - rect.y) / rect.height, 0.0f, 1.0f);
        const Color c = shape.bottom + (shape.top - shape.bottom) * t;
        const Color32 full = Color32::fromColor(c);
        if (full.a == 0) continue;
        const float qy = std::abs(py - cy) - innerH;
        Color32* row = target.pixels() + target.indexOf(0, y);
        auto blendAt = [&](int x, float cover) {
            if (cover <= 0) return;
            Color32 src = full;
            src.a = uint8_t(std::lround(float(full.a) * cover));
            if (src.a) blendSpan(row + x, 1, src);
        };
        // Coverage only grows towards the middle column, so the edges are blended pixel by pixel up to
        // the first fully covered pixel from each side and the run between them in one span.
        int left = s.x0;
        for (; left < s.x1; ++left) {
            const float cover = coverage(distance(std::abs(float(left) + 0.5f - cx) - innerW, qy));
            if (cover >= 1) break;
            blendAt(left, cover);
        }
        int right = s.x1;
        for (; right > left; --right) {
            const float cover = coverage(distance(std::abs(float(right - 1) + 0.5f - cx) - innerW, qy));
            if (cover >= 1) break;
            blendAt(right - 1, cover);
        }
        if (right > left) blendSpan(row + left, right - left, full);
    }
}

void drawTexture(FrameBuffer& target, const Rect& rect, const Texture2D& texture, const Rect& uv, Color tint,
                 const PixelRect& clip) {
    const Color32 t = Color32::fromColor(tint);
    if (t.a == 0 || rect.width == 0 || rect.height == 0) return;
    const Span s = spanOf(rect, target, clip);
    if (s.empty()) return;
    const float du = uv.width / rect.width, dv = uv.height / rect.height;
    for (int y = s.y0; y < s.y1; ++y) {
        Color32* row = target.pixels() + target.indexOf(0, y);
        const float v = uv.y + (float(y) + 0.5f - rect.y) * dv;
        float u = uv.x + (float(s.x0) + 0.5f - rect.x) * du;
        for (int x = s.x0; x < s.x1; ++x, u += du) {
            const Color32 p = texture.sampleNearest(u, v);
            const Color32 src{mul(p.r, t.r), mul(p.g, t.g), mul(p.b, t.b), mul(p.a, t.a)};
            row[x] = blendOver(row[x], src);
        }
    }
}

void drawTriangles(FrameBuffer& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const Texture2D* texture, const PixelRect& clip) {
    drawTriangles(target, vertices.data(), vertices.size(), indices.data(), indices.size(), texture, clip,
                  clip);
}

void drawTriangles(FrameBuffer& target, const Vertex* vertices, size_t vertexCount, const int* indices,
                   size_t indexCount, const Texture2D* texture, const PixelRect& clip,
                   const PixelRect& rows) {
    const PixelRect area = clip.intersect(target.bounds());
    if (area.empty()) return;
    // The clip rectangle is the rasteriser's viewport; positions are remapped to its clip space.
    Rasterizer r;
    r.begin(target, area, rows);
    RasterState state;
    state.depthTest = false;
    state.depthWrite = false;
    state.blend = true;
    state.cullBackFaces = false;
    state.texture = texture;
    const float ax = float(area.x), ay = float(area.y), aw = float(area.width), ah = float(area.height);
    auto toClip = [&](const Vertex& v) {
        return RasterVertex{(v.position.x - ax) / aw * 2 - 1,
                            (v.position.y - ay) / ah * 2 - 1,
                            0,
                            1,
                            v.color.r * 255,
                            v.color.g * 255,
                            v.color.b * 255,
                            v.color.a * 255,
                            v.uv.x,
                            v.uv.y};
    };
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        r.drawTriangle(toClip(vertices[a]), toClip(vertices[b]), toClip(vertices[c]), state);
    }
}

void drawText(FrameBuffer& target, std::string_view utf8, Vector2 topLeft, float cellWidth, float cellHeight,
              Color color, const PixelRect& clip) {
    bitmap_font::drawText(target, utf8, topLeft, cellWidth, cellHeight, color, clip);
}

}  // namespace engine::draw2d
