// What a player sees of the guide-point levels at 540 x 960, drawn by the renderer from content: the
// first level with the handle over the ball, and the grown handle on its way to the basket while the ball
// is dragged there through injected touches. The frames are compared with stored
// reference frames in tests/game/ui/golden/ (regenerate them with PP_UPDATE_GOLDEN=1, then look at them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/localization/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "game/core/InputManager.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/guidepoints/IKLevel.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/LevelUI.h"
#include "game/util/TransformUtils.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;

::testing::AssertionResult matches(const std::string& name) {
    return engine::testing::matchesGoldenFile(
        engine::Display::screen(), std::string(PP_SOURCE_DIR) + "/tests/game/ui/golden/" + name + ".png",
        "screen_" + name);
}

class GuideLevelFramesTest : public ::testing::Test {
  protected:
    GuideLevelFramesTest() {
        engine::TypeRegistry::add<Vimbel::InputManager>();
        engine::TypeRegistry::add<engine::LocalizedText>();
        engine::testing::resetRenderState();
        engine::Screen::setSize(540, 960);
        engine::CanvasRenderer::install();
        engine::Display::setWantFrames(true);
        scene.listTemplate = "levels/guide_levels";
        scene.refs->gameTransition = PrefabRefs::Template(std::string("templates/ui/game_transition"));
        scene.refs->levelUi = PrefabRefs::Template(std::string("templates/ui/level_hud"));
        scene.refs->levelCompleteUi = PrefabRefs::Template(std::string("templates/ui/level_complete"));
        scene.refs->levelFailUi = PrefabRefs::Template(std::string("templates/ui/level_failed"));
        engine::GameObject* camera = engine::GameObject::createInactive("Main Camera");
        camera->tag = "MainCamera";
        camera->addComponent<engine::Camera>()->backgroundColor = {0.19215687f, 0.3019608f, 0.4745098f, 1};
        camera->addComponent<CameraMultiTarget>();
        camera->setActive(true);
    }
    ~GuideLevelFramesTest() override { engine::testing::resetRenderState(); }

    std::vector<GuidePointSprite*> handles() {
        std::vector<GuidePointSprite*> found;
        if (Level* level = scene.loaded()) TransformUtils::findAll(&level->transform(), found, 6, false);
        return found;
    }

    RoadScene scene;
};

TEST_F(GuideLevelFramesTest, TheBallIsDraggedIntoTheBasketThroughItsHandle) {
    scene.start(1);
    ASSERT_NE(dynamic_cast<IKLevel*>(scene.loaded()), nullptr);
    scene.seconds(1);
    const std::vector<GuidePointSprite*> shown = handles();
    ASSERT_EQ(shown.size(), 1u) << "the HUD made one handle for the one guide point";
    GuidePointSprite* handle = shown[0];
    GuidePoint* ball = handle->guidePoint.get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(handle->isGuidePointEnabled());
    EXPECT_TRUE(matches("guide_ready"));

    const engine::Vector3 from = handle->transform().position();
    const engine::Vector3 goal =
        engine::Camera::main()->worldToScreenPoint(*ball->progressBehaviorBehavior->getCompletionTarget());
    engine::InputInjector::drag(0, {from.x, from.y}, {goal.x, goal.y}, 30);
    scene.frames(22);
    EXPECT_TRUE(ball->isTouchDown);
    EXPECT_TRUE(matches("guide_dragging"));
    scene.frames(12);
    EXPECT_TRUE(ball->autocompleted) << "released near the basket";
    scene.seconds(2);
    EXPECT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr) << "the guide step finished the level";
    for (const engine::LogLine& line : scene.log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text << " (" << line.contextName << ")";
}

}  // namespace

namespace {

TEST_F(GuideLevelFramesTest, ATouchStartingOnAHudButtonTouchesNoGuidePoint) {
    scene.start(1);
    scene.seconds(1);
    const std::vector<GuidePointSprite*> shown = handles();
    ASSERT_EQ(shown.size(), 1u);
    GuidePoint* ball = shown[0]->guidePoint.get();
    auto* hud = dynamic_cast<LevelUI*>(scene.loaded()->levelUi.get());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->settingsButton);
    // The middle of the button (a screen canvas: its corners are in screen pixels).
    const auto corners = engine::RectTransform::of(hud->settingsButton->gameObject()).worldCorners();
    const engine::Vector2 onButton{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const engine::Vector3 before = ball->controlPoint->position();
    ASSERT_TRUE(hud->isButtonAtScreenPosition(onButton)) << onButton.x << " " << onButton.y;
    engine::InputInjector::beginTouch(0, onButton);
    engine::InputInjector::moveTouch(0, {onButton.x + 60, onButton.y - 200});
    scene.frames(4);
    EXPECT_FALSE(ball->isTouchDown) << "the touch began on a marked HUD element";
    EXPECT_FLOAT_EQ(ball->controlPoint->position().x, before.x);
    EXPECT_FLOAT_EQ(ball->controlPoint->position().y, before.y);
    engine::InputInjector::beginTouch(0, {270, 700});
    scene.frames(2);
    EXPECT_TRUE(ball->isTouchDown) << "a touch on the level itself reaches the guide point";
}

}  // namespace

namespace {

// The apple level's two apples start apart, each on the floor beside the character, neither on top of the
// other nor on the character (they once lay one over the other on its head), and the apples' start frame
// shows them there.
TEST_F(GuideLevelFramesTest, TheApplesStartApartBesideTheCharacter) {
    scene.start(3);
    Level* level = scene.loaded();
    ASSERT_NE(level, nullptr);
    scene.seconds(0.5f);
    struct Box {
        float left, bottom, right, top;
    };
    const engine::Camera* camera = CameraMultiTarget::Instance()->getComponent<engine::Camera>();
    // World bounds of what an object and its children draw.
    auto boundsOf = [level](const char* parent, const char* name) {
        auto* holder = TransformUtils::find<engine::Transform>(&level->transform(), parent, 6);
        EXPECT_NE(holder, nullptr) << parent;
        auto* part = holder ? TransformUtils::find<engine::Transform>(holder, name, 4) : nullptr;
        EXPECT_NE(part, nullptr) << parent << "/" << name;
        const auto renderers = part ? part->gameObject().getComponentsInChildren<engine::Renderer>()
                                    : std::vector<engine::Renderer*>{};
        EXPECT_FALSE(renderers.empty()) << parent << "/" << name << " draws nothing";
        engine::Bounds world = renderers.empty() ? engine::Bounds{} : renderers.front()->bounds();
        for (const engine::Renderer* r : renderers)
            world.encapsulate(r->bounds());
        return world;
    };
    // Screen pixels of the same: the stage stands behind the apples' plane.
    auto boxOf = [&boundsOf, camera](const char* parent, const char* name) {
        const engine::Bounds world = boundsOf(parent, name);
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 at{corner & 1 ? world.max().x : world.min().x,
                                     corner & 2 ? world.max().y : world.min().y,
                                     corner & 4 ? world.max().z : world.min().z};
            const engine::Vector3 p = camera->worldToScreenPoint(at);
            box = Box{std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                      std::max(box.top, p.y)};
        }
        return box;
    };
    auto overlap = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    const Box blue = boxOf("Blue Apple", "Apple");
    const Box red = boxOf("Red Apple", "Apple");
    EXPECT_FALSE(overlap(blue, red)) << "the apples lie apart";
    for (const char* part : {"Head", "Body", "Legs"}) {
        const Box body = boxOf("Stage", part);
        EXPECT_FALSE(overlap(blue, body)) << "the blue apple on the " << part;
        EXPECT_FALSE(overlap(red, body)) << "the red apple on the " << part;
    }
    // On the floor: the floor's top edge and the apples' lowest point at one height of the world (the
    // floor stands behind them, so on screen its edge draws a little higher).
    const float floorTop = boundsOf("Stage", "Floor").max().y;
    EXPECT_NEAR(boundsOf("Blue Apple", "Apple").min().y, floorTop, 0.05f) << "on the floor";
    EXPECT_NEAR(boundsOf("Red Apple", "Apple").min().y, floorTop, 0.05f) << "on the floor";
    EXPECT_TRUE(matches("guide_apples_start"));
}

}  // namespace
