/*
 * Draws 2D shapes by reducing each one to the pixels whose centres it covers, clipping that range
 * to the clip rectangle and the buffer, and blending what is left row by row. Flat fills go
 * through blendSpan and may be split over the raster threads, while rounded rectangles work out
 * each row's coverage so that only the edges need per-pixel work. Textured rectangles are sampled
 * directly, triangles are handed to the Rasterizer, and text to the bitmap font.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/bitmap_font.h"
#include "engine/render/raster_workers.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine::draw2d {

namespace {

// Pixels whose centres lie in [lo, hi): first and one past the last.
void coveredRange(float lo, float hi, int& first, int& end) {
    // Pixel i has its centre at i + 0.5, so the first one covered is the smallest i >= lo - 0.5.
    // For lo = 1.5 and hi = 3.5 this gives first 1 and end 3, so pixels 1 and 2. Rectangles that
    // share an edge therefore neither overlap nor leave a gap.
    first = int(std::ceil(lo - 0.5f));
    end = int(std::ceil(hi - 0.5f));
}

// Half-open pixel ranges. Clipping can leave an end before its start, which is why empty() tests
// with >= rather than for equality.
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

// Product of two 0..255 values scaled back to 0..255 with rounding; 255 leaves the other factor
// unchanged.
inline uint8_t mul(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127) / 255);
}

}  // namespace

void fillRect(FrameBuffer& target, const Rect& rect, Color color, const PixelRect& clip) {
    const Color32 src = Color32::fromColor(color);
    if (src.a == 0) return;
    const Span s = spanOf(rect, target, clip);
    if (s.empty()) return;
    // The band callback captures nothing, so all it needs travels through this struct behind the
    // void pointer.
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
    // Below 65536 pixels (256 x 256, say) the fill stays on one thread. Above that there are up to
    // two bands per thread, but never more bands than rows.
    const int threads = area >= 65536 ? RenderSystem::rasterThreads() : 1;
    const int bands = threads > 1 ? std::min(threads * 2, s.y1 - s.y0) : 1;
    // Rows per band are rounded up so that no row is lost: 100 rows in 8 bands give 13 each, and
    // the last band is cut to the remaining 9 by the min in the callback.
    Fill fill{target, s, src, (s.y1 - s.y0 + std::max(1, bands) - 1) / std::max(1, bands)};
    RasterWorkers::instance().run(threads, std::max(1, bands), band, &fill);
}

namespace {

// A rounded rectangle's outline as distances from its middle, and for one row of pixels the half widths
// around its middle column where the coverage is one value (`flatHalf`, at `middle`) and where it is
// nil beyond (`outerHalf`).
struct RoundedGeometry {
    float cx = 0, cy = 0, halfW = 0, innerW = 0, innerH = 0, radius = 0, ramp = 1, reach = 0;
    bool hard = false;

    explicit RoundedGeometry(const RoundedRect& shape) {
        const Rect& r = shape.rect;
        halfW = r.width * 0.5f;
        const float halfH = r.height * 0.5f;
        // A NaN radius or softness fails the comparison with itself and becomes 0. The radius is
        // held to half the shorter side, so innerW and innerH cannot go negative.
        radius = std::clamp(shape.radius == shape.radius ? shape.radius : 0.0f, 0.0f, std::min(halfW, halfH));
        const float softness =
            std::clamp(shape.softness == shape.softness ? shape.softness : 0.0f, 0.0f, 512.0f);
        hard = radius <= 0 && softness <= 0;
        // A soft or rounded edge fades over at least one pixel, half of it on each side of the
        // outline; reach is that half. A hard edge has no reach.
        ramp = std::max(1.0f, softness);
        reach = hard ? 0.0f : ramp * 0.5f;
        cx = r.x + halfW, cy = r.y + halfH;
        innerW = halfW - radius, innerH = halfH - radius;
    }
    // The signed distance of a pixel centre to the outline (negative inside).
    float distance(float qx, float qy) const {
        // qx and qy are measured from the inner rectangle, the shape shrunk by the radius. When
        // both are positive the pixel is in a corner and the distance is to the arc: with radius
        // 10, (3, 4) gives 5 - 10 = -5. Otherwise the nearer straight side decides: (-20, 6) gives
        // 6 - 10 = -4.
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    float coverage(float d) const {
        if (hard) return d < 0 ? 1.0f : 0.0f;
        // Coverage is one half on the outline itself. With a ramp of 4, d = -2 gives 1, d = 1
        // gives 0.25 and d = 2 gives 0.
        return std::clamp(0.5f - d / ramp, 0.0f, 1.0f);
    }
    float coverageAt(float px, float qy) const { return coverage(distance(std::abs(px - cx) - innerW, qy)); }

    struct Row {
        float qy, middle, flatHalf, outerHalf;
        bool empty;
    };
    // Solves one row up front, so that the caller can blend its middle as a single run and test
    // only the pixels near the ends. For an empty row only qy and empty are meaningful.
    Row row(float py) const {
        Row out{};
        out.qy = std::abs(py - cy) - innerH;
        const float fullOffset = radius - reach, outerOffset = radius + reach;
        out.empty = !hard && out.qy >= outerOffset;
        if (out.empty) return out;
        const float qy = out.qy;
        // This equals the coverage at the centre column.
        out.middle = coverage(distance(std::max(-innerW, std::min(qy, 0.0f)), qy));
        // Finds how far from the centre that value holds. In a corner row, full coverage ends
        // where the arc of radius fullOffset is crossed: radius 10 with a ramp of 1 gives 9.5, and
        // at qy = 5.7 that is sqrt(9.5² - 5.7²) = 7.6 beyond innerW. In a partly covered straight
        // row it ends where the side edge becomes nearer than the top or bottom one, which can
        // make flatHalf negative.
        if (qy >
            0)  // a corner's rows: fully covered inside the arc, else one coverage over the straight part
            out.flatHalf =
                innerW +
                (out.middle >= 1 && fullOffset > qy ? std::sqrt(fullOffset * fullOffset - qy * qy) : 0.0f);
        else if (out.middle >= 1)
            out.flatHalf = innerW + std::max(qy, fullOffset);
        else
            out.flatHalf = innerW + qy;
        out.outerHalf =
            hard ? halfW
                 : innerW + (qy > 0 ? std::sqrt(std::max(0.0f, outerOffset * outerOffset - qy * qy))
                                    : outerOffset);
        return out;
    }
};

}  // namespace

void fillRoundedRect(FrameBuffer& target, const RoundedRect& shape, const PixelRect& clip,
                     const RoundedRect* hole) {
    const Rect& rect = shape.rect;
    // Written as a negated test so that NaN sizes are rejected along with zero and negative ones.
    if (!(rect.width > 0 && rect.height > 0)) return;
    const RoundedGeometry g(shape);
    if (g.hard && shape.top == shape.bottom && !hole) {
        fillRect(target, rect, shape.top, clip);
        return;
    }
    // The ramp reaches outside the outline, so the span is widened by it; otherwise the soft edge
    // would be cut off.
    const Span s = spanOf(Rect::minMax(rect.xMin() - g.reach, rect.yMin() - g.reach, rect.xMax() + g.reach,
                                       rect.yMax() + g.reach),
                          target, clip);
    if (s.empty()) return;
    const bool holed = hole && hole->rect.width > 0 && hole->rect.height > 0;
    const std::optional<RoundedGeometry> h = holed ? std::optional<RoundedGeometry>(*hole) : std::nullopt;
    for (int y = s.y0; y < s.y1; ++y) {
        const float py = float(y) + 0.5f;
        const RoundedGeometry::Row r = g.row(py);
        if (r.empty) continue;
        // 0 at the bottom edge and 1 at the top, taken at the row's centre. The clamp gives ramp
        // rows outside the rectangle the colour of the nearest edge.
        const float t = std::clamp((py - rect.y) / rect.height, 0.0f, 1.0f);
        const Color32 full = Color32::fromColor(shape.bottom + (shape.top - shape.bottom) * t);
        if (full.a == 0) continue;
        // The hole's fully covered pixels of this row are skipped: what is drawn there next hides them.
        int holeFirst = 1, holeLast = 0;
        if (h) {
            const RoundedGeometry::Row hr = h->row(py);
            // Only a stretch the hole covers completely may be skipped, as its partly covered edge
            // pixels still show what lies beneath. The bounds are inclusive, and the initial 1 and
            // 0 stand for no hole in this row.
            if (!hr.empty && hr.middle >= 1 && hr.flatHalf > 0) {
                holeFirst = int(std::ceil(h->cx - hr.flatHalf - 0.5f));
                holeLast = int(std::floor(h->cx + hr.flatHalf - 0.5f));
            }
        }
        Color32* pixels = target.pixels() + target.indexOf(0, y);
        auto faded = [&](float cover) {
            Color32 src = full;
            src.a = uint8_t(std::lround(float(full.a) * cover));
            return src;
        };
        auto blendAt = [&](int x) {
            if (x >= holeFirst && x <= holeLast) return;
            const float cover = g.coverageAt(float(x) + 0.5f, r.qy);
            if (cover <= 0) return;
            const Color32 src = cover >= 1 ? full : faded(cover);
            if (src.a) blendSpan(pixels + x, 1, src);
        };
        auto blendRun = [&](int first, int last, Color32 src) {  // inclusive, around the hole
            if (!src.a) return;
            if (holeLast < holeFirst) {
                blendSpan(pixels + first, last - first + 1, src);
                return;
            }
            // The run is split into what lies left and right of the hole: a run of 2 to 20 with a
            // hole of 5 to 9 blends 2 to 4 and 10 to 20.
            const int a = std::min(last, holeFirst - 1);
            if (a >= first) blendSpan(pixels + first, a - first + 1, src);
            const int b = std::max(first, holeLast + 1);
            if (last >= b) blendSpan(pixels + b, last - b + 1, src);
        };
        // The outer bounds round outwards, since an extra pixel just gets zero coverage in
        // blendAt. The middle bounds round inwards, so the run holds no pixel whose coverage
        // differs from r.middle.
        const int outFirst = std::max(s.x0, int(std::floor(g.cx - r.outerHalf - 0.5f)));
        const int outLast = std::min(s.x1 - 1, int(std::ceil(g.cx + r.outerHalf - 0.5f)));
        const int midFirst = std::max(s.x0, int(std::ceil(g.cx - r.flatHalf - 0.5f)));
        const int midLast = std::min(s.x1 - 1, int(std::floor(g.cx + r.flatHalf - 0.5f)));
        // With no flat stretch in this row, or none inside the clip, each pixel is evaluated on
        // its own.
        if (r.flatHalf < 0 || midFirst > midLast) {
            for (int x = outFirst; x <= outLast; ++x)
                blendAt(x);
            continue;
        }
        for (int x = outFirst; x < midFirst; ++x)
            blendAt(x);
        if (r.middle > 0) blendRun(midFirst, midLast, r.middle >= 1 ? full : faded(r.middle));
        for (int x = std::max(midLast + 1, outFirst); x <= outLast; ++x)
            blendAt(x);
    }
}

void drawTexture(FrameBuffer& target, const Rect& rect, const Texture2D& texture, const Rect& uv, Color tint,
                 const PixelRect& clip) {
    const Color32 t = Color32::fromColor(tint);
    // A zero width or height would divide by zero in the texture steps below.
    if (t.a == 0 || rect.width == 0 || rect.height == 0) return;
    const Span s = spanOf(rect, target, clip);
    if (s.empty()) return;
    const float du = uv.width / rect.width, dv = uv.height / rect.height;
    for (int y = s.y0; y < s.y1; ++y) {
        Color32* row = target.pixels() + target.indexOf(0, y);
        // Texture coordinates are taken at pixel centres: a rectangle at x = 100, 50 wide, showing
        // u from 0 to 1 steps by 0.02 and samples pixel 100 at 0.01.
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
    // The viewport stays the whole clipped area even when only some rows are drawn. Shrinking it
    // to the band would change the mapping in toClip and with it the rounding at triangle edges.
    r.begin(target, area, rows);
    RasterState state;
    // Without depth, triangles simply layer in the order they are listed.
    state.depthTest = false;
    state.depthWrite = false;
    state.blend = true;
    state.cullBackFaces = false;
    state.texture = texture;
    const float ax = float(area.x), ay = float(area.y), aw = float(area.width), ah = float(area.height);
    // Maps the area's left and bottom edges to -1 and its right and top edges to 1: with x = 100
    // and width 200, position 150 becomes -0.5. A w of 1 keeps the mapping affine, and colours are
    // scaled to 0..255.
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
    // One or two leftover indices at the end are ignored. A negative index turns into a huge
    // size_t, so the single upper-bound test skips that triangle too.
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
