// Small scenes drawn end to end and compared with committed golden images (see render_fixture.h).
#include <gtest/gtest.h>

#include "engine/render/draw2d.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

// Builds small scenes from primitives, lines and overlay drawing, renders each into a 64 by 64
// texture and compares the result with a stored image. The helpers supply a directional setup
// through the sun's angles and a camera with a plain background, so the picture depends on values
// given in the test. A change to shading, blending or rasterising anywhere along that path can
// show up here.
class GoldenScenes : public RenderTest {
  protected:
    void addSun(Vector3 euler) {
        GameObject* go = GameObject::create("Sun");
        go->transform().setEulerAngles(euler);
        go->addComponent<Light>()->intensity = 1.0f;
    }
    Camera* addSolidCamera(Vector3 position, Color background) {
        Camera* c = addCamera(position);
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = background;
        return c;
    }
};

TEST_F(GoldenScenes, LitCube) {
    addSun({50, -30, 0});
    GameObject* cube = addPrimitive(PrimitiveType::Cube, {0, 0, 0}, {0.9f, 0.2f, 0.15f, 1});
    // Turned by 30 degrees so that more than one side faces the camera and their shading differs.
    cube->transform().setEulerAngles({0, 30, 0});
    Camera* camera = addSolidCamera({0, 1.6f, -3}, {0.1f, 0.1f, 0.12f, 1});
    auto rt = renderToTexture(*camera, 64, 64);
    EXPECT_TRUE(matchesGolden(rt->frameBuffer(), "lit_cube"));
}

TEST_F(GoldenScenes, ToonSphereBehindTransparentQuad) {
    addSun({40, 20, 0});
    addPrimitive(PrimitiveType::Sphere, {0, 0, 1}, {0.2f, 0.6f, 1.0f, 1}, "Toon")
        ->transform()
        .setLocalScale({2, 2, 2});
    // The quad at z -0.5 stands between the camera at -4 and the sphere at 1. With alpha 0.5 the
    // sphere must show through, so the quad has to be blended after it.
    addPrimitive(PrimitiveType::Quad, {0.4f, -0.3f, -0.5f}, {1.0f, 0.9f, 0.1f, 0.5f}, "Transparent")
        ->transform()
        .setLocalScale({1.5f, 1.5f, 1});
    Camera* camera = addSolidCamera({0, 0, -4}, {0.95f, 0.95f, 0.95f, 1});
    auto rt = renderToTexture(*camera, 64, 64);
    EXPECT_TRUE(matchesGolden(rt->frameBuffer(), "toon_sphere_transparent_quad"));
}

TEST_F(GoldenScenes, GradientLine) {
    Camera* camera = addSolidCamera({0, 0, -10}, Color::black());
    camera->orthographic = true;
    // Size 4 shows 8 units over 64 pixels, or 8 pixels a unit. The line's width of 0.6 is
    // therefore about 5 pixels, and its ends at x -3 and 3 stay inside the picture.
    camera->orthographicSize = 4;
    GameObject* go = GameObject::create("Line");
    auto* line = go->addComponent<LineRenderer>();
    line->setPositions({{-3, -2, 0}, {0, 2, 0}, {3, -2, 0}});
    line->setWidthMultiplier(0.6f);
    line->setColorGradient(Gradient::twoColors(Color::red(), Color::blue()));
    auto rt = renderToTexture(*camera, 64, 64);
    EXPECT_TRUE(matchesGolden(rt->frameBuffer(), "gradient_line"));
}

TEST_F(GoldenScenes, UiImageWithText) {
    Camera* camera = addSolidCamera({0, 0, -10}, {0.2f, 0.3f, 0.4f, 1});
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->setPixel32(0, 0, {255, 0, 0, 255});
    texture->setPixel32(1, 0, {0, 255, 0, 255});
    texture->setPixel32(0, 1, {0, 0, 255, 255});
    texture->setPixel32(1, 1, {255, 255, 255, 255});
    Overlay::addDrawer([&](const OverlayPass& pass) {
        // Drawers can be called for passes of other cameras, or of none; only this camera's target
        // should get the picture.
        if (pass.camera != camera) return;
        // Order matters: the panel is drawn first and blends with the background, then the text
        // goes on top of it.
        draw2d::fillRect(pass.target, {4, 4, 56, 24}, {1, 1, 1, 0.8f}, pass.viewport);
        draw2d::drawText(pass.target, "Hi 42", {8, 24}, 6, 8, Color::black(), pass.viewport);
        draw2d::drawTexture(pass.target, {40, 36, 20, 20}, *texture, {0, 0, 1, 1}, Color::white(),
                            pass.viewport);
        draw2d::drawText(pass.target, "OK", {6, 58}, 12, 16, Color::yellow(), pass.viewport);
    });
    auto rt = renderToTexture(*camera, 64, 64);
    EXPECT_TRUE(matchesGolden(rt->frameBuffer(), "ui_image_text"));
}

}  // namespace
}  // namespace engine::testing
