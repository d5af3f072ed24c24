// The triangle rasteriser of the software renderer.
//
// Triangles arrive in clip space (OpenGL convention, as Matrix4x4::perspective / ortho produce), are
// clipped against the near and far planes and a guard band around the viewport, then filled with
// edge functions on a 1/256-pixel grid with the top-left rule, so triangles sharing an edge never both
// cover a pixel and never leave a gap. Colour (0..255 per channel), depth and texture coordinates are
// interpolated linearly in screen space (not perspective-correct). Front faces are clockwise on
// screen; back faces are dropped when culling is on.
//
// With more than one thread, triangles are queued as they come and drawn at finish(): the target's rows
// are split into bands, each drawn by one of a fixed pool of workers (raster_workers.h) in submission
// order. A pixel's value depends only on its triangle and on what was drawn before it, so the result is
// identical to the one-thread result.
//
// Queued triangles are kept in ordered lists. Plain drawTriangle calls go to the last list; addLists(n)
// opens n more, and each of them may be filled (clipped, set up and sorted into bands) by a thread of
// its own at the same time as the others. finish() draws the lists in order, each in the order its
// triangles came, so the pixels are those of drawing every triangle one by one in that order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/frame_buffer.h"

namespace engine {

class Texture2D;

struct RasterVertex {
    float x = 0, y = 0, z = 0, w = 1;  // clip space
    float r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct RasterState {
    bool depthTest = true;
    bool depthWrite = true;
    bool blend = false;  // source-over with the interpolated alpha; otherwise alpha is written opaque
    bool cullBackFaces = true;
    bool cullFrontFaces = false;         // for outline hulls, whose back faces show around the mesh
    const Texture2D* texture = nullptr;  // multiplied with the colour, nearest sampling
    float alphaCutoff = -1;              // pixels with alpha (0..255) below it are discarded when >= 0
    friend bool operator==(const RasterState&, const RasterState&) = default;
};

class Rasterizer {
  public:
    // Threads drawing the triangles (the caller's included); 1, the default, draws each at once.
    void setThreads(int threads);
    int threads() const { return threads_; }

    // Draws into `target` within `viewport` (screen pixels, y up), clipped to the target. Finishes what
    // an earlier begin left queued.
    void begin(FrameBuffer& target, const PixelRect& viewport);
    // The same, drawing only the rows of `rows` (screen pixels, y up; its x range is ignored): each pixel
    // drawn is the one the whole viewport gives, so a target can be drawn in bands of rows, each by a
    // rasteriser of its own.
    void begin(FrameBuffer& target, const PixelRect& viewport, const PixelRect& rows);
    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const RasterState& s);
    // Clears the viewport (colour and depth, or depth only) ahead of the triangles. With one thread at
    // once; with more, each band just before its triangles are drawn, while its rows are in the cache
    // (the target is not to be read or written meanwhile).
    void clear(Color32 colour, bool depthOnly);
    // The same for colour and depth, the colour a vertical gradient over the viewport (FrameBuffer's).
    void clearGradient(Color32 top, Color32 bottom);
    // Opens `count` empty lists after those open now and returns the index of the first (see above; with
    // one thread there are no lists and triangles are drawn at once, so fill them from one thread only).
    // Lists are open until finish(); call this and plain drawTriangle only while no list is being filled.
    int addLists(int count);
    // Queues a triangle in an open list. Different lists may be filled on different threads at once.
    void drawTriangle(int list, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const RasterState& s);
    // Draws what is queued; the target is complete after it. (Textures used must live until then.)
    void finish();

    // Pixels written since begin, once finished (for tests and statistics).
    int64_t pixelsWritten() const { return pixels_; }

  private:
    struct ScreenVertex {
        float x, y, z;  // buffer pixels (y down) and depth 0..1
        float r, g, b, a, u, v;
    };
    struct List;
    void drawClipped(const RasterVertex* poly, int count, const RasterState& s, List* list);
    void fill(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const RasterState& s,
              List* list);
    struct Fixed {
        int64_t x0, y0, x1, y1, x2, y2;  // 1/256 pixel
    };
    // Rows [rowBegin, rowEnd) of the buffer only; returns the pixels written.
    template <bool Textured, bool Blend, bool Smooth>
    int64_t fillSpans(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, const Fixed& f,
                      const RasterState& s, int rowBegin, int rowEnd) const;
    using SpanFill = int64_t (Rasterizer::*)(const ScreenVertex&, const ScreenVertex&, const ScreenVertex&,
                                             const Fixed&, const RasterState&, int, int) const;
    static SpanFill spanFill(bool textured, bool blend, bool smooth);
    static void drawBand(void* self, int band);

    FrameBuffer* target_ = nullptr;
    PixelRect viewport_;
    PixelRect scissor_;              // buffer rows (y down)
    int rowBegin_ = 0, rowEnd_ = 0;  // the buffer rows drawn, within the scissor's
    int64_t pixels_ = 0;

    // Queued drawing (more than one thread).
    struct Queued {
        ScreenVertex a, b, c;
        Fixed f;
        SpanFill fill;
        uint32_t state;
    };
    struct List {
        std::vector<Queued> queued;
        std::vector<RasterState> states;
        std::vector<std::vector<uint32_t>> bands;  // queued triangles touching each band, in order
    };
    // Clips, sets up and draws or queues (in `list`, when not null) one triangle.
    void clipAndFill(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                     const RasterState& s, List* list);
    int threads_ = 1;
    int bandCount_ = 0;
    int bandRows_ = 0;
    std::vector<List> lists_;  // kept between frames for their capacity; the first listsOpen_ are in use
    size_t listsOpen_ = 0;
    bool clearPending_ = false, clearDepthOnly_ = false;
    Color32 clearColour_, clearBottom_;
    std::vector<int64_t> bandPixels_;
};

}  // namespace engine
