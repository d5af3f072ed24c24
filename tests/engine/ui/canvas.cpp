// How a root canvas that scales with the screen fits its reference resolution to screens of every shape.
#include "engine/ui/canvas.h"

#include "ui_fixture.h"

namespace engine {
namespace {

// One screen shape with the scale expected for it. The name is used to build the test's name, so
// it must stay unique after punctuation is replaced.
struct ScaleCase {
    const char* name;
    CanvasScreenMatchMode mode;
    // Weighs width against height: 0 follows the width alone, 1 the height alone. The Expand and
    // Shrink rows leave it at 0.
    float match;
    int width, height;
    // Pixels per canvas unit. Expand takes the smaller of the two axis ratios and Shrink the
    // larger: on 720 x 960 the ratios are 1.33 and 1, so Expand gives 1.
    float scale;
};

// A 540 x 960 portrait reference.
const ScaleCase kScaleCases[] = {
    {"width match, phone", CanvasScreenMatchMode::MatchWidthOrHeight, 0, 1080, 1920, 2},
    {"width match, landscape", CanvasScreenMatchMode::MatchWidthOrHeight, 0, 960, 540, 960.f / 540.f},
    {"height match, landscape", CanvasScreenMatchMode::MatchWidthOrHeight, 1, 960, 540, 540.f / 960.f},
    {"expand, phone", CanvasScreenMatchMode::Expand, 0, 1080, 1920, 2},
    {"expand, taller phone", CanvasScreenMatchMode::Expand, 0, 540, 1170, 1},
    {"expand, tablet", CanvasScreenMatchMode::Expand, 0, 720, 960, 1},
    {"expand, landscape", CanvasScreenMatchMode::Expand, 0, 960, 540, 540.f / 960.f},
    {"expand, square", CanvasScreenMatchMode::Expand, 0, 960, 960, 1},
    {"shrink, taller phone", CanvasScreenMatchMode::Shrink, 0, 540, 1170, 1170.f / 960.f},
    {"shrink, landscape", CanvasScreenMatchMode::Shrink, 0, 960, 540, 960.f / 540.f},
};

class CanvasScaleTest : public UITest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, TheScaleFitsTheReferenceByTheMatchMode) {
    const ScaleCase& c = GetParam();
    Screen::setSize(c.width, c.height);
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {540, 960};
    canvas->screenMatchMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    // The canvas size is in canvas units, so multiplying by the scale must give back the screen.
    // For Shrink on 540 x 1170 the scale is 1.21875 and the canvas is about 443 x 960 units.
    const Vector2 units = canvas->size();
    EXPECT_NEAR(units.x * c.scale, float(c.width), 1e-2f);
    EXPECT_NEAR(units.y * c.scale, float(c.height), 1e-2f);
    if (c.mode == CanvasScreenMatchMode::Expand) {
        EXPECT_GE(units.x, 540 - 1e-2f) << "the whole reference stays on the screen";
        EXPECT_GE(units.y, 960 - 1e-2f);
    }
    if (c.mode == CanvasScreenMatchMode::Shrink) {
        EXPECT_LE(units.x, 540 + 1e-2f) << "the reference covers the screen";
        EXPECT_LE(units.y, 960 + 1e-2f);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "expand, tablet"
// becomes "expand__tablet".
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasScaleTest, ::testing::ValuesIn(kScaleCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(UITest, AnExpandingCanvasFollowsTheScreenFromPortraitToLandscape) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {500, 1000};
    canvas->screenMatchMode = CanvasScreenMatchMode::Expand;
    // A button anchored to the top centre, as a HUD's title is.
    GameObject* top = GameObject::create("Top", &canvasObject->transform());
    RectTransform& rect = RectTransform::of(*top);
    // With both anchors on one point the size delta is the plain size of the rectangle, whatever
    // the canvas measures.
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    // A pivot on the top edge makes the rectangle hang down from the anchor and touch the top of
    // the screen.
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({400, 100});
    frame();
    auto corners = rect.worldCorners();
    // The screen is 1000 x 2000 here, so the scale is 2: 400 x 100 units become 800 x 200 pixels,
    // centred on x 500 and ending at y 2000.
    EXPECT_EQ(corners[0], Vector3(100, 1800, 0));
    EXPECT_EQ(corners[2], Vector3(900, 2000, 0));

    Screen::setSize(2000, 1000);
    frame();
    corners = rect.worldCorners();
    // The ratios are now 2000 / 500 = 4 and 1000 / 1000 = 1; Expand takes the 1, and the rectangle
    // covers 400 x 100 pixels around x 1000.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(corners[0], Vector3(800, 900, 0)) << "the same share of the height, centred";
    EXPECT_EQ(corners[2], Vector3(1200, 1000, 0));
}

}  // namespace
}  // namespace engine
