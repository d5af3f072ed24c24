/*
 * Exercises the UI helper functions for coordinate conversion, screen bounds, label text, disabled
 * styling, fading and anchoring. Each test builds a small object hierarchy by hand, calls a helper
 * and compares the result with worked values. Helpers that animate need frames to be stepped
 * before their end state shows, while the others are checked right after the call. Screen size and
 * safe area are global state shared by all tests, so the fixture resets them around each one.
 */
#include "game/ui/UIUtils.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/screen.h"
#include "engine/localization/localized_text.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/WiggleButton.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class UIUtilsTest : public ::testing::Test {
  protected:
    // Reset both before and after, so a size left by another test cannot leak in and the sizes set
    // here cannot leak out.
    UIUtilsTest() { engine::Screen::reset(); }
    ~UIUtilsTest() override { engine::Screen::reset(); }

    static RectTransform& rectOf(GameObject* object, Vector2 size) {
        RectTransform& rt = RectTransform::of(*object);
        rt.setSizeDelta(size);
        return rt;
    }
    // A main orthographic camera at the origin looking along +z, 20 units high.
    static engine::Camera* mainCamera() {
        // The tag is what lets the helpers without a camera parameter find this camera. On the
        // 1000 by 2000 screen used below the view is 10 units wide and 20 high, so its edges lie
        // at x = ±5 and y = ±10.
        GameObject* object = GameObject::create("Camera");
        object->tag = "MainCamera";
        auto* camera = object->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
        return camera;
    }
    // A step of 1/64 s is exact in binary floating point, so 32 frames add up to exactly 0.5 s
    // without rounding drift.
    void step(int frames = 1) { engine.runFrames(frames, 1.f / 64.f); }

    // Declared before the engine and therefore destroyed after it, which keeps the capture in
    // place while the engine shuts down.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(UIUtilsTest, ViewportPositionsMapAroundTheCanvasCentre) {
    RectTransform& canvas = rectOf(GameObject::create("Canvas"), {800, 600});
    struct Case {
        Vector3 viewport;
        Vector2 canvas;
    };
    // The result is (viewport - 0.5) * canvas size. For {0, 0.25} on 800 by 600 that is -0.5 * 800
    // = -400 and -0.25 * 600 = -150.
    for (const Case& c :
         {Case{{0.5f, 0.5f, 0}, {0, 0}}, Case{{1, 1, 0}, {400, 300}}, Case{{0, 0.25f, 0}, {-400, -150}}})
        EXPECT_EQ(UIUtils::viewportToCanvasPosition(canvas, c.viewport), c.canvas);
    engine::Screen::setSize(1000, 2000);
    // Pixels are first divided by the screen size: 750 / 1000 = 0.75 and 500 / 2000 = 0.25, which
    // lie 200 right of and 150 below the centre.
    EXPECT_EQ(UIUtils::screenToCanvasPosition(canvas, {750, 500, 0}), (Vector2{200, -150}));
}

TEST_F(UIUtilsTest, WorldPositionsGoThroughTheCameraIntoTheCanvas) {
    engine::Screen::setSize(1000, 2000);
    engine::Camera* camera = mainCamera();
    camera->transform().setPosition({0, 0, -10});
    RectTransform& canvas = rectOf(GameObject::create("Canvas"), {800, 600});
    // World {5, 10} is the top right corner of the view, so viewport {1, 1} and half the canvas
    // size on each axis.
    EXPECT_EQ(UIUtils::worldToCanvasPosition(canvas, *camera, {5, 10, 0}), (Vector2{400, 300}));
    EXPECT_EQ(UIUtils::worldToCanvasPosition(canvas, Vector3{-5, 0, 0}), (Vector3{-400, 0, 0}))
        << "main camera";
    // Positions are measured from the canvas pivot. With the pivot in the bottom left corner the
    // same world centre lies half the canvas size away from it instead of at zero.
    canvas.setPivot({0, 0});
    EXPECT_EQ(UIUtils::worldToCanvasPosition(canvas, *camera, {0, 0, 0}), (Vector2{400, 300}));
    // Scales by the screen and not by the canvas: 0.5 * 1000 and 0.25 * 2000 both give 500. The
    // depth of 3 passes through unchanged.
    EXPECT_EQ(UIUtils::viewportToScreenPoint(canvas, {0.5f, 0.25f, 3}), (Vector3{500, 500, 3}));
}

TEST_F(UIUtilsTest, WithoutAMainCameraNothingIsOnScreen) {
    RectTransform& canvas = rectOf(GameObject::create("Canvas"), {800, 600});
    // The missing camera gives a zero vector, which a caller cannot tell from a point at the
    // canvas centre.
    EXPECT_EQ(UIUtils::worldToCanvasPosition(canvas, Vector3{1, 2, 3}), (Vector3{}));
    EXPECT_FALSE(UIUtils::isOnScreen({0, 0, 5}));
}

TEST_F(UIUtilsTest, OnScreenIncludesTheSafeAreaEdges) {
    engine::Screen::setSize(1000, 2000);
    mainCamera();
    struct Case {
        Vector3 world;
        bool onScreen;
    };
    // Points exactly on an edge count as on screen, including the corner {-5, -10}. One hundredth
    // of a unit further out does not.
    const Case cases[] = {{{5, 0, 5}, true},
                          {{5.01f, 0, 5}, false},
                          {{-5, -10, 5}, true},
                          {{0, 10.01f, 5}, false},
                          {{0, 0, 5}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(UIUtils::isOnScreen(c.world), c.onScreen) << c.world.x << " " << c.world.y;
    // The safe area now spans pixel rows 100 to 1900. World y = -9.5 lands at 0.5 / 20 * 2000 =
    // 50, on the screen but below that area.
    engine::Screen::setSafeArea({0, 100, 1000, 1800});
    EXPECT_FALSE(UIUtils::isOnScreen({0, -9.5f, 5})) << "below the safe area";
    // The comparison is strict: 99 lies below the safe area's lower edge, while 100 is on it and
    // no longer counts.
    EXPECT_TRUE(UIUtils::isNearBottomOfScreen({0, 99}));
    EXPECT_FALSE(UIUtils::isNearBottomOfScreen({0, 100}));
}

TEST_F(UIUtilsTest, AspectRatiosAreClampedWithTheMaximumWinning) {
    struct Case {
        int width, height;
        float min, max, widthToHeight;
    };
    // The raw ratios are 0.45, 0.75 and twice 0.5625. The first is raised to the minimum, the
    // second cut to the maximum and the third kept. In the last row the minimum exceeds the
    // maximum, and the maximum is returned.
    const Case cases[] = {{1080, 2400, 0.5f, 0.6f, 0.5f},
                          {1200, 1600, 0.5f, 0.6f, 0.6f},
                          {1080, 1920, 0.5f, 0.6f, 0.5625f},
                          {1080, 1920, 0.7f, 0.6f, 0.6f}};
    for (const Case& c : cases) {
        engine::Screen::setSize(c.width, c.height);
        EXPECT_FLOAT_EQ(UIUtils::getScreenWidthToHeightAspectRatio(c.min, c.max), c.widthToHeight);
    }
    // Height over width is 2 here, so the first call cuts it to 1.5 and the second raises it to
    // 2.5.
    engine::Screen::setSize(1000, 2000);
    EXPECT_FLOAT_EQ(UIUtils::getScreenHeightToWidthAspectRatio(1, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(UIUtils::getScreenHeightToWidthAspectRatio(2.5f, 3), 2.5f);
}

TEST_F(UIUtilsTest, ScreenPositionOfAScreenSpaceElementIsWhereItIsDrawn) {
    engine::Screen::setSize(1000, 2000);
    GameObject* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    GameObject* element = GameObject::create("Element", &canvasObject->transform());
    RectTransform& rt = rectOf(element, {10, 10});
    // The offset counts from the middle of the screen at (500, 1000), which gives (600, 800).
    rt.setAnchoredPosition({100, -200});
    EXPECT_EQ(UIUtils::getScreenPosition(rt), (Vector2{600, 800}));
}

TEST_F(UIUtilsTest, TextGoesIntoEveryLabelOfTheHierarchy) {
    GameObject* root = GameObject::create("Root");
    GameObject* plain = GameObject::create("Plain", &root->transform());
    GameObject* rich = GameObject::create("Rich", &root->transform());
    GameObject* hidden = GameObject::create("Hidden", &root->transform());
    auto* plainLabel = plain->addComponent<engine::Text>();
    auto* richLabel = rich->addComponent<engine::RichText>();
    auto* hiddenPlain = hidden->addComponent<engine::Text>();
    auto* hiddenRich =
        GameObject::create("HiddenRich", &hidden->transform())->addComponent<engine::RichText>();
    hidden->setActive(false);

    UIUtils::setText(&root->transform(), "one", false);
    EXPECT_EQ(plainLabel->text, "one");
    EXPECT_EQ(richLabel->text, "one");
    EXPECT_EQ(hiddenPlain->text, "") << "inactive plain labels are left out";
    EXPECT_EQ(hiddenRich->text, "one") << "rich labels always count";
    // The last argument extends the search to inactive plain labels. Rich labels were reached
    // without it.
    UIUtils::setText(&root->transform(), "two", true);
    EXPECT_EQ(hiddenPlain->text, "two");

    auto* own = GameObject::create("Only")->addComponent<engine::Text>();
    UIUtils::setText(&own->transform(), "mine", false);
    EXPECT_EQ(own->text, "mine");
    // The object stays active and only the label component is disabled, which leaves the search
    // for active labels empty and exercises the fallback.
    own->setEnabled(false);
    UIUtils::setText(&own->transform(), "still mine", false);
    EXPECT_EQ(own->text, "still mine") << "the object's own label when nothing active was found";
}

TEST_F(UIUtilsTest, AnEmptyLocalizedStringLeavesTheFallback) {
    GameObject* root = GameObject::create("Root");
    auto* label = root->addComponent<engine::Text>();
    GameObject* child = GameObject::create("Child", &root->transform());
    auto* localized = child->addComponent<engine::LocalizedText>();
    localized->writeToText = false;
    // Starting disabled makes the enabled flag show whether the helper handed a string to this
    // component.
    localized->setEnabled(false);
    const engine::LocalizedString empty;
    UIUtils::setLocalizedText(&root->transform(), &empty, "Fallback", false);
    EXPECT_EQ(label->text, "Fallback");
    EXPECT_FALSE(localized->enabled());
    // A null string is accepted too, and the label keeps the text from the previous call.
    UIUtils::setLocalizedText(&root->transform(), nullptr, "", false);
    EXPECT_EQ(label->text, "Fallback");

    const engine::LocalizedString greeting("UI", 42);
    // With a real reference the helper stores it in the component and enables that, and still
    // writes the fallback text to the plain label.
    UIUtils::setLocalizedText(&root->transform(), &greeting, "Hello", false);
    EXPECT_TRUE(localized->enabled()) << "enabling refreshes it";
    EXPECT_EQ(localized->stringReference().tableEntryReference, 42);
    EXPECT_EQ(label->text, "Hello");
}

TEST_F(UIUtilsTest, ButtonTextReachesActivePlainAndAllRichLabels) {
    GameObject* object = GameObject::create("Button");
    auto* button = object->addComponent<engine::Button>();
    auto* plain = GameObject::create("Plain", &object->transform())->addComponent<engine::Text>();
    GameObject* hidden = GameObject::create("Hidden", &object->transform());
    auto* hiddenPlain = hidden->addComponent<engine::Text>();
    // Both kinds of label sit on the same inactive object, so only their type can explain the
    // different results below.
    auto* hiddenRich = hidden->addComponent<engine::RichText>();
    hidden->setActive(false);
    UIUtils::setButtonText(button, "Go");
    EXPECT_EQ(plain->text, "Go");
    EXPECT_EQ(hiddenPlain->text, "");
    EXPECT_EQ(hiddenRich->text, "Go");
    // A null button must be tolerated. There is nothing to compare, so the check is that the call
    // returns.
    UIUtils::setButtonText(nullptr, "nothing");
}

TEST_F(UIUtilsTest, DisabledStylingShrinksDimsAndStopsTheWiggle) {
    GameObject* object = GameObject::create("Button");
    auto* button = object->addComponent<engine::Button>();
    auto* image = object->addComponent<engine::Image>();
    GameObject* labelObject = GameObject::create("Label", &object->transform());
    auto* label = labelObject->addComponent<engine::Text>();
    auto* wiggle = GameObject::create("Wiggle", &object->transform())->addComponent<WiggleButton>();
    GameObject* hidden = GameObject::create("Hidden", &object->transform());
    auto* hiddenImage = hidden->addComponent<engine::Image>();
    hidden->setActive(false);

    // The null entry in the list must be skipped without disturbing the button beside it. Alphas
    // are multiplied, by 0.7 for the image and 0.4 for the text, and inactive children are left
    // alone.
    UIUtils::styleButtonsAsDisabled({button, nullptr});
    EXPECT_FALSE(wiggle->enabled());
    EXPECT_FLOAT_EQ(image->alpha(), 0.7f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(hiddenImage->alpha(), 1);
    // Styling is cumulative: a second pass gives 0.7 * 0.7 = 0.49 and 0.4 * 0.4 = 0.16. Callers
    // that style the same button repeatedly make it fainter each time.
    UIUtils::disableButton(button);
    EXPECT_FLOAT_EQ(image->alpha(), 0.49f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.16f);
    // The shrinking is animated, so 40 frames, or 0.625 s, let it finish. Unlike the alphas, the
    // scale goes to a fixed 0.95 and is not multiplied twice.
    step(40);
    EXPECT_NEAR(object->transform().localScale().x, 0.95f, 1e-5f);
    EXPECT_TRUE(button->interactable) << "still clickable";
}

TEST_F(UIUtilsTest, BindingKeepsACentredRectangleInsideItsParent) {
    GameObject* parent = GameObject::create("Parent");
    rectOf(parent, {1080, 1920});
    RectTransform& bubble = rectOf(GameObject::create("Bubble", &parent->transform()), {200, 100});
    struct Case {
        Vector2 from, to;
    };
    // The centre may move by half the difference of the sizes: (1080 - 200) / 2 = 440 across and
    // (1920 - 100) / 2 = 910 up or down. Positions within these limits stay as they are, and each
    // axis is clamped by itself.
    const Case cases[] = {{{480, 0}, {440, 0}},
                          {{-480, 0}, {-440, 0}},
                          {{0, 0}, {0, 0}},
                          {{0, 940}, {0, 910}},
                          {{-600, -1000}, {-440, -910}}};
    for (const Case& c : cases) {
        bubble.setAnchoredPosition(c.from);
        UIUtils::bindToScreen(bubble, {200, 100});
        EXPECT_EQ(bubble.anchoredPosition(), c.to) << c.from.x << ", " << c.from.y;
    }
    RectTransform& orphan = rectOf(GameObject::create("Orphan"), {10, 10});
    orphan.setAnchoredPosition({5000, 0});
    UIUtils::bindToScreen(orphan, {10, 10});
    EXPECT_EQ(orphan.anchoredPosition(), (Vector2{5000, 0})) << "no parent rectangle to keep to";
}

TEST_F(UIUtilsTest, FadesReachEveryActiveGraphicOfTheHierarchy) {
    GameObject* root = GameObject::create("Root");
    auto* image = root->addComponent<engine::Image>();
    image->setAlpha(0.8f);
    auto* label = GameObject::create("Label", &root->transform())->addComponent<engine::Text>();
    GameObject* hidden = GameObject::create("Hidden", &root->transform());
    auto* hiddenImage = hidden->addComponent<engine::Image>();
    hidden->setActive(false);

    // A target of -1 means fading in to the alpha each graphic had before. Everything active drops
    // to 0 within the call, then climbs back to its own value, 0.8 for the image and 1 for the
    // label.
    UIUtils::fadeAllImages(&root->transform(), -1, 0.5f);
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_EQ(label->alpha(), 0);
    EXPECT_EQ(hiddenImage->alpha(), 1);
    // The fade takes 32 frames of 1/64 s, and one more makes sure that it has ended.
    step(33);
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(label->alpha(), 1);

    UIUtils::fadeAllImages(&root->transform(), 0.2f, 0.25f);
    // With an explicit target the fade starts from the present alpha, so nothing jumps during the
    // call.
    EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
    step(17);
    EXPECT_FLOAT_EQ(image->alpha(), 0.2f);
    // A zero duration takes effect within the call, so no frame is stepped before the checks.
    UIUtils::fadeAllImages(&root->transform(), 0.5f, 0);
    EXPECT_EQ(label->alpha(), 0.5f);
    EXPECT_EQ(hiddenImage->alpha(), 1);
}

TEST_F(UIUtilsTest, AnchorPresetsSetTheirAnchorsAndTheOffsetAlwaysApplies) {
    using P = UIUtils::AnchorPresets;
    struct Case {
        P preset;
        Vector2 min, max;
    };
    const Case cases[] = {
        {P::TopLeft, {0, 1}, {0, 1}},
        {P::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {P::TopRight, {1, 1}, {1, 1}},
        {P::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {P::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {P::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {P::BottomLeft, {0, 0}, {0, 0}},
        {P::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {P::BottomRight, {1, 0}, {1, 0}},
        {P::BottomStretch, {0.25f, 0.25f}, {0.75f, 0.75f}},
        {P::VertStretchLeft, {0, 0}, {0, 1}},
        {P::VertStretchRight, {1, 0}, {1, 1}},
        {P::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {P::HorStretchTop, {0, 1}, {1, 1}},
        {P::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {P::HorStretchBottom, {0, 0}, {1, 0}},
        {P::StretchAll, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.preset));
        RectTransform& rt = rectOf(GameObject::create("Element"), {10, 10});
        // Only the BottomStretch row expects these anchors back. Every other row differs from
        // them, so a preset that did nothing would fail.
        rt.setAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
        // A position other than zero shows that the offset is added and does not replace it: 1 +
        // 10 = 11 and 2 - 5 = -3, whichever preset is used.
        rt.setAnchoredPosition({1, 2});
        UIUtils::setAnchor(rt, c.preset, 10, -5);
        EXPECT_EQ(rt.anchorMin(), c.min);
        EXPECT_EQ(rt.anchorMax(), c.max);
        EXPECT_EQ(rt.anchoredPosition(), (Vector2{11, -3}));
    }
}

}  // namespace
