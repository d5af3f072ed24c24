// UI canvases drawn through the renderer's overlay hook: what each pass draws, order, images, fills,
// masks and text; compared with a golden image.
#include "engine/canvas_render/canvas_renderer.h"

#include <gtest/gtest.h>

#include "engine/font/fonts.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/engine_state_cases.h"

namespace engine::testing {
namespace {

// Members are built before the constructor body runs and destroyed after the destructor body. The
// canvas can therefore be created in a living engine, and the resets still run while that engine
// exists. A test changes components and then calls frame(), since the pixels it reads come from
// the last frame drawn.
class CanvasRendererTest : public ::testing::Test {
  protected:
    CanvasRendererTest() {
        Screen::setSize(64, 64);
        CanvasRenderer::install();
        Display::setWantFrames(true);
        canvas = makeCanvas("Canvas");
    }
    // Undoes what tests change outside the fixture's members, such as the 480 x 640 screen or a
    // font search folder. The raster thread count is not reset here, so a test that changes it has
    // to put it back itself.
    ~CanvasRendererTest() override {
        Display::reset();
        Screen::reset();
        Fonts::reset();
    }
    Canvas* makeCanvas(const char* name) {
        GameObject* go = GameObject::create(name);
        return go->addComponent<Canvas>();
    }
    // Positions are offsets of the element's centre from its parent's centre, with y pointing up.
    // On the 64 x 64 screen, position -22 with size 20 has its centre at 32 - 22 = 10 and spans 0
    // to 20.
    RectTransform& element(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* g = GameObject::create(name, &parent->transform());
        RectTransform& rt = RectTransform::of(*g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(position);
        return rt;
    }
    // The component belongs to its game object. The returned reference is for further settings and
    // is good only as long as that object lives.
    Image& image(const char* name, GameObject* parent, Vector2 position, Vector2 size, Color color) {
        Image& i = *element(name, parent, position, size).gameObject().addComponent<Image>();
        i.setColor(color);
        return i;
    }
    // The parent is the fixture's own canvas, so a label on another canvas has to be built with
    // element() instead.
    Text& label(const char* name, Vector2 position, Vector2 size, const char* s, int fontSize,
                TextAnchor alignment) {
        auto* text = element(name, &canvas->gameObject(), position, size).gameObject().addComponent<Text>();
        text->text = s;
        text->fontSize = fontSize;
        text->alignment = alignment;
        return *text;
    }
    // The smallest rectangle of pixels that are not black.
    PixelRect ink() {
        const FrameBuffer& fb = Display::screen();
        // The minimums start past the last pixel and the maximums at -1, so the first lit pixel
        // sets all four. x1 still being -1 afterwards means that nothing was drawn.
        int x0 = fb.width(), y0 = fb.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x)
                if (!(fb.pixel(x, y) == Color32{0, 0, 0, 255})) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        // The maximums are inclusive, hence the + 1: ink in columns 26 to 35 gives a width of 10.
        // Callers treat xMax() and yMax() as the first column and row past the ink.
        return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // Row 0 is the bottom of the screen, in step with the upward y of element positions.
    Color32 pixel(int x, int y) { return Display::screen().pixel(x, y); }
    void frame() { engine.step(1.f / 60); }

    // Declared before the engine so that it is built first and destroyed last, and the engine's
    // whole life falls inside the capture.
    LogCapture log;
    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasRendererTest, OverlayCanvasesDrawOnTheScreenInSortingOrder) {
    image(("Panel"), &canvas->gameObject(), {0, 0}, {20, 20}, Color::red());  // centred: pixels 22..41
    Canvas* top = makeCanvas("Top");
    top->sortingOrder = 1;
    // Covers x 32 to 52 and overlaps the red panel in 32 to 42. Pixel 25 is thus only red's, pixel
    // 40 is shared and shows the order, and pixel 50 is only blue's.
    image("Cover", &top->gameObject(), {10, 0}, {20, 20}, Color::blue());
    canvas->sortingOrder = 0;
    frame();
    EXPECT_EQ(pixel(25, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(40, 32), (Color32{0, 0, 255, 255})) << "the higher sorting order on top";
    EXPECT_EQ(pixel(5, 5), (Color32{0, 0, 0, 255}));
    // Now below the other canvas's 0, so the shared pixel must turn red although this canvas was
    // created later.
    top->sortingOrder = -1;
    frame();
    EXPECT_EQ(pixel(40, 32), (Color32{255, 0, 0, 255}));
    top->gameObject().setActive(false);
    frame();
    // Only the blue image reaches x 50, so black here shows that it is gone and not merely
    // covered.
    EXPECT_EQ(pixel(50, 32), (Color32{0, 0, 0, 255})) << "inactive canvases draw nothing";
}

TEST_F(CanvasRendererTest, CameraModeCanvasesDrawInTheirCamerasPassScaledToItsTarget) {
    GameObject* camObject = GameObject::create("UICamera");
    camObject->transform().setPosition({0, 0, -10});
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    // Twice the screen's size in both directions, so a canvas drawn without scaling would be told
    // apart from one fitted to the target.
    auto rt = std::make_shared<RenderTexture>(128, 128);
    camera->targetTexture = rt;
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    image("Corner", &canvas->gameObject(), {-22, -22}, {20, 20}, Color::green());  // screen pixels 0..20
    frame();
    EXPECT_EQ(rt->frameBuffer().pixel(5, 5), (Color32{0, 255, 0, 255}));
    // The image's 0 to 20 becomes 0 to 40 on the target. Pixel 38 is inside only after the
    // doubling, whereas pixel 5 would be green either way.
    EXPECT_EQ(rt->frameBuffer().pixel(38, 38), (Color32{0, 255, 0, 255})) << "doubled with the target";
    EXPECT_EQ(pixel(5, 5), (Color32{0, 0, 0, 255})) << "not on the screen";
    // The camera bridge makes the UI's camera conversions work.
    const Vector2 s = RectTransformUtility::worldToScreenPoint(camera, {0, 0, 0});
    // The world origin lies straight ahead of the camera at z -10, so it lands in the middle of
    // the 128 x 128 target. The middle of the screen would have been 32, 32.
    EXPECT_EQ(s, (Vector2{64, 64}));
}

TEST_F(CanvasRendererTest, MasksClipAndCanvasGroupsFade) {
    GameObject* maskObject = &element("Mask", &canvas->gameObject(), {0, 0}, {20, 20}).gameObject();
    maskObject->addComponent<RectMask2D>();
    // Spans x 2 to 62, while its parent's mask lets through only 22 to 42. Pixel 10 is inside the
    // image but outside the mask, so only clipping can leave it black.
    image("Wide", maskObject, {0, 0}, {60, 10}, Color::white());
    // The group sits on the canvas object, two levels above the image, so its alpha has to pass
    // down through the mask object. White at half alpha over black gives 127.5, rounded to 128.
    canvas->gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    frame();
    EXPECT_EQ(pixel(32, 32), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(pixel(10, 32), (Color32{0, 0, 0, 255})) << "outside the mask";
}

TEST_F(CanvasRendererTest, TextDrawsWithTheFontAntiAliasedAndAlignedInItsRectangle) {
    // A 60 x 20 rectangle centred on the 64 x 64 screen: x 2..62, y 22..42.
    struct Case {
        TextAnchor alignment;
        const char* name;
    } cases[] = {{TextAnchor::MiddleLeft, "left"},
                 {TextAnchor::MiddleCenter, "centre"},
                 {TextAnchor::MiddleRight, "right"}};
    Text& text = label("Label", {0, 0}, {60, 20}, "Hi!", 14, TextAnchor::MiddleLeft);
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        frame();
        const PixelRect box = ink();
        // Stops the test here, because the gaps and the middle line computed below mean nothing
        // for an empty box.
        ASSERT_FALSE(box.empty()) << c.name;
        EXPECT_GE(box.y, 22) << c.name;
        EXPECT_LE(box.yMax(), 42) << c.name;
        EXPECT_NEAR(0.5f * float(box.y + box.yMax()), 32.f, 2.5f) << c.name << ": on the middle line";
        // Distances from the ink to the rectangle's sides at x 2 and x 62. A couple of pixels are
        // allowed, since a glyph's ink need not start exactly at the edge of its advance.
        const int leftGap = box.x - 2, rightGap = 62 - box.xMax();
        if (c.alignment == TextAnchor::MiddleLeft) {
            EXPECT_LE(leftGap, 2) << c.name;
        } else if (c.alignment == TextAnchor::MiddleRight) {
            EXPECT_LE(rightGap, 2) << c.name;
        } else {
            EXPECT_NEAR(leftGap, rightGap, 2) << c.name;
        }
        // Counts pixels that are neither black nor full white. Glyphs drawn with hard edges would
        // leave this at 0.
        int partial = 0;
        for (int y = box.y; y < box.yMax(); ++y)
            for (int x = box.x; x < box.xMax(); ++x)
                partial += pixel(x, y).r > 0 && pixel(x, y).r < 255;
        EXPECT_GT(partial, 5) << c.name << ": anti-aliased";
    }
    // Text wider than its rectangle at the font's own advances is drawn smaller, inside it.
    text.alignment = TextAnchor::MiddleCenter;
    text.text = "WWWW";  // the layout gives it 4 x 7 = 28 units, the font wants more
    text.rectTransform().setSizeDelta({28, 20});
    frame();
    // The rectangle is now 28 wide around x 32, so it spans 18 to 46. The limits 17 and 47 leave
    // one pixel on each side for soft edges.
    EXPECT_GE(ink().x, 17);
    EXPECT_LE(ink().xMax(), 47);
}

TEST_F(CanvasRendererTest, TheLinesOfALabelShareOneSize) {
    // "HHHH" is too wide for its laid-out line at the font's own advances and is drawn smaller; the
    // short second line is drawn at that size too, so its capital is as high as the first line's.
    label("Label", {0, 0}, {24, 40}, "HHHH\nH", 12, TextAnchor::MiddleCenter);
    frame();
    // Gives the height of the ink between two rows. Scanning upwards, the first lit row is kept as
    // the bottom and each later one replaces the top. The threshold of 128 drops faint edge
    // pixels, which could otherwise make equal capitals differ by a row.
    auto inkRows = [&](int y0, int y1) {
        int top = -1, bottom = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 64; ++x)
                if (pixel(x, y).r > 128) {
                    if (bottom < 0) bottom = y;
                    top = y;
                }
        return top < 0 ? 0 : top - bottom + 1;
    };
    // Two lines of 14.4 pixels centred on y 32: the first from 46.4 to 32, the second from 32 to 17.6.
    const int first = inkRows(32, 47), second = inkRows(17, 32);
    // Without this, two empty bands would both measure 0 and pass the comparison below.
    EXPECT_GT(first, 3);
    EXPECT_EQ(first, second);
}

// An outlined label draws a rim of its outline colour around its glyphs, under them, as wide as asked
// (a canvas unit is a pixel here), with the font and with the bitmap font alike; without a width none.
TEST_F(CanvasRendererTest, AnOutlinedLabelHasARimOfItsOutlineColourUnderItsGlyphs) {
    const auto empty = std::filesystem::temp_directory_path() / "pp_canvas_outline_no_fonts";
    std::filesystem::create_directories(empty);
    // The real font has to come first: the second pass points the font search at the empty folder,
    // and that is undone only in the fixture's destructor.
    for (const bool bitmap : {false, true}) {
        if (bitmap) Fonts::setSearchFolders({empty});
        const char* name = bitmap ? "bitmap font" : "font";
        Text& text = label(name, {0, 0}, {40, 40}, "H", 24, TextAnchor::MiddleCenter);
        text.setColor(Color::white());
        frame();
        // Measured before the outline is set, as the reference from which the rim's width is
        // judged on all four sides.
        const PixelRect plain = ink();
        ASSERT_FALSE(plain.empty()) << name;
        text.outlineWidth = 3;
        text.outlineColor = Color{0, 0, 1, 1};
        frame();
        const PixelRect rimmed = ink();
        EXPECT_NEAR(rimmed.x, plain.x - 3, 1) << name;
        EXPECT_NEAR(rimmed.xMax(), plain.xMax() + 3, 1) << name;
        EXPECT_NEAR(rimmed.y, plain.y - 3, 1) << name;
        EXPECT_NEAR(rimmed.yMax(), plain.yMax() + 3, 1) << name;
        // Pure blue under white lets the colours tell the cases apart. A glyph edge blending into
        // the rim is something like (128, 128, 255), while one blending into black is a grey such
        // as (128, 128, 128). Only the grey counts as mixed. The rim's own soft outer edge has no
        // red and is not counted.
        int rim = 0, glyph = 0, mixed = 0;
        for (int y = rimmed.y; y < rimmed.yMax(); ++y)
            for (int x = rimmed.x; x < rimmed.xMax(); ++x) {
                const Color32 p = pixel(x, y);
                rim += p == Color32{0, 0, 255, 255};
                glyph += p == Color32{255, 255, 255, 255};
                mixed += p.r == p.g && p.g == p.b && p.r > 0 && p.r < 255;
            }
        EXPECT_GT(rim, 40) << name << ": the rim is opaque outline colour";
        EXPECT_GT(glyph, 20) << name << ": the glyph is drawn over its rim";
        EXPECT_EQ(mixed, 0) << name << ": no glyph edge blends into the black behind the rim";
        // The label must be gone from the screen before the next pass, or its ink would be part of
        // that pass's plain measurement. The reference to the text is not used after this.
        engine::destroy(&text.gameObject());
        frame();
    }
    std::filesystem::remove_all(empty);
}

TEST_F(CanvasRendererTest, WithoutAFontFileTextDrawsWithTheBitmapFontAndSaysSoOnce) {
    const auto empty = std::filesystem::temp_directory_path() / "pp_canvas_no_fonts";
    std::filesystem::create_directories(empty);
    Fonts::setSearchFolders({empty});
    // Size 24: one 12 x 28.8 character box centred on the screen, x 26..38; its 6 x 8 cell is 12 x 16.
    label("Label", {0, 0}, {40, 40}, "H", 24, TextAnchor::MiddleCenter);
    frame();
    // The second frame draws the same text again, so a message written on each draw would be
    // counted twice.
    frame();
    EXPECT_EQ(log.count("text draws with the built-in bitmap font"), 1u);
    FrameBuffer expected(64, 64);
    expected.clear(Color32{0, 0, 0, 255});
    // The 16 pixel high cell is centred on y 32 and spans 24 to 40, and the y passed is its top
    // edge. Seven doubled dot rows reach down from 40 to 26, which leaves the cell's eighth row
    // empty at the bottom.
    bitmap_font::drawGlyph(expected, 'H', 26, 40, 12, 16, Color::white(), expected.bounds());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(ink(), (PixelRect{26, 26, 10, 14})) << "the bitmap glyph's 5 x 7 dots, doubled";
    std::filesystem::remove_all(empty);
}

TEST_F(CanvasRendererTest, SpritesFillsAndTextMatchTheGoldenImage) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    // A checkerboard: texels with an odd x + y are orange, the others blue. Drawn at 24 x 24, each
    // texel covers 6 x 6 pixels.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->setPixel32(x, y, ((x + y) & 1) ? Color32{255, 200, 0, 255} : Color32{0, 120, 255, 255});
    auto sprite = Sprite::create(texture, {0, 0, 4, 4});
    image("Background", &canvas->gameObject(), {0, 0}, {64, 64}, {0.15f, 0.15f, 0.2f, 1});
    Image& checker = image("Checker", &canvas->gameObject(), {-16, 16}, {24, 24}, Color::white());
    // The image is given the plain pointer, so the local variable has to keep the sprite alive
    // while frames are drawn.
    checker.sprite = sprite.get();
    Image& radial = image("Radial", &canvas->gameObject(), {16, 16}, {24, 24}, {0.2f, 0.9f, 0.3f, 1});
    radial.imageType = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.setFillAmount(0.7f);
    // Spans x 4 to 60 and y 23 to 29. Filled to 0.4, it shows 22.4 of its 56 units, so the fill
    // ends within a pixel.
    Image& bar = image("Bar", &canvas->gameObject(), {0, -6}, {56, 6}, {1, 0.3f, 0.3f, 1});
    bar.imageType = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.setFillAmount(0.4f);
    RectTransform& label = element("Label", &canvas->gameObject(), {0, -21}, {60, 18});
    auto* text = label.gameObject().addComponent<Text>();
    text->text = "Lv12";
    text->fontSize = 15;
    text->alignment = TextAnchor::MiddleCenter;
    frame();
    EXPECT_TRUE(matchesGolden(Display::screen(), "canvas_sprites_fills_text"));
}

// A screen whose calls are enough to be drawn in bands, with every kind of call crossing the bands' edges: a
// translucent background, a sprite, a rotated (triangle) image, a radial fill, a mask and text in the
// font and in the bitmap font. Every raster thread count gives the one-thread frame byte for byte.
TEST_F(CanvasRendererTest, TheOverlayDrawnInBandsOnSeveralThreadsGivesTheOneThreadFrame) {
    Screen::setSize(480, 640);
    auto texture = std::make_shared<Texture2D>(5, 3);
    // Red and alpha change with x and green with y, so no two texels are alike and a sample taken
    // from the wrong row or column changes the result. The alphas run from 120 to 240, so each
    // texel also blends with what lies below it.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            texture->setPixel32(x, y, Color32{uint8_t(40 * x), uint8_t(80 * y), 200, uint8_t(120 + 30 * x)});
    auto sprite = Sprite::create(texture, {0, 0, 5, 3});
    image("Background", &canvas->gameObject(), {0, 0}, {480, 640}, {0.2f, 0.3f, 0.5f, 0.6f});
    Image& picture = image("Picture", &canvas->gameObject(), {-40, 60}, {170, 233}, Color::white());
    picture.sprite = sprite.get();
    Image& turned = image("Turned", &canvas->gameObject(), {30, -20}, {140, 97}, {0.9f, 0.5f, 0.1f, 0.7f});
    turned.transform().setEulerAngles({0, 0, 23});
    turned.sprite = sprite.get();
    Image& radial = image("Radial", &canvas->gameObject(), {60, 100}, {120, 120}, {0.2f, 0.9f, 0.3f, 0.8f});
    radial.imageType = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.setFillAmount(0.63f);
    GameObject* maskObject = &element("Mask", &canvas->gameObject(), {-20, -120}, {150, 61}).gameObject();
    maskObject->addComponent<RectMask2D>();
    // Larger than its mask on all four sides: x 100 to 360 against 145 to 295, and y 155 to 245
    // against 169.5 to 230.5. Each edge seen is therefore the mask's, and the upper and lower ones
    // fall in the middle of a pixel.
    image("Masked", maskObject, {10, 0}, {260, 90}, {1, 1, 1, 0.5f});
    label("Title", {0, 150}, {280, 70}, "Level 12\nTap to play", 30, TextAnchor::MiddleCenter);
    label("Small", {0, -180}, {280, 40}, "Moves 3 of 17", 16, TextAnchor::LowerLeft).font = "NoSuchFont";

    RenderSystem::setRasterThreads(1);
    frame();
    // A copy, not a reference, because the frames drawn below replace what Display::screen()
    // shows.
    const FrameBuffer one = Display::screen();
    for (int threads : {2, 3, 8}) {
        RenderSystem::setRasterThreads(threads);
        frame();
        const FrameBuffer& many = Display::screen();
        ASSERT_EQ(many.width(), one.width());
        // Differing pixels are counted and checked once, so a failure gives one line per thread
        // count and not one per pixel.
        int different = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                different += !(many.pixel(x, y) == one.pixel(x, y));
        EXPECT_EQ(different, 0) << threads << " threads";
    }
    // Puts back the one-thread setting for later tests, since the fixture's destructor does not.
    RenderSystem::setRasterThreads(1);
}

// An opaque rectangle over the whole screen hides the cameras and the graphics under it: the cameras are
// culled, not drawn, and only what lies on top shows. Anything less (translucent, short of an edge,
// turned) hides nothing.
TEST_F(CanvasRendererTest, AnOpaqueScreenOverEverythingHidesTheCamerasAndGraphicsUnderIt) {
    GameObject* camObject = GameObject::create("Camera");
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::green();
    image("Under", &canvas->gameObject(), {0, 0}, {30, 30}, Color::red());
    Canvas* top = makeCanvas("Screen");
    top->sortingOrder = 5;
    Image& cover = image("Cover", &top->gameObject(), {0, 0}, {64, 64}, Color::blue());
    image("OnTop", &top->gameObject(), {0, 0}, {10, 10}, Color::white());  // pixels 27..36
    frame();
    // The pixels alone could not show this, as a camera drawn and then covered would look the
    // same. The count tells culling from overdrawing.
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 0) << "hidden by the cover";
    EXPECT_EQ(pixel(5, 5), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixel(20, 20), (Color32{0, 0, 255, 255})) << "the red image under it is not seen";
    EXPECT_EQ(pixel(32, 32), (Color32{255, 255, 255, 255}));

    // Half-transparent blue has alpha 128 of 255, which leaves 127 of the green or red below it. A
    // width of 62 spans x 1 to 63 and bares column 0. Turned by 10 degrees, the square no longer
    // reaches the centre of pixel (0, 0), but it still covers (20, 20).
    struct Case {
        const char* name;
        Color color;
        Vector2 size;
        float turn;
        Color32 corner;  // pixel (0, 0)
        Color32 under;   // pixel (20, 20)
    } cases[] = {
        {"translucent", {0, 0, 1, 0.5f}, {64, 64}, 0, {0, 127, 128, 255}, {127, 0, 128, 255}},
        {"short of the left edge", Color::blue(), {62, 64}, 0, {0, 255, 0, 255}, {0, 0, 255, 255}},
        {"turned", Color::blue(), {64, 64}, 10, {0, 255, 0, 255}, {0, 0, 255, 255}},
    };
    // The same cover is reused, so every case sets colour, size and turn, and nothing is left over
    // from the case before.
    for (const Case& c : cases) {
        cover.setColor(c.color);
        cover.rectTransform().setSizeDelta(c.size);
        cover.transform().setEulerAngles({0, 0, c.turn});
        frame();
        EXPECT_EQ(RenderSystem::stats().camerasDrawn, 1) << c.name;
        EXPECT_EQ(pixel(0, 0), c.corner) << c.name;
        EXPECT_EQ(pixel(20, 20), c.under) << c.name;
        EXPECT_EQ(pixel(32, 32), (Color32{255, 255, 255, 255})) << c.name;
    }
}

TEST_F(CanvasRendererTest, ColourImagesDrawAsShapesWithTheirShadowAndAnOpaqueGradientHidesTheCameras) {
    GameObject* camObject = GameObject::create("Camera");
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::green();
    Image& back = image("Background", &canvas->gameObject(), {0, 0}, {64, 64}, Color::red());
    // The image's own colour is the top of the gradient and bottomColor the other end, hence red
    // in row 63 and blue in row 0.
    back.verticalGradient = true;
    back.bottomColor = Color::blue();
    Image& panel = image("Panel", &canvas->gameObject(), {0, 4}, {40, 20}, Color::white());
    panel.cornerRadius = 8;
    // Full alpha makes the shadow plain black, so it can be compared exactly and does not mix with
    // the gradient behind it.
    panel.shadowColor = {0, 0, 0, 1};
    panel.shadowOffset = {0, -6};
    frame();
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 0) << "the opaque gradient covers the screen";
    EXPECT_GT(pixel(0, 63).r, 240);
    EXPECT_GT(pixel(0, 0).b, 240);
    // The panel spans x 12..52, y 26..46; its shadow the same 6 pixels lower.
    EXPECT_EQ(pixel(32, 36), (Color32{255, 255, 255, 255}));
    // The corner's arc is centred on (20, 38) with radius 8. This pixel's centre is 7.5 away in
    // both directions, about 10.6 in all, so it falls outside the panel.
    EXPECT_NE(pixel(12, 45), (Color32{255, 255, 255, 255})) << "a rounded corner";
    // The shadow spans y 20 to 40 and the panel starts at 26, so row 22 belongs to the shadow
    // alone.
    EXPECT_EQ(pixel(32, 22), (Color32{0, 0, 0, 255})) << "the shadow under the panel";

    // Only the top colour becomes translucent and the bottom stays opaque blue. One translucent
    // end is enough for the cameras to be needed again.
    back.setColor({1, 0, 0, 0.5f});
    frame();
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 1) << "a translucent gradient does not";
    // Opaque again before the corners are rounded, so that the rounding alone accounts for the
    // next result.
    back.setColor(Color::red());
    back.cornerRadius = 4;
    frame();
    EXPECT_EQ(RenderSystem::stats().camerasDrawn, 1) << "nor one with rounded corners";
}

// The drawer and its count are the engine's: an engine that did not install it draws no canvas.
TEST(CanvasRendererEngineTest, TheDrawerAndItsCountBelongToTheEngine) {
    LogCapture log;
    Screen::setSize(64, 64);
    // The first function puts the drawer and a drawn graphic into the current engine. The second
    // is true for an engine that has neither a drawer nor a count.
    testsupport::expectStatePerEngine(
        {{"canvas drawer",
          [] {
              CanvasRenderer::install();
              Display::setWantFrames(true);
              GameObject* go = GameObject::create("Canvas");
              go->addComponent<Canvas>();
              GameObject* panel = GameObject::create("Panel", &go->transform());
              RectTransform::of(*panel).setSizeDelta({20, 20});
              panel->addComponent<Image>()->setColor(Color::red());
              // A frame has to be drawn here, or the count of graphics would still be 0 and the
              // check could not tell this engine from an untouched one.
              Engine::current().step(1.f / 60);
          },
          [] { return CanvasRenderer::graphicsDrawn() == 0 && Overlay::drawerCount() == 0; }}});
    // This test does not use the fixture, so it resets by hand the display and screen that it
    // changed.
    Display::reset();
    Screen::reset();
}

}  // namespace
}  // namespace engine::testing
