// The frame's rendering: when frames are drawn, camera order, depth and blending order, layers,
// lighting and fog, overlay passes.
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// The screen is 32 x 32, which makes pixel (16, 16) the one that the tests read for whatever lies
// straight ahead of a camera.
class RenderSystemTest : public RenderTest {
  protected:
    RenderSystemTest() { Screen::setSize(32, 32); }
    // The second point is one unit along +z from the first, so the camera looks down +z wherever
    // it is placed. With the default position, an object at z = 0 is 10 units away.
    Camera* solidCamera(Color background, Vector3 position = {0, 0, -10}) {
        Camera* c = addCamera(position, position + Vector3{0, 0, 1});
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = background;
        return c;
    }
    // The alpha picks the path through the renderer: below 1 the quad blends and is sorted with
    // the transparents, at 1 it is opaque. Neither needs a light for its colour to show.
    GameObject* unlitQuad(Vector3 position, Color color, float scale = 4) {
        GameObject* q =
            addPrimitive(PrimitiveType::Quad, position, color, color.a < 1 ? "Sprites/Default" : "Unlit");
        q->transform().setLocalScale({scale, scale, 1});
        return q;
    }
    Color32 centre() { return Display::screen().pixel(16, 16); }
};

TEST_F(RenderSystemTest, ScreenFramesAreDrawnOnlyWhileSomethingWantsThem) {
    solidCamera(Color::red());
    int frames = 0;
    engine.step(1.f / 60);
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 0);
    {
        // Being connected to the signal is enough to make frames wanted. The connection ends with
        // this block, so the later step must not raise the count.
        ScopedConnection c = Display::frameRendered().connect([&](const FrameBuffer& f) {
            ++frames;
            EXPECT_EQ(f.width(), 32);
        });
        engine.step(1.f / 60);
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(RenderSystem::stats().camerasDrawn, 1);
        EXPECT_EQ(centre(), (Color32{255, 0, 0, 255}));
    }
    // The flag asks for frames without a listener: a camera is drawn again while the count stays
    // at 1.
    Display::setWantFrames(true);
    engine.step(1.f / 60);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 1);
}

TEST_F(RenderSystemTest, WithoutACameraTheScreenIsBlack) {
    Display::setWantFrames(true);
    RenderSystem::ensureInstalled();
    // An odd colour with an odd alpha goes in first, so the black, fully opaque pixel can only
    // come from the frame's own clear.
    Display::screen().clear(Color32{9, 9, 9, 9});
    engine.step(1.f / 60);
    EXPECT_EQ(centre(), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndDepthOnlyCamerasDrawOnTop) {
    Display::setWantFrames(true);
    // The green camera is made first but has the higher depth, so drawing in order of creation
    // would end with red.
    Camera* front = solidCamera(Color::green());
    front->depth = 1;
    solidCamera(Color::red())->depth = 0;
    engine.step(1.f / 60);
    EXPECT_EQ(centre(), (Color32{0, 255, 0, 255}));
    // Clearing only depth keeps the colours left by the camera before it. The mask 1 << 3 lets
    // this camera see layer 3 alone, so it adds the blue quad and leaves the corner pixel red.
    front->clearFlags = CameraClearFlags::Depth;
    unlitQuad({0, 0, 0}, Color::blue(), 1)->setLayer(3);
    front->cullingMask = 1 << 3;
    engine.step(1.f / 60);
    EXPECT_EQ(centre(), (Color32{0, 0, 255, 255})) << "the overlay camera's object over the red";
    EXPECT_EQ(Display::screen().pixel(1, 1), (Color32{255, 0, 0, 255}));
}

TEST_F(RenderSystemTest, NearerOpaqueGeometryWinsWhateverTheOrder) {
    Camera* c = solidCamera(Color::black());
    // The quads are 10 and 12 units from the camera. Drawn in order of creation without a depth
    // test, the green one would end on top.
    unlitQuad({0, 0, 0}, Color::red());    // nearer, made first
    unlitQuad({0, 0, 2}, Color::green());  // farther
    auto rt = renderToTexture(*c, 32, 32);
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{255, 0, 0, 255}));
}

TEST_F(RenderSystemTest, TransparentGeometryBlendsBackToFront) {
    Camera* c = solidCamera(Color::black());
    // The wrong order would show in the numbers: red drawn first and green over it would give red
    // 64 and green 128.
    unlitQuad({0, 0, 0}, {1, 0, 0, 0.5f});  // nearer, made first
    unlitQuad({0, 0, 2}, {0, 1, 0, 0.5f});
    auto rt = renderToTexture(*c, 32, 32);
    // Green first over black (0, 128), then red over it: red 128, green 64.
    const Color32 p = rt->frameBuffer().pixel(16, 16);
    EXPECT_EQ(p.r, 128);
    EXPECT_EQ(p.g, 64);
    // A transparent object behind an opaque one is hidden by the depth buffer.
    unlitQuad({0, 0, -1}, Color::blue(), 1);
    // The camera still targets the texture it was given by renderToTexture, so rendering again
    // refreshes the same pixels. The blue quad at z = -1 is 9 units away, in front of both blended
    // ones.
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{0, 0, 255, 255}));
}

TEST_F(RenderSystemTest, LaterRenderQueuesDrawOverEarlierOnesAmongTransparents) {
    Camera* c = solidCamera(Color::black());
    // Sorting by distance alone would draw this quad first and leave red on top. The queue is
    // compared before the distance, so blue comes last at alpha 0.99 and only about a hundredth of
    // the red remains.
    GameObject* mask = unlitQuad({0, 0, 2}, {0, 0, 1, 0.99f});  // far but queue 3002
    mask->getComponent<MeshRenderer>()->material()->setRenderQueue(3002);
    unlitQuad({0, 0, 0}, {1, 0, 0, 0.99f});  // near, queue 3000
    auto rt = renderToTexture(*c, 32, 32);
    const Color32 p = rt->frameBuffer().pixel(16, 16);
    EXPECT_GT(p.b, 240);
    EXPECT_LT(p.r, 10);
}

TEST_F(RenderSystemTest, LightingAmbientEmissionAndFog) {
    Camera* c = solidCamera(Color::black());
    // With no light in the scene a white surface shows just the ambient term: 0.2 * 255 = 51.
    RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
    GameObject* quad = addPrimitive(PrimitiveType::Quad, {0, 0, 0}, Color::white());
    quad->transform().setLocalScale({4, 4, 1});
    auto rt = renderToTexture(*c, 32, 32);
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{51, 51, 51, 255})) << "ambient only";
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({0, 0, 0});  // shining along +z, onto the quad's front (-z)
    auto* light = sun->addComponent<Light>();
    // The light meets the quad head on and adds its whole intensity: 0.2 + 0.5 = 0.7, and 0.7 *
    // 255 rounds to 179.
    light->intensity = 0.5f;
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{179, 179, 179, 255}))
        << "ambient plus half the light";
    // Half a turn about y makes the light shine along -z, away from the front face. Its share must
    // drop to zero and not go negative, or the result would be darker than the ambient 51.
    sun->transform().setEulerAngles({0, 180, 0});
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{51, 51, 51, 255})) << "lit from behind";
    // Emission is added after lighting and per channel: blue becomes 0.2 + 0.5 = 0.7, so 179,
    // while red and green stay at 51.
    quad->getComponent<MeshRenderer>()->material()->setColor("_EmissionColor", {0, 0, 0.5f, 1});
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{51, 51, 179, 255})) << "emission adds";
    RenderSettings::setFog(true);
    RenderSettings::setFogMode(FogMode::Linear);
    RenderSettings::setFogColor(Color::red());
    RenderSettings::setFogStartDistance(0);
    // The quad is 10 units from the camera, twice the end distance, so the fog factor is 1 and
    // nothing of the lit colour is left.
    RenderSettings::setFogEndDistance(5);
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(16, 16), (Color32{255, 0, 0, 255})) << "beyond the fog's end";
}

TEST_F(RenderSystemTest, ACameraRectDrawsOnlyInItsPartOfTheTarget) {
    Camera* c = solidCamera(Color::black());
    // The rect is in fractions of the target: x from 0.5 with width 0.5 covers columns 16..31 of
    // 32, over the full height. Its middle column is 24.
    c->rect = {0.5f, 0, 0.5f, 1};
    unlitQuad({0, 0, 0}, Color::red(), 1);
    auto rt = std::make_shared<RenderTexture>(32, 32);
    // Blue marks pixels the camera never touched, apart from the black of its own clear.
    rt->frameBuffer().clear(Color32{0, 0, 255, 255});
    c->targetTexture = rt;
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(24, 16), (Color32{255, 0, 0, 255}))
        << "the quad in the middle of the rect";
    EXPECT_EQ(rt->frameBuffer().pixel(18, 16), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(rt->frameBuffer().pixel(8, 16), (Color32{0, 0, 255, 255})) << "left half untouched";
    // The aspect follows the rect's 16 x 32 pixels, so the unit quad stays square on screen.
    int redColumns = 0, redRows = 0;
    for (int x = 0; x < 32; ++x)
        redColumns += rt->frameBuffer().pixel(x, 16) == Color32{255, 0, 0, 255};
    for (int y = 0; y < 32; ++y)
        redRows += rt->frameBuffer().pixel(24, y) == Color32{255, 0, 0, 255};
    // Without this check the equality below would also hold for a quad that was not drawn at all,
    // as 0 == 0.
    EXPECT_GT(redColumns, 0);
    EXPECT_EQ(redRows, redColumns);
}

TEST_F(RenderSystemTest, AGradientBackgroundRunsFromTopToBottomOfTheViewportOnAnyThreadCount) {
    Camera* c = solidCamera(Color::red());
    c->backgroundGradient = true;
    c->backgroundBottomColor = Color::blue();
    c->rect = {0, 0.5f, 1, 0.5f};  // the top half: rows 16..31
    unlitQuad({0, 0, 0}, Color::green(), 1);
    // Every call draws into a fresh texture, so no pixel of one run can pass for a result of the
    // next. The camera lets go of the texture afterwards and the caller becomes its owner.
    auto frameAt = [&](int threads) {
        RenderSystem::setRasterThreads(threads);
        auto rt = std::make_shared<RenderTexture>(32, 32);
        rt->frameBuffer().clear(Color32{0, 0, 0, 255});
        c->targetTexture = rt;
        c->render();
        c->targetTexture.reset();
        return rt;
    };
    const auto one = frameAt(1);
    const FrameBuffer& fb = one->frameBuffer();
    // Rows are sampled at their centres. The top one lies 0.5 / 16 = 0.03125 of the way down, so
    // red is 255 * 0.96875, about 247, and blue about 8. The bottom row mirrors it.
    EXPECT_EQ(fb.pixel(0, 31), (Color32{247, 0, 8, 255})) << "the top row: half a row of 16 from red";
    EXPECT_EQ(fb.pixel(0, 16), (Color32{8, 0, 247, 255})) << "the viewport's bottom row";
    EXPECT_EQ(fb.pixel(0, 15), (Color32{0, 0, 0, 255})) << "below the viewport, untouched";
    EXPECT_EQ(fb.pixel(31, 24), fb.pixel(0, 24)) << "one colour a row";
    EXPECT_EQ(fb.pixel(16, 24), (Color32{0, 255, 0, 255})) << "the scene over it";
    const auto four = frameAt(4);
    // The thread count is static and outlives the test. It goes back to one before the loop,
    // because a failing ASSERT returns at once and would skip anything placed after it.
    RenderSystem::setRasterThreads(1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(four->frameBuffer().pixel(x, y), fb.pixel(x, y)) << x << ", " << y;
}

// The last argument is the span over which the gradient runs, the first the area actually written.
// Keeping them apart lets a buffer be cleared in bands, with each row getting the colour it would
// have in a single clear.
TEST(FrameBuffer, AGradientClearDependsOnItsSpanNotOnTheRowsCleared) {
    FrameBuffer whole(4, 10), banded(4, 10);
    const Color32 top{200, 100, 0, 255}, bottom{0, 100, 200, 255};
    whole.clearColor(whole.bounds(), top, bottom, whole.bounds());
    // Bands start at rows 0, 3, 6 and 9. The last would run to row 11 of a buffer that ends at 9,
    // so the clear must also cut its area to the buffer.
    for (int y = 0; y < 10; y += 3)
        banded.clearColor({0, y, 4, 3}, top, bottom, whole.bounds());
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(whole.pixel(2, y), banded.pixel(2, y)) << y;
    // Row 9 is 0.05 of the span below the top: red 200 - 200 * 0.05 = 190, blue 10. Green is equal
    // at both ends and stays 100.
    EXPECT_EQ(whole.pixel(0, 9), (Color32{190, 100, 10, 255}));
    EXPECT_EQ(whole.pixel(0, 0), (Color32{10, 100, 190, 255}));
}

TEST_F(RenderSystemTest, OverlaysRunPerCameraAndOncePerScreenFrame) {
    std::vector<std::string> passes;
    // A pass without a camera is the one for the whole screen. The number after the function is
    // its order, and lower numbers run first.
    Overlay::addDrawer(
        [&](const OverlayPass& p) { passes.push_back(p.camera ? p.camera->name() : "screen"); }, 5);
    // Registered second but with order -5, this one must come before "screen" in the list.
    Overlay::addDrawer(
        [&](const OverlayPass& p) {
            if (!p.camera) passes.push_back("first");
        },
        -5);
    // An exception from a drawer is caught and logged, and the other drawers still run. The
    // returned number is the handle for removing it.
    const int failing =
        Overlay::addDrawer([](const OverlayPass&) { throw std::runtime_error("broken drawer"); });
    Camera* a = solidCamera(Color::black());
    a->gameObject().setName("A");
    Camera* b = solidCamera(Color::black());
    b->gameObject().setName("B");
    // A camera with a target texture is drawn on each step, while A, which draws to the screen,
    // waits until frames are wanted.
    b->targetTexture = std::make_shared<RenderTexture>(8, 8);
    engine.step(1.f / 60);
    EXPECT_EQ(passes, (std::vector<std::string>{"B"})) << "target textures draw even without screen frames";
    EXPECT_TRUE(log.contains("broken drawer"));
    passes.clear();
    Display::setWantFrames(true);
    engine.step(1.f / 60);
    EXPECT_EQ(passes, (std::vector<std::string>{"A", "B", "first", "screen"}));
    Overlay::removeDrawer(failing);
    EXPECT_EQ(Overlay::drawerCount(), 2u);
}

}  // namespace
}  // namespace engine::testing
