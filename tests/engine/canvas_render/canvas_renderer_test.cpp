// UI canvases drawn through the renderer's overlay hook: what each pass draws, order, images, fills,
// masks and text; compared with a golden image.
#include "engine/canvas_render/canvas_renderer.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/log/log.h"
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

namespace engine::testing {
namespace {

class CanvasRendererTest : public ::testing::Test {
  protected:
    CanvasRendererTest() {
        Screen::setSize(64, 64);
        CanvasRenderer::install();
        Display::setWantFrames(true);
        canvas = makeCanvas("Canvas");
    }
    ~CanvasRendererTest() override {
        Display::reset();
        Screen::reset();
    }
    Canvas* makeCanvas(const char* name) {
        GameObject* go = GameObject::create(name);
        return go->addComponent<Canvas>();
    }
    RectTransform& element(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* g = GameObject::create(name, &parent->transform());
        RectTransform& rt = RectTransform::of(*g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(position);
        return rt;
    }
    Image& image(const char* name, GameObject* parent, Vector2 position, Vector2 size, Color color) {
        Image& i = *element(name, parent, position, size).gameObject().addComponent<Image>();
        i.setColor(color);
        return i;
    }
    Color32 pixel(int x, int y) { return Display::screen().pixel(x, y); }
    void frame() { engine.step(1.f / 60); }

    LogCapture log;
    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasRendererTest, OverlayCanvasesDrawOnTheScreenInSortingOrder) {
    image(("Panel"), &canvas->gameObject(), {0, 0}, {20, 20}, Color::red());  // centred: pixels 22..41
    Canvas* top = makeCanvas("Top");
    top->sortingOrder = 1;
    image("Cover", &top->gameObject(), {10, 0}, {20, 20}, Color::blue());
    canvas->sortingOrder = 0;
    frame();
    EXPECT_EQ(pixel(25, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixel(40, 32), (Color32{0, 0, 255, 255})) << "the higher sorting order on top";
    EXPECT_EQ(pixel(5, 5), (Color32{0, 0, 0, 255}));
    top->sortingOrder = -1;
    frame();
    EXPECT_EQ(pixel(40, 32), (Color32{255, 0, 0, 255}));
    top->gameObject().setActive(false);
    frame();
    EXPECT_EQ(pixel(50, 32), (Color32{0, 0, 0, 255})) << "inactive canvases draw nothing";
}

TEST_F(CanvasRendererTest, CameraModeCanvasesDrawInTheirCamerasPassScaledToItsTarget) {
    GameObject* camObject = GameObject::create("UICamera");
    camObject->transform().setPosition({0, 0, -10});
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    auto rt = std::make_shared<RenderTexture>(128, 128);
    camera->targetTexture = rt;
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    image("Corner", &canvas->gameObject(), {-22, -22}, {20, 20}, Color::green());  // screen pixels 0..20
    frame();
    EXPECT_EQ(rt->frameBuffer().pixel(5, 5), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(rt->frameBuffer().pixel(38, 38), (Color32{0, 255, 0, 255})) << "doubled with the target";
    EXPECT_EQ(pixel(5, 5), (Color32{0, 0, 0, 255})) << "not on the screen";
    // The camera bridge makes the UI's camera conversions work.
    const Vector2 s = RectTransformUtility::worldToScreenPoint(camera, {0, 0, 0});
    EXPECT_EQ(s, (Vector2{64, 64}));
}

TEST_F(CanvasRendererTest, MasksClipAndCanvasGroupsFade) {
    GameObject* maskObject = &element("Mask", &canvas->gameObject(), {0, 0}, {20, 20}).gameObject();
    maskObject->addComponent<RectMask2D>();
    image("Wide", maskObject, {0, 0}, {60, 10}, Color::white());
    canvas->gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    frame();
    EXPECT_EQ(pixel(32, 32), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(pixel(10, 32), (Color32{0, 0, 0, 255})) << "outside the mask";
}

TEST_F(CanvasRendererTest, SpritesFillsAndTextMatchTheGoldenImage) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->setPixel32(x, y, ((x + y) & 1) ? Color32{255, 200, 0, 255} : Color32{0, 120, 255, 255});
    auto sprite = Sprite::create(texture, {0, 0, 4, 4});
    image("Background", &canvas->gameObject(), {0, 0}, {64, 64}, {0.15f, 0.15f, 0.2f, 1});
    Image& checker = image("Checker", &canvas->gameObject(), {-16, 16}, {24, 24}, Color::white());
    checker.sprite = sprite.get();
    Image& radial = image("Radial", &canvas->gameObject(), {16, 16}, {24, 24}, {0.2f, 0.9f, 0.3f, 1});
    radial.imageType = ImageType::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.setFillAmount(0.7f);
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

}  // namespace
}  // namespace engine::testing
