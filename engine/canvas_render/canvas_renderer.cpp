#include "engine/canvas_render/canvas_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/font/fonts.h"
#include "engine/font/line_drawing.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/raster_workers.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Passes whose calls cover at least this many pixels in all (an eighth of a 540 x 960 screen: a HUD of
// rounded, shadowed panels and icons) are played in bands on the raster threads; lighter ones cost less
// than handing them out.
constexpr int64_t kTiledPixels = 65536;

// One drawing call of a pass, recorded on the frame's thread and then played into the target, band of
// rows by band of rows (on the raster threads). Each call's pixels depend only on the call and on what
// is under them, never on where its clip starts, so playing every call over each band gives the pixels
// of playing them over the whole target.
struct Command {
    enum class Kind : uint8_t { Rect, Texture, Triangles, Glyphs, BitmapGlyph, Shape };
    Kind kind = Kind::Rect;
    PixelRect clip;
    Color color;
    Rect rect, uv;                       // Rect, Texture (uv); BitmapGlyph: left, top, cell width and height
    const Texture2D* texture = nullptr;  // Texture, Triangles
    font_lines::Box box;                 // Glyphs: the line's box
    char32_t character = 0;              // BitmapGlyph
    uint32_t first = 0, count = 0;       // Triangles: vertices; Glyphs: placed glyphs
    uint32_t firstIndex = 0, indexCount = 0;  // Triangles
    float outline = 0;                        // Glyphs: the rim's width in pixels (0: none)
    Color outlineColor;                       // Glyphs
    Color bottom;                             // Shape: the colour at the bottom edge (color at the top)
    float radius = 0, softness = 0;           // Shape
    Rect hole;  // Shape: an opaque shape of the same radius drawn next over it (a face over its shadow)
};

// Where a rim `width` pixels wide draws a glyph's copies: a ring of sixteen steps at that distance, and
// for wider rims a ring of eight at half of it, so the rim has no holes at its glyphs' corners.
int outlineOffsets(float width, std::array<std::pair<int, int>, 24>& out) {
    int count = 0;
    auto ring = [&](float radius, int steps) {
        for (int k = 0; k < steps; ++k) {
            const float angle = 6.2831853f * float(k) / float(steps);
            const std::pair<int, int> at{int(std::lround(radius * std::cos(angle))),
                                         int(std::lround(radius * std::sin(angle)))};
            if ((at.first != 0 || at.second != 0) &&
                std::find(out.begin(), out.begin() + count, at) == out.begin() + count)
                out[size_t(count++)] = at;
        }
    };
    const float radius = std::min(width, 32.0f);
    ring(std::max(radius, 1.0f), 16);
    if (radius >= 3) ring(radius * 0.5f, 8);
    return count;
}

// The calls of one pass, with their vertices, indices and lines; kept between frames for their capacity.
struct Recording {
    std::vector<Command> commands;
    std::vector<draw2d::Vertex> vertices;
    std::vector<int> indices;
    std::vector<font_lines::Line> lines;  // a label's lines while it is placed
    size_t linesUsed = 0;
    std::vector<font_lines::PlacedGlyph> glyphs;
    // Where playing starts: the last call that covers the whole pass opaquely hides those before it.
    size_t start = 0;
    bool covered = false;  // whether that call covers the whole pass
    PixelRect viewport;
    int64_t pixels = 0;  // the played calls' clipped bounds, in all

    void clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
        glyphs.clear();
        linesUsed = 0;
        start = 0;
        covered = false;
        pixels = 0;
    }
    font_lines::Line& newLine() {
        if (linesUsed == lines.size()) lines.emplace_back();
        font_lines::Line& line = lines[linesUsed++];
        line.characters.clear();
        line.shown.clear();
        return line;
    }
    void triangles(const draw2d::Vertex* v, size_t vertexCount, const int* idx, size_t indexCount,
                   const Texture2D* texture, const PixelRect& clip) {
        Command c;
        c.kind = Command::Kind::Triangles;
        c.clip = clip;
        c.texture = texture;
        c.first = uint32_t(vertices.size());
        c.count = uint32_t(vertexCount);
        c.firstIndex = uint32_t(indices.size());
        c.indexCount = uint32_t(indexCount);
        vertices.insert(vertices.end(), v, v + vertexCount);
        indices.insert(indices.end(), idx, idx + indexCount);
        commands.push_back(c);
    }
};

// Where canvas world positions land in the pass's target.
struct Mapper {
    const Camera* projectThrough = nullptr;  // world-space canvases
    float ox = 0, oy = 0, sx = 1, sy = 1;    // screen-space canvases: target = origin + screen * scale

    bool map(Vector3 world, Vector2& out) const {
        if (projectThrough) {
            const Vector3 s = projectThrough->worldToScreenPoint(world);
            if (s.z <= projectThrough->nearClipPlane) return false;
            out = {s.x, s.y};
            return true;
        }
        out = {ox + world.x * sx, oy + world.y * sy};
        return true;
    }
};

// The four mapped corners of an element: bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vector2, 4>;

// The item lists of a pass, kept between frames for their capacity.
struct Item {
    int order;
    size_t sequence;
    const Graphic* graphic;
    const Mapper* mapper;
};

// The engine's: its drawer joins that engine's overlay passes.
struct CanvasRendererState {
    int drawerId = 0;
    long long drawn = 0;
    std::vector<Canvas*> roots;
    std::vector<Item> items;
    std::vector<std::pair<int, const Graphic*>> found;
    Recording screen, camera;
    // The screen pass recorded by the cover query ahead of the cameras, played by the screen pass after
    // them.
    bool screenRecorded = false;
    const FrameBuffer* screenTarget = nullptr;
};
CanvasRendererState& state() {
    return engineState<CanvasRendererState>();
}

bool mappedCorners(const RectTransform& rt, const Mapper& m, Quad& q) {
    const auto corners = rt.worldCorners();
    for (int i = 0; i < 4; ++i)
        if (!m.map(corners[size_t(i)], q[size_t(i)])) return false;
    return true;
}

// A point of the quad at normalised rectangle coordinates (s, t).
Vector2 at(const Quad& q, float s, float t) {
    const Vector2 bottom = q[0] + (q[3] - q[0]) * s;
    const Vector2 top = q[1] + (q[2] - q[1]) * s;
    return bottom + (top - bottom) * t;
}

PixelRect boundsOf(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const int ix0 = int(std::ceil(x0 - 0.5f)), iy0 = int(std::ceil(y0 - 0.5f));
    return {ix0, iy0, int(std::ceil(x1 - 0.5f)) - ix0, int(std::ceil(y1 - 0.5f)) - iy0};
}

bool axisAligned(const Quad& q) {
    constexpr float e = 1e-3f;
    return std::abs(q[0].x - q[1].x) < e && std::abs(q[2].x - q[3].x) < e && std::abs(q[0].y - q[3].y) < e &&
           std::abs(q[1].y - q[2].y) < e && q[3].x > q[0].x && q[1].y > q[0].y;
}

// Draws the part [s0, s1] x [t0, t1] of an element with texture coordinates uv0..uv1.
void drawPart(Recording& target, const Quad& q, Vector2 st0, Vector2 st1, Vector2 uv0, Vector2 uv1,
              Color color, const Texture2D* texture, const PixelRect& clip) {
    if (st1.x <= st0.x || st1.y <= st0.y) return;
    const Quad part{at(q, st0.x, st0.y), at(q, st0.x, st1.y), at(q, st1.x, st1.y), at(q, st1.x, st0.y)};
    if (axisAligned(part)) {
        Command c;
        c.clip = clip;
        c.color = color;
        c.rect = Rect::minMax(part[0].x, part[0].y, part[2].x, part[2].y);
        if (texture) {
            c.kind = Command::Kind::Texture;
            c.texture = texture;
            c.uv = {uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y};
        }
        target.commands.push_back(c);
        return;
    }
    const draw2d::Vertex v[4] = {{part[0], color, {uv0.x, uv0.y}},
                                 {part[1], color, {uv0.x, uv1.y}},
                                 {part[2], color, {uv1.x, uv1.y}},
                                 {part[3], color, {uv1.x, uv0.y}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    target.triangles(v, 4, kQuad, 6, texture, clip);
}

// Where a ray from c along d leaves the unit square.
Vector2 squareExit(Vector2 c, Vector2 d) {
    float t = 1e9f;
    if (d.x > 1e-7f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
    return c + d * std::max(0.0f, t);
}

void drawRadial(Recording& target, const Quad& q, const Image& image, Rect uv, Color color,
                const Texture2D* texture, const PixelRect& clip) {
    const float f = image.fillAmount();
    if (f <= 0) return;
    // Pivot and starting direction for a clockwise fill, by method and origin (normalised rectangle).
    Vector2 c{0.5f, 0.5f};
    float startDeg = 0, sweepDeg = 360;
    const int o = image.fillOrigin & 3;
    switch (image.fillMethod) {
        case FillMethod::Radial90: {
            static const Vector2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float starts[] = {90, 0, 270, 180};
            c = pivots[o], startDeg = starts[o], sweepDeg = 90;
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 pivots[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float starts[] = {180, 90, 0, 270};
            c = pivots[o], startDeg = starts[o], sweepDeg = 180;
            break;
        }
        default: {
            static const float starts[] = {270, 0, 90, 180};
            startDeg = starts[o];
            break;
        }
    }
    // Counter-clockwise fills start where the clockwise ones end and turn the other way.
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    if (!image.fillClockwise) startDeg -= sweepDeg;
    const float sweep = sweepDeg * f;
    constexpr float kDeg = 0.017453292f;
    const int steps = std::max(2, int(std::ceil(sweep / 4.0f)));
    auto vertexAt = [&](Vector2 st) {
        return draw2d::Vertex{at(q, st.x, st.y), color, {uv.x + uv.width * st.x, uv.y + uv.height * st.y}};
    };
    // Straight into the recording's pools (indices relative to the call's first vertex).
    Command call;
    call.kind = Command::Kind::Triangles;
    call.clip = clip;
    call.texture = texture;
    call.first = uint32_t(target.vertices.size());
    call.firstIndex = uint32_t(target.indices.size());
    std::vector<draw2d::Vertex>& v = target.vertices;
    std::vector<int>& idx = target.indices;
    v.push_back(vertexAt(c));
    const float begin = image.fillClockwise ? startDeg : startDeg + sweepDeg;
    for (int i = 0; i <= steps; ++i) {
        const float a = (begin + dir * sweep * float(i) / float(steps)) * kDeg;
        v.push_back(vertexAt(squareExit(c, {std::cos(a), std::sin(a)})));
        const int last = int(v.size() - call.first) - 1;
        if (i > 0) idx.insert(idx.end(), {0, last - 1, last});
    }
    call.count = uint32_t(v.size() - call.first);
    call.indexCount = uint32_t(idx.size() - call.firstIndex);
    target.commands.push_back(call);
}

bool isShape(const Image& image) {
    return !image.sprite && (image.cornerRadius > 0 || image.verticalGradient || image.shadowColor.a > 0);
}

// A colour image drawn as a shape: its shadow, then its face with rounded corners and its gradient, over
// the part [st0, st1] of the upright quad.
void drawShape(Recording& target, const Image& image, const Quad& q, Vector2 st0, Vector2 st1, Color color,
               const PixelRect& clip) {
    if (st1.x <= st0.x || st1.y <= st0.y) return;
    const Rect r = image.rectTransform().rect();
    const float scale = r.width > 0 ? (q[3].x - q[0].x) / r.width : 1.0f;
    const Vector2 lo = at(q, st0.x, st0.y), hi = at(q, st1.x, st1.y);
    const auto finite = [](float f) { return f == f && std::abs(f) < 1e6f ? f : 0.0f; };
    const Rect place = Rect::minMax(lo.x, lo.y, hi.x, hi.y);
    const Rect face{place.x + finite(image.faceOffset.x) * scale,
                    place.y + finite(image.faceOffset.y) * scale, place.width, place.height};
    const float radius = std::max(0.0f, finite(image.cornerRadius) * scale);
    const Color bottom = image.verticalGradient ? image.finalColorOf(image.bottomColor) : color;
    const Color shadow = image.finalColorOf(image.shadowColor);
    if (shadow.a > 0) {
        Command c;
        c.kind = Command::Kind::Shape;
        c.clip = clip;
        c.rect = {place.x + finite(image.shadowOffset.x) * scale,
                  place.y + finite(image.shadowOffset.y) * scale, place.width, place.height};
        c.color = c.bottom = shadow;
        c.radius = radius;
        c.softness = std::max(0.0f, finite(image.shadowSoftness) * scale);
        if (Color32::fromColor(color).a == 255 && Color32::fromColor(bottom).a == 255) c.hole = face;
        target.commands.push_back(c);
    }
    Command c;
    c.kind = Command::Kind::Shape;
    c.clip = clip;
    c.rect = face;
    c.color = color;
    c.bottom = bottom;
    c.radius = radius;
    target.commands.push_back(c);
}

void drawImage(Recording& target, const Image& image, const Quad& q, Color color, const PixelRect& clip) {
    const Sprite* sprite = image.sprite.get();
    const Texture2D* texture = sprite && sprite->texture() ? sprite->texture().get() : nullptr;
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    Vector2 st0{0, 0}, st1{1, 1};
    const Rect r = image.rectTransform().rect();
    if (image.preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0 && r.width > 0) {
        const float want = sprite->rect().width / sprite->rect().height, have = r.width / r.height;
        if (have > want)
            st0.x = 0.5f - 0.5f * want / have, st1.x = 0.5f + 0.5f * want / have;
        else
            st0.y = 0.5f - 0.5f * have / want, st1.y = 0.5f + 0.5f * have / want;
    }
    const Vector2 uv0{uv.x, uv.y}, uv1{uv.xMax(), uv.yMax()};
    switch (image.imageType) {
        case ImageType::Filled: {
            const float f = image.fillAmount();
            if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
                const bool horizontal = image.fillMethod == FillMethod::Horizontal;
                const bool fromEnd = (image.fillOrigin & 1) == 1;  // right or top
                Vector2 a = st0, b = st1, ua = uv0, ub = uv1;
                float& lo = horizontal ? a.x : a.y;
                float& hi = horizontal ? b.x : b.y;
                float& ulo = horizontal ? ua.x : ua.y;
                float& uhi = horizontal ? ub.x : ub.y;
                const float span = hi - lo, uspan = uhi - ulo;
                if (fromEnd) {
                    lo = hi - span * f;
                    ulo = uhi - uspan * f;
                } else {
                    hi = lo + span * f;
                    uhi = ulo + uspan * f;
                }
                if (isShape(image) && axisAligned(q)) return drawShape(target, image, q, a, b, color, clip);
                drawPart(target, q, a, b, ua, ub, color, texture, clip);
            } else {
                drawRadial(target, q, image, uv, color, texture, clip);
            }
            return;
        }
        case ImageType::Sliced: {
            const Vector4 border = sprite ? sprite->border : Vector4{};
            if (sprite && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0) && r.width > 0 &&
                r.height > 0) {
                const Canvas* canvas = image.canvas();
                const float ppu = canvas ? canvas->referencePixelsPerUnit : 100.0f;
                const float unitsPerPixel = ppu / std::max(1e-6f, sprite->pixelsPerUnit()) /
                                            std::max(1e-6f, image.pixelsPerUnitMultiplier);
                float l = border.x * unitsPerPixel / r.width, b = border.y * unitsPerPixel / r.height;
                float rr = border.z * unitsPerPixel / r.width, t = border.w * unitsPerPixel / r.height;
                // Borders wider than the rectangle shrink together.
                if (l + rr > 1) l = l / (l + rr), rr = 1 - l;
                if (b + t > 1) b = b / (b + t), t = 1 - b;
                const float tw = float(sprite->texture()->width()), th = float(sprite->texture()->height());
                const float xs[4] = {0, l, 1 - rr, 1};
                const float ys[4] = {0, b, 1 - t, 1};
                const float us[4] = {uv0.x, uv0.x + border.x / tw, uv1.x - border.z / tw, uv1.x};
                const float vs[4] = {uv0.y, uv0.y + border.y / th, uv1.y - border.w / th, uv1.y};
                for (int yi = 0; yi < 3; ++yi)
                    for (int xi = 0; xi < 3; ++xi)
                        drawPart(target, q, {xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi]},
                                 {us[xi + 1], vs[yi + 1]}, color, texture, clip);
                return;
            }
            break;
        }
        default:
            break;
    }
    if (isShape(image) && axisAligned(q)) return drawShape(target, image, q, st0, st1, color, clip);
    drawPart(target, q, st0, st1, uv0, uv1, color, texture, clip);
}

// The bitmap font's way: each glyph fitted into its character's box keeping its aspect, centred on the
// line.
void drawBitmapText(Recording& target, const TextGraphic& text, const TextLayout& layout, const Mapper& m,
                    Color color, const PixelRect& clip) {
    const Transform& t = text.transform();
    for (const TextCharacter& c : layout.characters) {
        if (!c.visible) continue;
        Quad q;
        const Vector2 local[4] = {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight};
        bool ok = true;
        for (int i = 0; i < 4 && ok; ++i)
            ok = m.map(t.transformPoint({local[i].x, local[i].y, 0}), q[size_t(i)]);
        if (!ok) continue;
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const Vector2& p : q) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const float w = x1 - x0, h = y1 - y0;
        // The 6 x 8 cell keeps its shape inside the character box, centred on the line.
        const float cellH = std::min(h, w * float(bitmap_font::kCellHeight) / float(bitmap_font::kCellWidth));
        Command g;
        g.kind = Command::Kind::BitmapGlyph;
        g.clip = clip;
        g.character = c.character;
        g.rect = {x0, y1 - 0.5f * (h - cellH), w, cellH};
        if (text.outlineWidth > 0 && layout.lineHeight > 0) {
            std::array<std::pair<int, int>, 24> offsets;
            const int count = outlineOffsets(text.outlineWidth * h / layout.lineHeight, offsets);
            Command rim = g;
            rim.color = text.outlineColor;
            rim.color.a *= color.a;
            for (int k = 0; k < count; ++k) {
                rim.rect.x = g.rect.x + float(offsets[size_t(k)].first);
                rim.rect.y = g.rect.y + float(offsets[size_t(k)].second);
                target.commands.push_back(rim);
            }
        }
        g.color = color;
        target.commands.push_back(g);
    }
}

// A font face's way: line by line, each line's characters with the font's own advances, aligned in the
// line's laid-out box (see engine/font/line_drawing.h), so the layout's metric keeps its meaning. Every
// line of a label is drawn at one size: the largest at which each line fits its box.
void drawFontText(Recording& target, FontFace& face, const TextGraphic& text, const TextLayout& layout,
                  const Mapper& m, Color color, const PixelRect& clip) {
    if (layout.lineHeight <= 0) return;
    const Transform& t = text.transform();
    const int column = int(text.alignment) % 3;
    const font_lines::Align align = column == 0   ? font_lines::Align::Left
                                    : column == 1 ? font_lines::Align::Center
                                                  : font_lines::Align::Right;
    // The lines are recorded as they are laid out; their common size is known after the last, and then
    // their glyphs are placed (so playing them makes no call into the font).
    const size_t firstCommand = target.commands.size();
    target.linesUsed = 0;
    float size = -1;
    const std::vector<TextCharacter>& chars = layout.characters;
    for (size_t i = 0; i < chars.size();) {
        size_t end = i;
        const size_t lineIndex = target.linesUsed;
        font_lines::Line& line = target.newLine();
        const TextCharacter* first = nullptr;
        const TextCharacter* last = nullptr;
        for (; end < chars.size() && chars[end].line == chars[i].line; ++end) {
            const TextCharacter& c = chars[end];
            if (c.topRight.x <= c.topLeft.x) continue;  // dropped at a line break
            if (!first) first = &c;
            last = &c;
            line.characters.push_back(c.character);
            line.shown.push_back(c.visible);
        }
        i = end;
        if (!first) {
            --target.linesUsed;
            continue;
        }
        const Vector2 local[4] = {first->bottomLeft, first->topLeft, last->topRight, last->bottomRight};
        Quad q;
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k)
            ok = m.map(t.transformPoint({local[k].x, local[k].y, 0}), q[size_t(k)]);
        if (!ok) {
            --target.linesUsed;
            continue;
        }
        font_lines::Box box{q[0].x, q[0].y, q[0].x, q[0].y};
        for (const Vector2& p : q) {
            box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y), box.top = std::max(box.top, p.y);
        }
        const float asked = layout.fontSize * (box.top - box.bottom) / layout.lineHeight;
        const float fitted = font_lines::fittedSize(face, line.characters, asked, box.right - box.left);
        size = size < 0 ? fitted : std::min(size, fitted);
        Command c;
        c.kind = Command::Kind::Glyphs;
        c.clip = clip;
        c.color = color;
        c.box = box;
        if (text.outlineWidth > 0) {
            c.outline = text.outlineWidth * (box.top - box.bottom) / layout.lineHeight;
            c.outlineColor = text.outlineColor;
            c.outlineColor.a *= color.a;
        }
        c.first = uint32_t(lineIndex);  // the line, until it is placed
        target.commands.push_back(c);
    }
    for (size_t k = firstCommand; k < target.commands.size(); ++k) {
        Command& c = target.commands[k];
        const font_lines::Line& line = target.lines[c.first];
        c.first = uint32_t(target.glyphs.size());
        font_lines::placeLine(face, line, c.box, size, align, target.glyphs);
        c.count = uint32_t(target.glyphs.size() - c.first);
    }
}

void drawText(Recording& target, const TextGraphic& text, const Mapper& m, Color color,
              const PixelRect& clip) {
    const TextLayout& layout = text.cachedLayout();
    if (FontFace* face = Fonts::face(text.font))
        drawFontText(target, *face, text, layout, m, color, clip);
    else
        drawBitmapText(target, text, layout, m, color, clip);
}

bool inCullingMask(int mask, const GameObject& go) {
    return ((unsigned(mask) >> unsigned(go.layer())) & 1u) != 0;
}

// The clip of a graphic: the pass's viewport within every mask above it. False when a mask hides it.
bool clipOf(const Graphic& g, const Mapper& m, PixelRect clip, PixelRect& out) {
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        const Mask* mask = go.getComponent<Mask>();
        const RectMask2D* rectMask = go.getComponent<RectMask2D>();
        const bool masking = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
        if (!masking) continue;
        const RectTransform* rt = go.getComponent<RectTransform>();
        Quad q;
        if (!rt || !mappedCorners(*rt, m, q)) return false;
        clip = clip.intersect(boundsOf(q));
        if (clip.empty()) return false;
    }
    out = clip;
    return true;
}

void drawGraphic(Recording& target, const Graphic& g, const Mapper& m, const PixelRect& viewport) {
    if (const Mask* mask = g.getComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic) return;
    const Color color = g.finalColor();
    if (color.a <= 0) return;
    PixelRect clip;
    if (!clipOf(g, m, viewport, clip)) return;
    if (const auto* text = dynamic_cast<const TextGraphic*>(&g)) {
        drawText(target, *text, m, color, clip);
    } else {
        Quad q;
        if (!mappedCorners(g.rectTransform(), m, q)) return;
        if (const auto* image = dynamic_cast<const Image*>(&g)) {
            drawImage(target, *image, q, color, clip);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
            const auto* texture = dynamic_cast<const Texture2D*>(raw->texture.get());
            drawPart(target, q, {0, 0}, {1, 1}, {0, 0}, {1, 1}, color, texture, clip);
        } else {
            return;
        }
    }
    ++state().drawn;
}

// The enabled graphics under a root canvas in hierarchy order, with their canvas's sorting order.
void collectGraphics(Canvas& root, std::vector<std::pair<int, const Graphic*>>& out) {
    root.gameObject().visitUntil(
        [&out](GameObject& go) {
            go.findComponent<Graphic>([&out](const Graphic& g) {
                if (g.enabled()) {
                    const Canvas* c = g.canvas();
                    out.emplace_back(c ? c->effectiveSortingOrder() : 0, &g);
                }
                return false;
            });
            return true;
        },
        false);
}

// The pixels a call's bounds cover within its clip (what it may cost to play).
int64_t boundsArea(const Recording& rec, const Command& c) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    switch (c.kind) {
        case Command::Kind::Rect:
        case Command::Kind::Texture:
            x0 = c.rect.xMin(), y0 = c.rect.yMin(), x1 = c.rect.xMax(), y1 = c.rect.yMax();
            break;
        case Command::Kind::BitmapGlyph:
            x0 = c.rect.x, y0 = c.rect.y - c.rect.height, x1 = c.rect.x + c.rect.width, y1 = c.rect.y;
            break;
        case Command::Kind::Glyphs:
            x0 = c.box.left - c.outline, y0 = c.box.bottom - c.outline;
            x1 = c.box.right + c.outline, y1 = c.box.top + c.outline;
            break;
        case Command::Kind::Shape: {
            const float reach = c.softness * 0.5f + 1;
            x0 = c.rect.xMin() - reach, y0 = c.rect.yMin() - reach;
            x1 = c.rect.xMax() + reach, y1 = c.rect.yMax() + reach;
            break;
        }
        case Command::Kind::Triangles: {
            if (c.count == 0) return 0;
            const draw2d::Vertex* v = rec.vertices.data() + c.first;
            x0 = x1 = v[0].position.x, y0 = y1 = v[0].position.y;
            for (uint32_t i = 1; i < c.count; ++i) {
                x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
                y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
            }
            break;
        }
    }
    const auto lo = [](float f) { return f == f ? int(std::clamp(std::floor(f), -1e8f, 1e8f)) : 0; };
    const auto hi = [](float f) { return f == f ? int(std::clamp(std::ceil(f), -1e8f, 1e8f)) : 0; };
    const PixelRect r = PixelRect{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)}.intersect(c.clip);
    return r.empty() ? 0 : int64_t(r.width) * r.height;
}

// Records the canvases belonging to one pass, in drawing order.
void record(const OverlayPass& pass, Recording& rec) {
    CanvasRendererState& st = state();
    rec.clear();
    rec.viewport = pass.viewport;
    std::vector<Canvas*>& roots = st.roots;
    roots.clear();
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isRootCanvas()) continue;
        const Camera* cam = c->worldCamera.get();
        bool take = false;
        if (!pass.camera)
            take = c->renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
                   (c->renderMode == CanvasRenderMode::ScreenSpaceCamera && !cam);
        else if (c->renderMode == CanvasRenderMode::ScreenSpaceCamera)
            take = cam == pass.camera;
        else if (c->renderMode == CanvasRenderMode::WorldSpace)
            take = inCullingMask(pass.camera->cullingMask, c->gameObject());
        if (take) roots.push_back(c);
    }
    if (roots.empty()) return;
    Canvas::forceUpdateCanvases();
    Mapper screen;
    const float sw = float(std::max(1, Screen::width())), sh = float(std::max(1, Screen::height()));
    screen.ox = float(pass.viewport.x);
    screen.oy = float(pass.viewport.y);
    screen.sx = float(pass.viewport.width) / sw;
    screen.sy = float(pass.viewport.height) / sh;
    Mapper projected;
    projected.projectThrough = pass.camera;

    std::vector<Item>& items = st.items;
    std::vector<std::pair<int, const Graphic*>>& found = st.found;
    items.clear();
    for (Canvas* c : roots) {
        found.clear();
        const Mapper* m = c->renderMode == CanvasRenderMode::WorldSpace ? &projected : &screen;
        collectGraphics(*c, found);
        for (auto& [order, g] : found)
            items.push_back({order, items.size(), g, m});
    }
    // By sorting order, then in the order found (a stable sort, without its buffer).
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Item& i : items)
        drawGraphic(rec, *i.graphic, *i.mapper, pass.viewport);

    // An opaque rectangle over the whole pass hides every call before it.
    const PixelRect whole = pass.viewport.intersect(pass.target.bounds());
    for (size_t k = rec.commands.size(); k-- > 0;) {
        const Command& c = rec.commands[k];
        const bool flat =
            c.kind == Command::Kind::Rect || (c.kind == Command::Kind::Shape && c.radius <= 0 &&
                                              c.softness <= 0 && Color32::fromColor(c.bottom).a == 255);
        if (!flat || Color32::fromColor(c.color).a != 255) continue;
        const PixelRect drawn = c.clip.intersect(pass.target.bounds());
        const int x0 = int(std::ceil(c.rect.xMin() - 0.5f)), x1 = int(std::ceil(c.rect.xMax() - 0.5f));
        const int y0 = int(std::ceil(c.rect.yMin() - 0.5f)), y1 = int(std::ceil(c.rect.yMax() - 0.5f));
        if (x0 <= whole.x && x1 >= whole.xMax() && y0 <= whole.y && y1 >= whole.yMax() &&
            drawn.x <= whole.x && drawn.xMax() >= whole.xMax() && drawn.y <= whole.y &&
            drawn.yMax() >= whole.yMax()) {
            rec.start = k;
            rec.covered = !whole.empty();
            break;
        }
    }
    for (size_t k = rec.start; k < rec.commands.size(); ++k)
        rec.pixels += boundsArea(rec, rec.commands[k]);
}

// Plays one call into the rows of `rows` of the target.
void play(FrameBuffer& target, const Recording& rec, const Command& c, const PixelRect& rows) {
    const PixelRect clip = c.clip.intersect({c.clip.x, rows.y, c.clip.width, rows.height});
    if (clip.empty()) return;
    switch (c.kind) {
        case Command::Kind::Rect:
            draw2d::fillRect(target, c.rect, c.color, clip);
            break;
        case Command::Kind::Texture:
            draw2d::drawTexture(target, c.rect, *c.texture, c.uv, c.color, clip);
            break;
        case Command::Kind::Triangles:
            // The rasteriser maps positions through the whole clip; only the rows are the band's.
            draw2d::drawTriangles(target, rec.vertices.data() + c.first, c.count,
                                  rec.indices.data() + c.firstIndex, c.indexCount, c.texture, c.clip, rows);
            break;
        case Command::Kind::Glyphs: {
            if (c.outline > 0) {
                std::array<std::pair<int, int>, 24> offsets;
                const int count = outlineOffsets(c.outline, offsets);
                const Color32 rim = Color32::fromColor(c.outlineColor);
                for (uint32_t i = c.first; i < c.first + c.count; ++i) {
                    const font_lines::PlacedGlyph& g = rec.glyphs[i];
                    for (int k = 0; k < count; ++k)
                        font_lines::drawGlyph(target, *g.glyph, g.penX + offsets[size_t(k)].first,
                                              g.baselineY + offsets[size_t(k)].second, rim, clip);
                }
            }
            const Color32 colour = Color32::fromColor(c.color);
            for (uint32_t i = c.first; i < c.first + c.count; ++i) {
                const font_lines::PlacedGlyph& g = rec.glyphs[i];
                font_lines::drawGlyph(target, *g.glyph, g.penX, g.baselineY, colour, clip);
            }
            break;
        }
        case Command::Kind::Shape: {
            const draw2d::RoundedRect hole{c.hole, c.radius, 0, c.color, c.color};
            draw2d::fillRoundedRect(target, {c.rect, c.radius, c.softness, c.color, c.bottom}, clip,
                                    c.hole.width > 0 ? &hole : nullptr);
            break;
        }
        case Command::Kind::BitmapGlyph:
            bitmap_font::drawGlyph(target, c.character, c.rect.x, c.rect.y, c.rect.width, c.rect.height,
                                   c.color, clip);
            break;
    }
}

// Plays a recording: with raster threads and a large pass, band by band of rows on the raster workers
// (each band plays every call clipped to its rows, so the pixels are those of playing it whole).
void play(FrameBuffer& target, const Recording& rec) {
    if (rec.start >= rec.commands.size()) return;
    const PixelRect area = rec.viewport.intersect(target.bounds());
    if (area.empty()) return;
    const int threads = rec.pixels >= kTiledPixels ? RenderSystem::rasterThreads() : 1;
    const int bands = threads > 1 ? std::min(threads * 2, area.height) : 1;
    struct Job {
        FrameBuffer& target;
        const Recording& rec;
        PixelRect area;
        int rowsPerBand;
    } job{target, rec, area, (area.height + bands - 1) / bands};
    RasterWorkers::instance().run(
        threads, bands,
        [](void* context, int band) {
            const Job& j = *static_cast<const Job*>(context);
            const int y0 = j.area.y + band * j.rowsPerBand, y1 = std::min(j.area.yMax(), y0 + j.rowsPerBand);
            if (y0 >= y1) return;
            const PixelRect rows{j.area.x, y0, j.area.width, y1 - y0};
            for (size_t k = j.rec.start; k < j.rec.commands.size(); ++k)
                play(j.target, j.rec, j.rec.commands[k], rows);
        },
        &job);
}

}  // namespace

void CanvasRenderer::draw(const OverlayPass& pass) {
    CanvasRendererState& st = state();
    if (!pass.camera) {
        // The screen pass: recorded by the cover query ahead of the cameras when it ran this frame.
        const bool recorded =
            st.screenRecorded && st.screenTarget == &pass.target && st.screen.viewport == pass.viewport;
        st.screenRecorded = false;
        if (!recorded) record(pass, st.screen);
        play(pass.target, st.screen);
        return;
    }
    record(pass, st.camera);
    play(pass.target, st.camera);
}

bool CanvasRenderer::coversScreen(const OverlayPass& pass) {
    CanvasRendererState& st = state();
    if (pass.camera) return false;
    record(pass, st.screen);
    st.screenRecorded = true;
    st.screenTarget = &pass.target;
    return st.screen.covered;
}

void CanvasRenderer::install() {
    CanvasRendererState& s = state();
    if (s.drawerId == 0 || !Overlay::hasDrawer(s.drawerId))
        s.drawerId =
            Overlay::addDrawer([](const OverlayPass& pass) { CanvasRenderer::draw(pass); }, 0,
                               [](const OverlayPass& pass) { return CanvasRenderer::coversScreen(pass); });
    RectTransformUtility::setCameraBridge(
        {[](const Camera& c, Vector2 p) { return c.screenPointToRay(p); },
         [](const Camera& c, Vector3 w) { return c.worldToScreenPoint(w); }});
}

long long CanvasRenderer::graphicsDrawn() {
    return state().drawn;
}

}  // namespace engine
