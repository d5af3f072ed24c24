// Drawing with several raster threads gives the one-thread pixels exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// A small fixed generator, so every run draws the same triangles.
struct Lcg {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
    uint32_t state;
    // Each call advances the state, so adding, dropping or reordering calls changes every triangle
    // after that point.
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the top 24 are used, which a float
        // holds exactly. If state >> 8 is 2^23, next(-1, 2) gives -1 + 3 * 0.5 = 0.5.
        return lo + (hi - lo) * float(state >> 8) / float(1u << 24);
    }
};

// The sizes are compared before the memory: 4 x 2 and 2 x 4 have equal counts but different
// pictures, and a smaller b would be read past its end. Depths are compared bit by bit, with no
// tolerance.
bool sameBuffers(const FrameBuffer& a, const FrameBuffer& b) {
    const size_t n = size_t(a.width()) * size_t(a.height());
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), n * sizeof(Color32)) == 0 &&
           std::memcmp(a.depth(), b.depth(), n * sizeof(float)) == 0;
}

struct Triangle {
    RasterVertex v[3];
    // The state holds a plain pointer to the texture, so the texture must outlive the triangle.
    RasterState state;
};

// Overlapping triangles of every kind (flat, smooth, textured, blended, cut out, without depth test,
// culled, crossing the near plane and the viewport's edges).
std::vector<Triangle> mixedTriangles(const Texture2D& texture) {
    std::vector<Triangle> out;
    // The fixed seed makes each call return the same list, so a test may index its own copy and
    // compare with what drawMix drew.
    Lcg rng{12345};
    // Other tests rely on the count of 600 in their list boundaries and in the clear at triangle
    // 300.
    for (int i = 0; i < 600; ++i) {
        Triangle t;
        // The different moduli combine the features in many ways. Triangle 17, for example, is
        // smooth, blended, textured, cut out, depth tested and not culled.
        const bool smooth = i % 3 != 0;
        // Each declarator is a full expression, so the four values are taken in a fixed order. As
        // arguments of one call their order would be unspecified.
        const float cr = rng.next(0, 255), cg = rng.next(0, 255), cb = rng.next(0, 255),
                    ca = rng.next(0, 255);
        const float cx = rng.next(-1.3f, 1.3f), cy = rng.next(-1.3f, 1.3f);
        const float size = i % 50 == 0 ? 3.0f : rng.next(0.02f, 0.6f);
        for (RasterVertex& p : t.v) {
            p.x = cx + rng.next(-size, size);
            p.y = cy + rng.next(-size, size);
            // The near plane is at z = -w. Every 97th triangle may reach beyond it, for instance z
            // = -1.4 with w = 0.6, while the others have w = 1 and z within 0.9 and never do.
            p.z = i % 97 == 0 ? rng.next(-1.5f, 1.0f) : rng.next(-0.9f, 0.9f);
            p.w = i % 97 == 0 ? rng.next(0.5f, 1.5f) : 1;
            p.r = smooth ? rng.next(0, 255) : cr;
            p.g = smooth ? rng.next(0, 255) : cg;
            p.b = smooth ? rng.next(0, 255) : cb;
            p.a = smooth ? rng.next(0, 255) : ca;
            p.u = rng.next(-1, 2);
            p.v = rng.next(-1, 2);
        }
        RasterState& s = t.state;
        s.blend = i % 4 == 1;
        // Blended triangles leave depth alone, so their result depends on drawing order, and a
        // triangle drawn out of turn can show in the pixels.
        s.depthWrite = !s.blend;
        s.depthTest = i % 11 != 0;
        s.cullBackFaces = i % 2 == 0;
        s.texture = i % 5 == 2 ? &texture : nullptr;
        // Alphas here run from 0 to 255, so -1 lies below all of them and leaves the cut-out off.
        s.alphaCutoff = i % 7 == 3 ? 128.0f : -1.0f;
        out.push_back(t);
    }
    return out;
}

// The mixed triangles drawn one by one into an odd-sized viewport.
void drawMix(Rasterizer& r, FrameBuffer& fb, const PixelRect& viewport, const Texture2D& texture) {
    // The whole buffer is cleared, not just the viewport, so that the pixels around the viewport
    // can be compared too.
    fb.clear(Color32{10, 20, 30, 255});
    r.begin(fb, viewport);
    for (const Triangle& t : mixedTriangles(texture))
        r.drawTriangle(t.v[0], t.v[1], t.v[2], t.state);
    r.finish();
}

// A 5 x 3 texture of varied colours and alphas.
void paintTexture(Texture2D& texture) {
    // The alphas are 60, 100, 140, 180 and 220, on both sides of the 128 cutoff. The largest
    // products, 160 and 220, still fit in a byte.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            texture.setPixel32(x, y, Color32{uint8_t(40 * x), uint8_t(80 * y), 200, uint8_t(60 + 40 * x)});
}

TEST(RasterThreads, BandsGiveTheOneThreadPixelsDepthsAndCounts) {
    Texture2D texture(5, 3);
    paintTexture(texture);
    // The whole target, an offset part of it, and a single row, which leaves more threads than
    // rows to share out.
    const PixelRect viewports[] = {{0, 0, 97, 61}, {7, 3, 60, 41}, {0, 0, 97, 1}};
    for (const PixelRect& viewport : viewports) {
        FrameBuffer single(97, 61);
        Rasterizer one;
        drawMix(one, single, viewport, texture);
        // Without this, two pictures with nothing drawn would count as a match.
        ASSERT_GT(one.pixelsWritten(), 0);
        for (int threads : {2, 3, 8, 64}) {
            FrameBuffer banded(97, 61);
            Rasterizer many;
            many.setThreads(threads);
            drawMix(many, banded, viewport, texture);
            EXPECT_TRUE(sameBuffers(single, banded))
                << threads << " threads, viewport " << viewport.x << "," << viewport.y << " "
                << viewport.width << "x" << viewport.height;
            EXPECT_EQ(many.pixelsWritten(), one.pixelsWritten()) << threads << " threads";
        }
    }
}

// A viewport drawn band of rows by band of rows, each by a rasteriser of its own told the band
// (begin with rows), gives the pixels and depths of drawing it whole; a band outside draws nothing.
TEST(RasterThreads, RowsOfAViewportDrawnApartGiveTheWholeViewportsPixels) {
    Texture2D texture(5, 3);
    paintTexture(texture);
    const PixelRect viewport{7, 3, 80, 51};
    FrameBuffer whole(97, 61);
    Rasterizer one;
    drawMix(one, whole, viewport, texture);
    for (int rows : {1, 7, 20}) {
        FrameBuffer banded(97, 61);
        banded.clear(Color32{10, 20, 30, 255});
        int64_t written = 0;
        // The bands start above and below the target on purpose. With 20 rows they begin at -20,
        // 0, 20, 40, 60 and 80, and the first and last lie wholly outside the 61 rows.
        for (int y = -rows; y < 61 + rows; y += rows) {
            Rasterizer band;
            // The viewport stays whole, because it decides where vertices land; shrinking it would
            // squash the picture into the band. The band is only 5 wide, yet full rows are
            // expected, so only its y and height may count.
            band.begin(banded, viewport, {0, y, 5, rows});
            for (const Triangle& t : mixedTriangles(texture))
                band.drawTriangle(t.v[0], t.v[1], t.v[2], t.state);
            band.finish();
            // Each row belongs to exactly one band, so the counts add up to that of the whole
            // drawing.
            written += band.pixelsWritten();
        }
        EXPECT_TRUE(sameBuffers(whole, banded)) << "bands of " << rows << " rows";
        EXPECT_EQ(written, one.pixelsWritten()) << "bands of " << rows << " rows";
    }
}

// Plain calls, then lists filled by threads of their own all at once (uneven parts, one left empty), then
// plain calls again: the lists are drawn in list order, so the pixels are those of one thread drawing
// the triangles in that order.
TEST(RasterThreads, ListsFilledOnSeveralThreadsAtOnceGiveTheOneThreadPixels) {
    Texture2D texture(5, 3);
    paintTexture(texture);
    const std::vector<Triangle> triangles = mixedTriangles(texture);
    const PixelRect viewport{3, 2, 90, 57};
    FrameBuffer single(97, 61);
    Rasterizer one;
    drawMix(one, single, viewport, texture);
    // Where each list's part of the triangles starts; the part of list 3 is empty.
    const size_t starts[] = {0, 40, 41, 250, 250, 420, 560, 600};
    constexpr int kLists = 7;
    for (int threads : {2, 8}) {
        FrameBuffer many(97, 61);
        many.clear(Color32{10, 20, 30, 255});
        Rasterizer r;
        r.setThreads(threads);
        r.begin(many, viewport);
        auto plain = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                r.drawTriangle(triangles[i].v[0], triangles[i].v[1], triangles[i].v[2], triangles[i].state);
        };
        // Triangles 0 to 29 go in ahead of the lists, which is why the fillers below clamp their
        // ranges to 30 and 580.
        plain(0, 30);
        // The lists are added before any filler starts, and filler l then writes only to list
        // first + l, so no two threads share a list.
        const int first = r.addLists(kLists);
        std::vector<std::thread> fillers;
        for (int l = 0; l < kLists; ++l)
            fillers.emplace_back([&, l] {
                // List 0 gets 30 to 39, list 1 just triangle 40, and list 6 stops at 579. The list
                // number l is captured by value because the loop goes on changing it.
                for (size_t i = std::max<size_t>(starts[l], 30); i < std::min<size_t>(starts[l + 1], 580);
                     ++i)
                    r.drawTriangle(first + l, triangles[i].v[0], triangles[i].v[1], triangles[i].v[2],
                                   triangles[i].state);
            });
        // All fillers must be done before more triangles are added and before finish draws the
        // lists.
        for (std::thread& t : fillers)
            t.join();
        plain(580, 600);
        r.finish();
        EXPECT_TRUE(sameBuffers(single, many)) << threads << " threads";
        EXPECT_EQ(r.pixelsWritten(), one.pixelsWritten()) << threads << " threads";
    }
}

// Clears ahead of the triangles, between them (depth only), and one after another, as one thread does
// them at once.
TEST(RasterThreads, ClearsTakeEffectWhereTheyWereAsked) {
    Texture2D texture(5, 3);
    paintTexture(texture);
    const std::vector<Triangle> triangles = mixedTriangles(texture);
    const PixelRect viewport{5, 4, 80, 50};
    auto draw = [&](int threads, FrameBuffer& fb) {
        // This clears the target directly, outside the viewport too, so a stray viewport clear
        // would show there.
        fb.clear(Color32{1, 2, 3, 255}, 0.25f);
        Rasterizer r;
        r.setThreads(threads);
        r.begin(fb, viewport);
        r.clear(Color32{200, 10, 10, 255}, false);
        r.clear(Color32{}, true);  // after a colour clear: nothing more
        for (size_t i = 0; i < triangles.size(); ++i) {
            // Later triangles are no longer hidden by the first 300. A depth clear carried out too
            // early or too late would change which ones are visible.
            if (i == 300) r.clear(Color32{}, true);
            const Triangle& t = triangles[i];
            r.drawTriangle(t.v[0], t.v[1], t.v[2], t.state);
        }
        r.finish();
        return r.pixelsWritten();
    };
    FrameBuffer single(97, 61);
    const int64_t pixels = draw(1, single);
    // The viewport starts at (5, 4), so this pixel keeps the 1 of the direct clear; 200 would mean
    // that the viewport clear had spilled over.
    EXPECT_EQ(single.pixel(0, 0).r, 1) << "outside the viewport";
    for (int threads : {3, 8}) {
        FrameBuffer banded(97, 61);
        EXPECT_EQ(draw(threads, banded), pixels) << threads << " threads";
        EXPECT_TRUE(sameBuffers(single, banded)) << threads << " threads";
    }
}

TEST(RasterThreads, NothingIsDrawnBeforeFinishAndBeginFinishesTheLastTarget) {
    FrameBuffer first(8, 8), second(8, 8);
    first.clear(Color32{0, 0, 0, 0});
    second.clear(Color32{0, 0, 0, 0});
    Rasterizer r;
    // Queuing is what is tested, so several threads are needed.
    r.setThreads(4);
    r.begin(first, first.bounds());
    // Bottom left, top left, top right: clockwise, so it survives culling, and it covers the
    // top-left pixel (0, 7).
    const RasterVertex a{-1, -1, 0, 1}, b{-1, 1, 0, 1}, c{1, 1, 0, 1};
    r.drawTriangle(a, b, c, RasterState{});
    EXPECT_EQ(first.pixel(0, 7).a, 0) << "queued, not drawn yet";
    r.begin(second, second.bounds());
    EXPECT_EQ(first.pixel(0, 7).a, 255) << "begin finished the previous target";
    r.finish();
    // The triangle belongs to the target that was current when it was queued, and must not follow
    // the rasteriser to the next one.
    EXPECT_EQ(second.pixel(0, 7).a, 0);
}

class RasterThreadsScene : public RenderTest {
  protected:
    void TearDown() override {
        // The thread count is static and outlives the test, so it is put back even when an
        // assertion ends the test early.
        RenderSystem::setRasterThreads(1);
        RenderTest::TearDown();
    }
};

TEST_F(RasterThreadsScene, ACameraDrawsTheSamePixelsOnOneAndManyThreads) {
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->addComponent<Light>();
    addPrimitive(PrimitiveType::Plane, {0, -1, 0}, {0.4f, 0.7f, 0.35f, 1});
    for (int i = 0; i < 6; ++i)
        addPrimitive(i % 2 ? PrimitiveType::Sphere : PrimitiveType::Cube, {float(i) - 2.5f, 0, float(i % 3)},
                     {0.2f * float(i), 0.5f, 0.9f, 1});
    addPrimitive(PrimitiveType::Quad, {0.3f, 0, -1}, {1, 0.9f, 0.1f, 0.5f}, "Transparent");
    Camera* camera = addCamera({0, 3, -6});
    camera->clearFlags = CameraClearFlags::SolidColor;
    RenderSystem::setRasterThreads(1);
    // The statistics keep adding up over renders, so each render is measured as a difference.
    int64_t before = RenderSystem::stats().pixelsWritten;
    auto single = renderToTexture(*camera, 131, 77);
    const int64_t pixels = RenderSystem::stats().pixelsWritten - before;
    ASSERT_GT(pixels, 0);
    for (int threads : {2, 5}) {
        RenderSystem::setRasterThreads(threads);
        EXPECT_EQ(RenderSystem::rasterThreads(), threads);
        before = RenderSystem::stats().pixelsWritten;
        auto banded = renderToTexture(*camera, 131, 77);
        EXPECT_TRUE(sameBuffers(single->frameBuffer(), banded->frameBuffer())) << threads << " threads";
        EXPECT_EQ(RenderSystem::stats().pixelsWritten - before, pixels);
    }
}

}  // namespace
}  // namespace engine::testing
