/*
 * Turns clip-space triangles into pixels, either at once or through per-band queues replayed on
 * the worker pool. A triangle is tested against the clip planes, cut to a polygon where needed,
 * mapped to buffer pixels, split into a fan, snapped to integers and matched with a fillSpans
 * variant. With no list open that variant runs immediately; otherwise the triangle is stored with
 * its state and its index goes to the bands its rows touch. begin() sets the target, scissor and
 * band layout that later calls read, and finish() draws the bands, adds up their pixel counts and
 * closes the lists. Both paths end in the same fillSpans code.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/raster_workers.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Clip-space guard band: geometry may reach this many viewport half-sizes beyond the centre before it
// is clipped, so almost every triangle skips clipping while fixed-point coordinates stay small.
constexpr float kGuard = 4.0f;
// Bounds the integer arithmetic together with kGuard: in an 8192-pixel viewport the guard band
// reaches 16384 pixels from the centre, or 2^22 units, so edge products stay near 2^46 and fit in
// int64_t.
constexpr int kSubBits = 8;
constexpr int kSub = 1 << kSubBits;

// One bit per plane. clipAndFill walks them by shifting from 1 up to kTop, so kTop has to stay the
// highest bit.
enum : unsigned { kNear = 1, kFar = 2, kLeft = 4, kRight = 8, kBottom = 16, kTop = 32 };

// Compares against multiples of w instead of dividing first, so it also works for points with w
// zero or negative. A point exactly on a plane counts as inside, which agrees with planeDistance
// >= 0.
unsigned outcode(const RasterVertex& v) {
    unsigned c = 0;
    if (v.z < -v.w) c |= kNear;
    if (v.z > v.w) c |= kFar;
    if (v.x < -kGuard * v.w) c |= kLeft;
    if (v.x > kGuard * v.w) c |= kRight;
    if (v.y < -kGuard * v.w) c |= kBottom;
    if (v.y > kGuard * v.w) c |= kTop;
    return c;
}

// Signed distance to a clip plane (inside when >= 0).
float planeDistance(const RasterVertex& v, unsigned plane) {
    switch (plane) {
        case kNear:
            return v.z + v.w;
        case kFar:
            return v.w - v.z;
        case kLeft:
            return v.x + kGuard * v.w;
        case kRight:
            return kGuard * v.w - v.x;
        case kBottom:
            return v.y + kGuard * v.w;
        default:
            return kGuard * v.w - v.y;
    }
}

// Interpolates all ten components, w included, before the perspective divide, so the new vertex
// lies on the clip-space edge.
RasterVertex lerpVertex(const RasterVertex& a, const RasterVertex& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.x, b.x), l(a.y, b.y), l(a.z, b.z), l(a.w, b.w), l(a.r, b.r),
            l(a.g, b.g), l(a.b, b.b), l(a.a, b.a), l(a.u, b.u), l(a.v, b.v)};
}

// Clamps before rounding: a colour plane evaluated at a pixel centre can land slightly outside
// 0..255, and the cast would not hold such a value.
inline uint8_t toByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
    return uint8_t(v + 0.5f);
}

// Rounds to the nearest 1/256 pixel, so 10.5 becomes 2688. Winding, coverage and band sorting all
// use these integers, which keeps them in agreement with each other.
inline int64_t snap(float v) {
    return int64_t(std::lround(v * float(kSub)));
}

}  // namespace

// Queued work is drawn first because it was sorted for the current band layout. finish() also
// closes the lists, so plain triangles are drawn at once until a list is opened again.
void Rasterizer::setThreads(int threads) {
    finish();
    threads_ = std::clamp(threads, 1, 256);
}

void Rasterizer::begin(FrameBuffer& target, const PixelRect& viewport) {
    // Has to come before target_ and the band layout change, since queued triangles belong to the
    // earlier target and its bands.
    finish();
    target_ = &target;
    // Kept unclipped: drawClipped maps coordinates with the full viewport, so a viewport partly
    // off the target does not squeeze the picture. The clipping goes into scissor_.
    viewport_ = viewport;
    const PixelRect v = viewport.intersect(target.bounds());
    // Flips y-up to y-down rows. In a target 100 high, a viewport with y 10 and height 30 ends at
    // 40, so the scissor starts at row 60 and ends before row 90.
    scissor_ = {v.x, target.height() - v.yMax(), v.width, v.height};
    rowBegin_ = scissor_.y;
    rowEnd_ = scissor_.yMax();
    pixels_ = 0;
    if (threads_ > 1) {
        // A few bands per thread, so a band of dense geometry does not hold the others up.
        bandCount_ = std::clamp(threads_ * 4, 1, std::max(1, scissor_.height));
        // Rounds up so the bands cover every row, which can leave the last ones empty. With 100
        // rows and 32 bands each has 4 rows, bands 0 to 24 cover everything and the rest get
        // nothing.
        bandRows_ = (scissor_.height + bandCount_ - 1) / std::max(1, bandCount_);
        bandPixels_.assign(size_t(bandCount_), 0);
        // Opens the list that plain drawTriangle calls use. An open list is also what makes
        // clear() wait instead of acting at once.
        addLists(1);
    }
}

void Rasterizer::begin(FrameBuffer& target, const PixelRect& viewport, const PixelRect& rows) {
    begin(target, viewport);
    rowBegin_ = std::clamp(target.height() - rows.yMax(), scissor_.y, scissor_.yMax());
    // The lower limit is rowBegin_, so rows outside the viewport give an empty range, not a
    // reversed one. With height 100, rows at y 20 and height 10 become buffer rows 70 to 80.
    rowEnd_ = std::clamp(target.height() - rows.y, rowBegin_, scissor_.yMax());
}

void Rasterizer::clear(Color32 colour, bool depthOnly) {
    if (!target_) return;
    if (listsOpen_ == 0) {
        if (depthOnly)
            target_->clearDepth(viewport_);
        else
            target_->clear(viewport_, colour);
        return;
    }
    // Triangles queued before the clear would be drawn after it: draw them first.
    if (std::any_of(lists_.begin(), lists_.begin() + std::ptrdiff_t(listsOpen_),
                    [](const List& l) { return !l.queued.empty(); })) {
        // finish() closes every list, so indices handed out by earlier addLists calls no longer
        // hold: just list 0 is open after this.
        finish();
        addLists(1);
    }
    if (clearPending_ && depthOnly) return;  // the clear waiting clears the depth already
    // A full clear replaces a waiting depth-only one, since it covers depth as well.
    clearPending_ = true;
    clearDepthOnly_ = depthOnly;
    // Equal top and bottom colours are how drawBand tells a flat clear from a gradient.
    clearColour_ = clearBottom_ = colour;
}

void Rasterizer::clearGradient(Color32 top, Color32 bottom) {
    if (top == bottom || !target_) return clear(top, false);
    if (listsOpen_ == 0) {
        target_->clearColor(viewport_, top, bottom, viewport_);
        target_->clearDepth(viewport_);
        return;
    }
    // The order matters: clear() may draw the queue and sets both colours to `top`, so the bottom
    // colour has to be stored after it.
    clear(top, false);
    clearBottom_ = bottom;
}

// With one thread, no target or a count of zero or less, nothing is opened and the returned index
// refers to no open list; drawTriangle then draws at once.
int Rasterizer::addLists(int count) {
    const size_t first = listsOpen_;
    if (threads_ <= 1 || !target_ || count <= 0) return int(first);
    listsOpen_ += size_t(count);
    // Growing the vector can move the List objects, which would leave a thread that is filling one
    // with a dangling pointer. Hence no list may be in use during this call.
    if (lists_.size() < listsOpen_) lists_.resize(listsOpen_);
    for (size_t i = first; i < listsOpen_; ++i)
        lists_[i].bands.resize(size_t(bandCount_));
    return int(first);
}

namespace {

// First pixel whose centre is at or right of (or below) v, rounding up. Centres lie at p * 256 +
// 128, so v = 128 gives 0 and v = 129 gives 1.
inline int firstPixel(int64_t v) {
    return int((v - kSub / 2 + kSub - 1) >> kSubBits);
}
// Last pixel whose centre is at or before v, rounding down: v = 128 gives 0 and v = 127 gives -1.
// The shift floors negative values, where a division would round towards zero.
inline int lastPixel(int64_t v) {
    return int((v - kSub / 2) >> kSubBits);
}

}  // namespace

// The job given to RasterWorkers, with the rasteriser as its context. Several bands run at once
// without a lock because each writes its own buffer rows and its own bandPixels_ entry, and reads
// the lists and state without changing them.
void Rasterizer::drawBand(void* self, int band) {
    auto& r = *static_cast<Rasterizer*>(self);
    const int rowBegin = r.scissor_.y + band * r.bandRows_;
    const int rowEnd = std::min(rowBegin + r.bandRows_, r.scissor_.yMax());
    // The row check skips bands that lie past the scissor's end, which rounding up bandRows_ can
    // produce.
    if (r.clearPending_ && rowBegin < rowEnd) {
        // Buffer rows run down from the top; the rectangle's y up from the bottom.
        const PixelRect rows{r.scissor_.x, r.target_->height() - rowEnd, r.scissor_.width, rowEnd - rowBegin};
        if (r.clearDepthOnly_)
            r.target_->clearDepth(rows);
        else if (r.clearBottom_ == r.clearColour_)
            r.target_->clear(rows, r.clearColour_);
        else {
            // The viewport is passed along with the band's rows so the gradient spans the whole
            // viewport and does not restart in each band.
            r.target_->clearColor(rows, r.clearColour_, r.clearBottom_, r.viewport_);
            r.target_->clearDepth(rows);
        }
    }
    int64_t written = 0;
    // Lists in order, then ascending indices within the band, give submission order for every
    // pixel. Blending and depth ties depend on it.
    for (size_t l = 0; l < r.listsOpen_; ++l) {
        const List& list = r.lists_[l];
        for (uint32_t i : list.bands[size_t(band)]) {
            const Queued& q = list.queued[i];
            written += (r.*q.fill)(q.a, q.b, q.c, q.f, list.states[q.state], rowBegin, rowEnd);
        }
    }
    r.bandPixels_[size_t(band)] = written;
}

void Rasterizer::finish() {
    if (listsOpen_ == 0) return;
    const auto open = lists_.begin() + std::ptrdiff_t(listsOpen_);
    // A waiting clear has to run even when no triangle was queued.
    if (clearPending_ || std::any_of(lists_.begin(), open, [](const List& l) { return !l.queued.empty(); })) {
        // Returns once all bands are done, so the counts can be read and the queues emptied below
        // without a lock.
        RasterWorkers::instance().run(threads_, bandCount_, &Rasterizer::drawBand, this);
        for (int64_t& written : bandPixels_) {
            pixels_ += written;
            written = 0;
        }
    }
    clearPending_ = false;
    for (auto l = lists_.begin(); l != open; ++l) {
        if (l->queued.empty()) continue;
        // clear() keeps the capacity, so later frames can refill the vectors without allocating.
        // Skipping lists with nothing queued is enough, as states and bands are filled just for
        // queued triangles.
        l->queued.clear();
        l->states.clear();
        for (std::vector<uint32_t>& band : l->bands)
            band.clear();
    }
    // Makes a second finish() return at its first line.
    listsOpen_ = 0;
}

void Rasterizer::drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& s) {
    clipAndFill(a, b, c, s, listsOpen_ > 0 ? &lists_[listsOpen_ - 1] : nullptr);
}

void Rasterizer::drawTriangle(int list, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& s) {
    // An index that is not open means immediate drawing. This is the one-thread case, where
    // addLists returns 0 with no list open.
    const bool queued = list >= 0 && size_t(list) < listsOpen_;
    clipAndFill(a, b, c, s, queued ? &lists_[size_t(list)] : nullptr);
}

// Rejects, accepts or clips one triangle. It writes to nothing shared when a list is given, which
// is what lets threads fill different lists at the same time.
void Rasterizer::clipAndFill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             const RasterState& s, List* list) {
    if (!target_ || scissor_.empty()) return;
    const unsigned ca = outcode(a), cb = outcode(b), cc = outcode(c);
    if (ca & cb & cc) return;  // wholly outside one plane
    const RasterVertex tri[3] = {a, b, c};
    // The usual case: no vertex is outside any plane, so the triangle goes on uncut.
    if ((ca | cb | cc) == 0) return drawClipped(tri, 3, s, list);

    // Sutherland-Hodgman against the planes the triangle crosses.
    RasterVertex bufA[12], bufB[12];
    // The two buffers swap roles after each plane. Each plane adds at most one vertex to a convex
    // polygon, so six planes turn 3 vertices into at most 9, within the 12 there is room for.
    RasterVertex* in = bufA;
    RasterVertex* out = bufB;
    int n = 3;
    std::copy(tri, tri + 3, in);
    const unsigned crossed = ca | cb | cc;
    for (unsigned plane = 1; plane <= kTop; plane <<= 1) {
        if (!(crossed & plane)) continue;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const RasterVertex& p = in[i];
            const RasterVertex& q = in[(i + 1) % n];
            const float dp = planeDistance(p, plane), dq = planeDistance(q, plane);
            if (dp >= 0) out[m++] = p;
            // An edge with ends on different sides gets a vertex where it crosses. With dp = 3 and
            // dq = -1, t is 3 / 4. The signs differ, so the divisor is not zero.
            if ((dp >= 0) != (dq >= 0)) out[m++] = lerpVertex(p, q, dp / (dp - dq));
        }
        std::swap(in, out);
        n = m;
        // Fewer than three vertices enclose no area, and the modulo above would fail with none.
        if (n < 3) return;
    }
    drawClipped(in, n, s, list);
}

void Rasterizer::drawClipped(const RasterVertex* poly, int count, const RasterState& s, List* list) {
    ScreenVertex sv[12];
    const float vx = float(viewport_.x), vw = float(viewport_.width), vh = float(viewport_.height);
    // Taken from the unclipped viewport, so it is negative when the viewport reaches above the
    // target.
    const float top = float(target_->height() - viewport_.yMax());  // buffer row of the viewport's top
    for (int i = 0; i < count; ++i) {
        const RasterVertex& p = poly[i];
        // Points here satisfy -w <= z <= w after the near and far tests, so w is not negative and
        // the divide does not mirror them.
        const float iw = 1.0f / p.w;
        const float nx = p.x * iw, ny = p.y * iw, nz = p.z * iw;
        // Maps -1..1 to the viewport: with x 10 and width 200, nx = 0 lands at 110. The y term is
        // reversed, so ny = 1 falls on the top row.
        sv[i] = {vx + (nx * 0.5f + 0.5f) * vw,
                 top + (0.5f - ny * 0.5f) * vh,
                 nz * 0.5f + 0.5f,
                 p.r,
                 p.g,
                 p.b,
                 p.a,
                 p.u,
                 p.v};
    }
    // The clipped polygon is convex, so a fan from vertex 0 covers it with the winding kept; five
    // vertices give three triangles.
    for (int i = 1; i + 1 < count; ++i)
        fill(sv[0], sv[i], sv[i + 1], s, list);
}

// Sets up one triangle: culls it, orders it, picks its fill routine, then draws or queues it.
void Rasterizer::fill(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                      const RasterState& s, List* list) {
    const int64_t x0 = snap(v0.x), y0 = snap(v0.y), x1 = snap(v1.x), y1 = snap(v1.y), x2 = snap(v2.x),
                  y2 = snap(v2.y);
    const int64_t area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    // Triangles that collapse when snapped cover no pixel, and fillSpans divides by this area.
    if (area == 0) return;
    // Positive area is clockwise on screen (buffer rows grow downwards): a front face.
    const bool front = area > 0;
    if (!front && s.cullBackFaces) return;
    if (front && s.cullFrontFaces) return;
    const ScreenVertex& a = v0;
    // Swapping two vertices of a back face makes the area positive, so fillSpans can treat
    // positive edge values as inside for both windings. The Fixed coordinates below have to be
    // swapped the same way.
    const ScreenVertex& b = front ? v1 : v2;
    const ScreenVertex& c = front ? v2 : v1;
    const Fixed f = front ? Fixed{x0, y0, x1, y1, x2, y2} : Fixed{x0, y0, x2, y2, x1, y1};
    const bool textured = s.texture != nullptr;
    // When all three colours are equal, the fill uses vertex 0's colour and skips the four colour
    // planes.
    const bool smooth = !(a.r == b.r && a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b &&
                          a.a == b.a && a.a == c.a);
    const SpanFill fillRows = spanFill(textured, s.blend, smooth);
    if (!list) {
        if (rowBegin_ < rowEnd_) pixels_ += (this->*fillRows)(a, b, c, f, s, rowBegin_, rowEnd_);
        return;
    }
    // Queue it in the bands its rows touch.
    const int py0 = std::max(firstPixel(std::min({f.y0, f.y1, f.y2})), scissor_.y);
    const int py1 = std::min(lastPixel(std::max({f.y0, f.y1, f.y2})), scissor_.yMax() - 1);
    // bandRows_ is zero for an empty scissor, and it is the divisor below.
    if (py0 > py1 || bandRows_ <= 0) return;
    // Consecutive triangles with the same state share one entry. Queued triangles refer to it by
    // index because the vector may move as it grows.
    if (list->states.empty() || !(list->states.back() == s)) list->states.push_back(s);
    const auto index = uint32_t(list->queued.size());
    list->queued.push_back({a, b, c, f, fillRows, uint32_t(list->states.size() - 1)});
    // With 4 rows per band and a scissor from row 60, rows 62 to 69 give bands 0 to 2, and the
    // triangle's index goes into all three.
    const int first = (py0 - scissor_.y) / bandRows_, last = (py1 - scissor_.y) / bandRows_;
    for (int band = first; band <= last; ++band)
        list->bands[size_t(band)].push_back(index);
}

Rasterizer::SpanFill Rasterizer::spanFill(bool textured, bool blend, bool smooth) {
    static constexpr SpanFill table[8] = {
        &Rasterizer::fillSpans<false, false, false>, &Rasterizer::fillSpans<false, false, true>,
        &Rasterizer::fillSpans<false, true, false>,  &Rasterizer::fillSpans<false, true, true>,
        &Rasterizer::fillSpans<true, false, false>,  &Rasterizer::fillSpans<true, false, true>,
        &Rasterizer::fillSpans<true, true, false>,   &Rasterizer::fillSpans<true, true, true>,
    };
    // The table order has to match these weights: textured and smooth without blending is 4 + 1 =
    // 5, the entry <true, false, true>.
    return table[(textured ? 4 : 0) + (blend ? 2 : 0) + (smooth ? 1 : 0)];
}

// Finds each row's covered span from integer edge functions, then steps depth, colour and texture
// coordinates across it. The options are template parameters, so their tests are settled at
// compile time instead of per pixel. Expects the positive area that fill() arranges.
template <bool Textured, bool Blend, bool Smooth>
int64_t Rasterizer::fillSpans(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                              const Fixed& f, const RasterState& s, int rowBegin, int rowEnd) const {
    const int64_t X0 = f.x0, Y0 = f.y0, X1 = f.x1, Y1 = f.y1, X2 = f.x2, Y2 = f.y2;
    const int64_t area = (X1 - X0) * (Y2 - Y0) - (Y1 - Y0) * (X2 - X0);

    // Pixel range whose centres (p * 256 + 128) can be inside, clipped to the scissor.
    const int px0 = std::max(firstPixel(std::min({X0, X1, X2})), scissor_.x);
    const int px1 = std::min(lastPixel(std::max({X0, X1, X2})), scissor_.xMax() - 1);
    const int py0 = std::max(firstPixel(std::min({Y0, Y1, Y2})), scissor_.y);
    const int py1 = std::min(lastPixel(std::max({Y0, Y1, Y2})), scissor_.yMax() - 1);
    if (px0 > px1 || py0 > py1) return 0;

    // Edge k runs from vertex k to vertex k + 1; E(p) = (Xb - Xa)(py - Ya) - (Yb - Ya)(px - Xa) is
    // positive inside. Top edges (horizontal, running right) and left edges (running up) own the
    // pixels exactly on them; the others lose those pixels through a bias of one.
    struct Edge {
        int64_t dx, dy, bias;
    };
    auto edge = [](int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
        const int64_t dx = xb - xa, dy = yb - ya;
        const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        // The edge values are integers, so subtracting 1 changes the outcome just for pixels
        // exactly on the edge, where 0 becomes -1. Two triangles on either side of an edge run
        // along it in opposite directions, so one of them owns those pixels.
        return Edge{dx, dy, topLeft ? 0 : 1};
    };
    const Edge e0 = edge(X0, Y0, X1, Y1), e1 = edge(X1, Y1, X2, Y2), e2 = edge(X2, Y2, X0, Y0);
    const int64_t cx = int64_t(px0) * kSub + kSub / 2, cy = int64_t(py0) * kSub + kSub / 2;
    int64_t row0 = e0.dx * (cy - Y0) - e0.dy * (cx - X0) - e0.bias;
    int64_t row1 = e1.dx * (cy - Y1) - e1.dy * (cx - X1) - e1.bias;
    int64_t row2 = e2.dx * (cy - Y2) - e2.dy * (cx - X2) - e2.bias;
    // One pixel to the right is kSub units, which changes E by -dy * 256; one row down changes it
    // by dx * 256.
    const int64_t stepX0 = -e0.dy * kSub, stepX1 = -e1.dy * kSub, stepX2 = -e2.dy * kSub;
    const int64_t stepY0 = e0.dx * kSub, stepY1 = e1.dx * kSub, stepY2 = e2.dx * kSub;

    // Attribute planes over the snapped positions: A(x, y) = A0 + dAdx (x - x0) + dAdy (y - y0).
    const float fx0 = float(X0) / kSub, fy0 = float(Y0) / kSub;
    const float ex1 = float(X1) / kSub - fx0, ey1 = float(Y1) / kSub - fy0;
    const float ex2 = float(X2) / kSub - fx0, ey2 = float(Y2) / kSub - fy0;
    // `area` is in units of 1/65536 square pixel while the offsets above are in pixels, so the
    // factor converts: an area of 65536 gives 1.
    const float invArea = float(kSub) * float(kSub) / float(area);
    struct Plane {
        float dx, dy, start;
    };
    // Offset from vertex 0 to the centre of the first pixel, where each plane's `start` is
    // evaluated.
    const float sx = float(px0) + 0.5f - fx0, sy = float(py0) + 0.5f - fy0;
    auto plane = [&](float a0, float a1, float a2) {
        const float d1 = a1 - a0, d2 = a2 - a0;
        // Solves for the gradient that gives d1 at vertex 1 and d2 at vertex 2, both relative to
        // vertex 0.
        const float dx = (d1 * ey2 - d2 * ey1) * invArea;
        const float dy = (d2 * ex1 - d1 * ex2) * invArea;
        return Plane{dx, dy, a0 + dx * sx + dy * sy};
    };
    const Plane pz = plane(v0.z, v1.z, v2.z);
    Plane pr{}, pg{}, pb{}, pa{}, pu{}, pv{};
    if constexpr (Smooth) {
        pr = plane(v0.r, v1.r, v2.r);
        pg = plane(v0.g, v1.g, v2.g);
        pb = plane(v0.b, v1.b, v2.b);
        pa = plane(v0.a, v1.a, v2.a);
    }
    if constexpr (Textured) {
        pu = plane(v0.u, v1.u, v2.u);
        pv = plane(v0.v, v1.v, v2.v);
    }

    Color32* colour = target_->pixels();
    float* depth = target_->depth();
    const int width = target_->width();
    const bool depthTest = s.depthTest, depthWrite = s.depthWrite;
    const float cutoff = s.alphaCutoff;
    const uint8_t flatR = toByte(v0.r), flatG = toByte(v0.g), flatB = toByte(v0.b), flatA = toByte(v0.a);
    int64_t written = 0;

    // Every value below is computed from (px0, py0) as for the whole triangle, so a band's pixels are
    // the ones the whole triangle would give; the edge functions are exact integers.
    const int rowFirst = std::max(py0, rowBegin), rowLast = std::min(py1, rowEnd - 1);
    if (rowFirst > rowLast) return 0;
    // Jumps to the band's first row in one multiplication, which is exact in integers.
    row0 += stepY0 * (rowFirst - py0);
    row1 += stepY1 * (rowFirst - py0);
    row2 += stepY2 * (rowFirst - py0);
    // The attributes step from px0 along each row by repeated addition (what the pixels were made with),
    // so reaching a row's first covered pixel takes those additions; without depth, colour or texture
    // steps the span starts at once.
    const bool flatSpan = !Smooth && !Textured && !depthTest && !depthWrite;
    const int last = px1 - px0;
    Color32 flat{flatR, flatG, flatB, flatA};
    if (cutoff >= 0 && float(flat.a) < cutoff && flatSpan) return 0;  // every pixel is cut out
    // Has to follow the cutoff test above, which needs the original alpha.
    if (!Blend) flat.a = 255;
    uint32_t flatPacked;
    std::memcpy(&flatPacked, &flat, 4);
    // The texture, read in place.
    const Color32* texels = nullptr;
    int texW = 1, texH = 1;
    float texFW = 1, texFH = 1;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    if constexpr (Textured) {
        texels = s.texture->getPixels32().data();
        texW = s.texture->width();
        texH = s.texture->height();
        texFW = float(texW);
        texFH = float(texH);
        wrap = s.texture->wrapMode;
    }
    for (int py = rowFirst; py <= rowLast; ++py) {
        // The covered pixels of the row, [k0, k1] from px0: where every edge function is >= 0.
        int64_t k0 = 0, k1 = last;
        auto limit = [&](int64_t w, int64_t step) {
            // The edge value is the same along the whole row, so a negative one empties the row
            // and any other sets no limit.
            if (step == 0) {
                if (w < 0) k1 = -1;
            } else if (step > 0) {
                // Rounds up to the first pixel that is not negative: w = -500 and step = 256 give
                // 2, as -500 + 512 = 12.
                if (w < 0) k0 = std::max(k0, (-w + step - 1) / step);
            } else {
                // Rounds down to the last such pixel: w = 500 and step = -256 give 1, as the next
                // would be -12. If w is already negative it can only fall, so the row is empty.
                k1 = w < 0 ? -1 : std::min(k1, w / -step);
            }
        };
        limit(row0, stepX0);
        limit(row1, stepX1);
        limit(row2, stepX2);
        // Advanced before the empty-row test, so a skipped row still leaves the edge values right
        // for the next one.
        row0 += stepY0;
        row1 += stepY1;
        row2 += stepY2;
        if (k0 > k1) continue;
        // Counted from the triangle's first row, not the band's, so the floating-point results do
        // not depend on where bands begin.
        const float rowOffset = float(py - py0);
        float z = pz.start + pz.dy * rowOffset;
        float r = 0, g = 0, b = 0, a = 0, u = 0, v = 0;
        if constexpr (Smooth) {
            r = pr.start + pr.dy * rowOffset;
            g = pg.start + pg.dy * rowOffset;
            b = pb.start + pb.dy * rowOffset;
            a = pa.start + pa.dy * rowOffset;
        }
        if constexpr (Textured) {
            u = pu.start + pu.dy * rowOffset;
            v = pv.start + pv.dy * rowOffset;
        }
        // One pixel to the right: the attributes step by repeated addition, which the frames depend on.
        const auto stepAcross = [&] {
            z += pz.dx;
            if constexpr (Smooth) {
                r += pr.dx;
                g += pg.dx;
                b += pb.dx;
                a += pa.dx;
            }
            if constexpr (Textured) {
                u += pu.dx;
                v += pv.dx;
            }
        };
        const size_t rowIndex = size_t(py) * size_t(width) + size_t(px0);
        const int count = int(k1 - k0 + 1);
        if (flatSpan) {
            Color32* out = colour + rowIndex + size_t(k0);
            if constexpr (Blend) {
                blendSpan(out, count, flat);
            } else {
                uint32_t* words = reinterpret_cast<uint32_t*>(static_cast<void*>(out));
                for (int k = 0; k < count; ++k)
                    words[k] = flatPacked;
            }
            written += count;
            continue;
        }
        for (int64_t k = 0; k < k0; ++k)
            stepAcross();
        Color32* out = colour + rowIndex;
        float* zs = depth + rowIndex;
        for (int64_t k = k0; k <= k1; ++k) {
            // Strictly nearer: at equal depth the pixel drawn earlier stays.
            if (!depthTest || z < zs[k]) {
                Color32 src;
                if constexpr (Smooth) {
                    src = {toByte(r), toByte(g), toByte(b), toByte(a)};
                } else {
                    src = {flatR, flatG, flatB, flatA};
                }
                if constexpr (Textured) {
                    using namespace texture_sampling;
                    // Floor keeps texels even across zero: -0.5 goes to -1, where truncation would
                    // give 0. wrapIndex then brings the index into the texture by its wrap mode.
                    const int tx = wrapIndex(floorToInt(u * texFW), texW, wrap);
                    const int ty = wrapIndex(floorToInt(v * texFH), texH, wrap);
                    const Color32 t = texels[size_t(ty) * size_t(texW) + size_t(tx)];
                    // Adding 127 rounds the product to the nearest value, and a factor of 255
                    // leaves the other one unchanged.
                    src = {uint8_t((src.r * t.r + 127) / 255), uint8_t((src.g * t.g + 127) / 255),
                           uint8_t((src.b * t.b + 127) / 255), uint8_t((src.a * t.a + 127) / 255)};
                }
                // A cut-out pixel writes neither colour nor depth, so what is drawn behind it
                // later can still show. A negative cutoff turns the test off.
                if (!(cutoff >= 0 && float(src.a) < cutoff)) {
                    if constexpr (Blend) {
                        out[k] = blendOver(out[k], src);
                    } else {
                        // Set after the cutoff test, which needs the interpolated alpha.
                        src.a = 255;
                        // One 32-bit store instead of four byte stores.
                        uint32_t packed;
                        std::memcpy(&packed, &src, 4);
                        std::memcpy(static_cast<void*>(&out[k]), &packed, 4);
                    }
                    if (depthWrite) zs[k] = z;
                    ++written;
                }
            }
            // Outside the depth test, because rejected pixels have to advance the attributes too.
            stepAcross();
        }
    }
    return written;
}

}  // namespace engine
