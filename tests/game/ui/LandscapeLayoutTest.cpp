// The landscape layouts of the main road's screens: an element's second layout follows the screen's shape,
// the chat stands in two columns of readable text in a landscape window (not at the window's far edges in
// 11 px text), and the story levels' pieces stay clear of the HUD's level label in either shape.
#include "game/ui/LandscapeLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/SpeechCutScene.h"
#include "game/util/TransformUtils.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// A screen rectangle in pixels, y up.
struct Box {
    float left, bottom, right, top;
};

// Corners 0 and 2 are diagonally opposite, so they give the whole box of an upright rectangle.
// Taking the minimum and maximum keeps left below right and bottom below top even if the rectangle
// is mirrored. The result is in pixels only for elements whose canvas lays them out in screen
// pixels.
Box boxOf(const engine::RectTransform& rect) {
    const auto c = rect.worldCorners();
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: with a.right =
// 100 and b.left = 100, 100 < 100 is false.
bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class LandscapeLayoutTest : public ::testing::Test {
  protected:
    // Returns a new instance of the prefab. The caller destroys it when a test loads several in
    // turn, and the reference must not be used after that.
    engine::GameObject& load(const std::string& path) {
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        return *engine::instantiate(*prefab);
    }
    uitest::UiTestScene scene;
};

TEST_F(LandscapeLayoutTest, AnElementTakesItsLandscapeLayoutWhileTheScreenIsWiderThanTall) {
    engine::Screen::setSize(540, 960);
    engine::GameObject* root = engine::GameObject::createInactive("Screen");
    engine::Canvas* canvas = root->addComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->screenMatchMode = engine::CanvasScreenMatchMode::Expand;
    canvas->referenceResolution = {540, 960};
    // The same component serves two roles: on the canvas root it swaps the reference resolution,
    // and on an element below it swaps anchors, size and position.
    root->addComponent<LandscapeLayout>()->referenceResolution = {1000, 700};
    engine::GameObject* column = engine::GameObject::create("Column", &root->transform());
    engine::RectTransform& rect = engine::RectTransform::of(*column);
    // In portrait the column stretches over the whole canvas, hence the width of 540 px expected
    // below.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    auto* layout = column->addComponent<LandscapeLayout>();
    // In landscape the column is anchored to the middle line, 540 units wide, with its centre 290
    // units to the left.
    layout->anchorMin = {0.5f, 0};
    layout->anchorMax = {0.5f, 1};
    layout->sizeDelta = {540, 0};
    layout->anchoredPosition = {-290, 0};
    root->setActive(true);
    scene.frames(1);
    EXPECT_FALSE(layout->landscapeApplied());
    EXPECT_FLOAT_EQ(boxOf(rect).right - boxOf(rect).left, 540);
    EXPECT_EQ(canvas->referenceResolution, engine::Vector2(540, 960));

    engine::Screen::setSize(960, 540);  // the window turned
    scene.frames(2);
    EXPECT_TRUE(layout->landscapeApplied());
    EXPECT_EQ(canvas->referenceResolution, engine::Vector2(1000, 700));
    // Expand takes the smaller of the two ratios: 960 / 1000 = 0.96 and 540 / 700 = 0.771, so
    // height decides. The column is then about 417 px wide and centred near 480 - 224 = 256 px.
    const float scale = 540.f / 700.f;
    const Box landscape = boxOf(rect);
    EXPECT_NEAR(landscape.right - landscape.left, 540 * scale, 0.5f);
    EXPECT_NEAR((landscape.left + landscape.right) / 2, 480 - 290 * scale, 0.5f);

    engine::Screen::setSize(540, 960);
    scene.frames(2);
    EXPECT_FALSE(layout->landscapeApplied());
    // Turning back must restore the values the objects had before landscape was applied, not some
    // default, so the anchors are compared with those set at the start.
    EXPECT_EQ(canvas->referenceResolution, engine::Vector2(540, 960));
    EXPECT_EQ(rect.anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect.anchorMax(), engine::Vector2(1, 1));
    EXPECT_FLOAT_EQ(boxOf(rect).right - boxOf(rect).left, 540);
}

// In both shapes of window: his and her messages lie on the screen with text of at least 16 px, her
// answers' buttons cover no message, and in landscape the messages stand in a column that leaves the
// window's edges (his at the left edge and hers at the right one, across 960 px, were hard to follow).
TEST_F(LandscapeLayoutTest, TheChatStaysReadableInALandscapeWindow) {
    struct Shape {
        int width, height;
    };
    // The second shape is the first at twice the size, which tests scaling alone; the third turns
    // the window to landscape.
    for (const Shape shape : {Shape{540, 960}, Shape{1080, 1920}, Shape{960, 540}}) {
        engine::Screen::setSize(shape.width, shape.height);
        engine::GameObject& level = load("levels/speech_chat");
        scene.frames(2);
        auto* chat = TransformUtils::find<SpeechCutScene>(&level.transform(), 5, false);
        ASSERT_NE(chat, nullptr);
        // Font sizes are in canvas units. Multiplied by this factor they become the pixels a
        // reader sees, which is what the 16 px limit is about.
        const float scale = chat->gameObject().getComponent<engine::Canvas>()->scaleFactor();
        std::vector<Box> messages;
        for (const auto* list : {&chat->hisSpeechBubbles, &chat->herSpeechBubbles})
            for (const engine::Handle<SpeechBubble>& bubble : *list) {
                messages.push_back(boxOf(engine::RectTransform::of(bubble->gameObject())));
                // Refers into the vector, so it is valid just until the next push_back, which may
                // move the elements.
                const Box& b = messages.back();
                EXPECT_TRUE(b.left >= 0 && b.bottom >= 0 && b.right <= shape.width && b.top <= shape.height)
                    << shape.width << "x" << shape.height << ": " << bubble->gameObject().name()
                    << " off the screen";
                EXPECT_GE(float(bubble->getText()->fontSize) * scale, 16.f)
                    << shape.width << "x" << shape.height << ": " << bubble->gameObject().name();
            }
        // Starts from the opposite extremes, so the first message sets both edges and the others
        // widen the span.
        float left = float(shape.width), right = 0;
        for (const Box& b : messages)
            left = std::min(left, b.left), right = std::max(right, b.right);
        // At 960 px wide, the messages must start beyond 48 px and together span less than 480 px.
        // Portrait has no such limit, since there the messages may use the full width.
        if (shape.width > shape.height) {
            EXPECT_GT(left, 0.05f * float(shape.width)) << "his messages leave the left edge";
            EXPECT_LT(right - left, 0.5f * float(shape.width)) << "the messages stand in one column";
        }
        // The answers' canvas is switched on by hand instead of playing the scene up to that
        // point. One frame then passes before the buttons are measured.
        chat->buttonCanvas->gameObject().setActive(true);
        scene.frames(1);
        for (engine::Button* button : {chat->topSelectionButton.get(), chat->bottomSelectionButton.get()}) {
            const Box b = boxOf(engine::RectTransform::of(button->gameObject()));
            for (const Box& m : messages)
                EXPECT_FALSE(overlaps(b, m))
                    << shape.width << "x" << shape.height << ": an answer covers a message";
        }
        // The level is removed and a frame run, so the next shape is measured on a newly loaded
        // level and not on one resized from the last shape.
        engine::destroy(&level);
        scene.frames(1);
    }
}

// The story levels' pieces, framed by the camera rig, lie below the HUD's level label in portrait and in
// landscape (in a landscape window they once sat under it).
TEST_F(LandscapeLayoutTest, TheStoryLevelsPiecesStayBelowTheLevelLabel) {
    struct Shape {
        int width, height;
    };
    for (const char* path : {"levels/chain_welcome", "levels/chain_stars", "levels/chain_finale"})
        for (const Shape shape : {Shape{540, 960}, Shape{1080, 1920}, Shape{960, 540}}) {
            engine::Screen::setSize(shape.width, shape.height);
            // The camera is completed while inactive and switched on before the HUD and the level
            // are loaded, so a tagged main camera with its rig is there when they start.
            engine::GameObject* cameraObject = engine::GameObject::createInactive("Main Camera");
            cameraObject->tag = "MainCamera";
            engine::Camera* camera = cameraObject->addComponent<engine::Camera>();
            cameraObject->addComponent<CameraMultiTarget>();
            cameraObject->setActive(true);
            engine::GameObject& hud = load("templates/ui/level_hud");
            engine::GameObject& level = load(path);
            // Gives the rig time to frame the pieces before anything is measured.
            scene.seconds(2);
            auto* label = TransformUtils::find<engine::RectTransform>(&hud.transform(), "LevelNumber", 2);
            ASSERT_NE(label, nullptr);
            const float labelBottom = boxOf(*label).bottom;
            auto* definition =
                TransformUtils::find<CameraMultiTargetDefinition>(&level.transform(), 5, false);
            ASSERT_NE(definition, nullptr) << path;
            // These are the objects the level names for the camera to frame, so the check covers
            // exactly what the rig was asked to fit.
            for (const engine::Handle<engine::GameObject>& piece : definition->cameraGameObjects) {
                for (const engine::Vector3& corner : engine::RectTransform::of(*piece).worldCorners()) {
                    // The pieces' corners are world points and have to go through the camera,
                    // whereas the label's box is already in screen pixels. With y up, a piece is
                    // below the label when its y is smaller.
                    const engine::Vector3 s = camera->worldToScreenPoint(corner);
                    EXPECT_LT(s.y, labelBottom)
                        << path << " at " << shape.width << "x" << shape.height << ": " << piece->name()
                        << " reaches " << s.y << " over the label at " << labelBottom;
                    EXPECT_GT(s.y, 0.f) << path << ": " << piece->name() << " below the screen";
                }
            }
            engine::destroy(&level);
            engine::destroy(&hud);
            // The camera goes too, so that the next round does not start with two cameras tagged
            // as the main one.
            engine::destroy(cameraObject);
            scene.frames(1);
        }
}

}  // namespace
