/*
 * Checks UICircleTransition, which covers the screen by closing a round hole onto a followed
 * element, runs an action, then reopens the hole or fades out. Most tests use a bare template
 * built in code, step the clock to known points of the 0.5 s halves and read the hole's rectangle.
 * Others load the game's own template, whose cover is a frame around the hole, or inspect the
 * generated cut-out picture and rendered pixels. Transforms to follow must be set before
 * transition() is called, because it picks the hole's starting size at once.
 */
#include "game/ui/UICircleTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/handle.h"
#include "engine/time/time.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::ActionProbe;
using uitest::kFrame;

// Screen 1000 x 2000: the open hole is 1.2 x 2000 = 2400 wide.
constexpr float kOpenSize = 2400;

// Holds the template, a level canvas and two elements at different off-centre places, so that a
// hole's position shows which element it follows. The probe comes before the scene so that it
// outlives the tasks that write to it.
class UICircleTransitionTest : public ::testing::Test {
  protected:
    UICircleTransitionTest() {
        engine::Screen::setSize(1000, 2000);
        scene.addTemplate("tests/ui/circle", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            UICircleTransition* t = root.addComponent<UICircleTransition>();
            t->fadeIn = false;
            t->transitionInDuration = 0.5f;
            t->transitionOutDuration = 0.5f;
            t->maskBg = &uitest::image(root, "Mask");
            t->sight = &uitest::image(root, "Sight");
        });
        canvas = &scene.canvas("Level Canvas");
        target = &engine::RectTransform::of(uitest::child(*canvas, "Target"));
        target->setAnchoredPosition({120, -300});
        elsewhere = &engine::RectTransform::of(uitest::child(*canvas, "Elsewhere"));
        elsewhere->setAnchoredPosition({-50, 400});
    }

    // Also points the handle at the new transition, which lets a test notice its end without
    // touching a dead object.
    UICircleTransition& create() {
        UICircleTransition* t = scene.instantiate("tests/ui/circle").getComponent<UICircleTransition>();
        handle = t;
        return *t;
    }
    // The transition's own rectangle is the hole, so its width is the hole's diameter.
    float holeSize(UICircleTransition& t) { return t.rectTransform->sizeDelta().x; }

    ActionProbe probe;
    uitest::UiTestScene scene;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* target = nullptr;
    engine::RectTransform* elsewhere = nullptr;
    engine::Handle<UICircleTransition> handle;
};

TEST_F(UICircleTransitionTest, WithoutProvidersItIsAPlainFadeWithTheHoleClosedAtOnce) {
    UICircleTransition& t = create();
    t.transition(uitest::probedAction(&probe, 0.25f));
    EXPECT_FLOAT_EQ(holeSize(t), 0.f);
    EXPECT_FLOAT_EQ(t.maskBg->alpha(), 0.f);
    scene.seconds(0.5f);
    EXPECT_TRUE(probe.started);
    EXPECT_FLOAT_EQ(t.maskBg->alpha(), 1.f);
    // Now 1 s in: the action ended at about 0.75 s, so the 0.5 s fade out is half done and the
    // transition still exists to be read.
    scene.seconds(0.5f);
    EXPECT_FLOAT_EQ(holeSize(t), 0.f) << "it never reopens";
    EXPECT_LT(t.maskBg->alpha(), 1.f);
}

TEST_F(UICircleTransitionTest, TheHoleClosesOntoTheFollowedElementAndTheCoverMovesAgainstIt) {
    UICircleTransition& t = create();
    t.setTransitionInTransform(&target->transform());
    t.transition(uitest::probedAction(&probe, 0.25f));
    EXPECT_FLOAT_EQ(holeSize(t), kOpenSize) << "the screen starts uncovered";

    scene.seconds(0.25f);
    EXPECT_GT(holeSize(t), 0.f);
    EXPECT_LT(holeSize(t), kOpenSize);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, 120.f);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().y, -300.f);
    // The cover's offset cancels the hole's, 120 + -120 = 0 and -300 + 300 = 0, so the cover stays
    // still on the screen while the hole moves.
    EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().x, -120.f);
    EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().y, 300.f);

    scene.seconds(0.25f);
    EXPECT_TRUE(probe.started);
    EXPECT_FLOAT_EQ(holeSize(t), 0.f);
    scene.seconds(0.5f);
    EXPECT_FLOAT_EQ(holeSize(t), 0.f) << "without an out provider it uncovers by fading, hole closed";
    // The target must be let go after closing, or the hole would go on tracking it during the
    // fade.
    EXPECT_FALSE(t.followedTransform);
}

TEST_F(UICircleTransitionTest, TheHoleReopensAroundTheOutTargetAndTheTransitionEndsOnce) {
    UICircleTransition& t = create();
    t.setTransitionInTransform(&target->transform());
    t.setTransitionOutTransform(&elsewhere->transform());
    t.transition(uitest::probedAction(&probe, 0.25f));
    scene.seconds(0.75f);
    ASSERT_TRUE(probe.ended);
    // The action ends at 0.5 + 0.25 = 0.75 s; one more frame lets the hole move to the out target.
    scene.frames(1);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, -50.f);
    scene.seconds(0.25f);
    EXPECT_GT(holeSize(t), 0.f);
    EXPECT_LT(holeSize(t), kOpenSize);

    scene.engine().runUntil([this] { return !handle; }, 200, kFrame);
    EXPECT_NEAR(engine::Time::time() - probe.endedAt, 0.5f, kFrame) << "the final callback ends it";
    // Runs on past the end so that a second attempt to finish would have time to show up in the
    // log.
    scene.seconds(1);
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Error, ""));
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Exception, ""));
}

TEST_F(UICircleTransitionTest, AFollowedElementThatGoesAwayLeavesTheHoleWhereItWas) {
    UICircleTransition& t = create();
    t.setTransitionInTransform(&target->transform());
    t.transition(uitest::probedAction(&probe, 1));
    // Only a quarter of the closing is done, so the hole still has to shrink for several frames
    // after its target is destroyed.
    scene.seconds(0.125f);
    engine::destroy(&target->gameObject());
    scene.seconds(0.25f);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, 120.f);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().y, -300.f);
}

// The game's own circle transition: its cover frames the hole (a picture with a see-through disc, ringed by
// four rectangles), so it moves and shrinks with the hole and never covers the followed element early.
TEST_F(UICircleTransitionTest, TheContentCoverIsAnIrisThatShrinksOntoTheFollowedElement) {
    auto& t = *scene.instantiate("templates/ui/circle_transition").getComponent<UICircleTransition>();
    // This test bypasses create(), so it sets the handle itself.
    handle = &t;
    t.setTransitionInTransform(&target->transform());
    t.transition(uitest::probedAction(&probe, 0.25f));
    ASSERT_TRUE(t.coverFramesHole());
    ASSERT_NE(t.maskBg->sprite.get(), nullptr) << "the cut-out picture is made in code";
    EXPECT_FLOAT_EQ(holeSize(t), kOpenSize);

    float last = holeSize(t);
    // Four steps of 0.125 s make up the 0.5 s closing; the hole must be smaller after each and
    // exactly 0 after the last.
    for (int step = 0; step < 4; ++step) {
        scene.seconds(0.125f);
        const float now = holeSize(t);
        EXPECT_LT(now, last) << "step " << step;
        last = now;
        EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, 120.f);
        // Here the cover must not be shifted against the hole as the plain one is, since its
        // see-through disc has to stay on it.
        EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().x, 0.f) << "the frame stays on the hole";
        EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().y, 0.f);
        // The rectangles are separate images, so each has to take the mask's alpha or seams would
        // show around the picture.
        for (engine::Transform* edge : t.maskBg->transform().children())
            EXPECT_FLOAT_EQ(edge->gameObject().getComponent<engine::Image>()->alpha(), t.maskBg->alpha())
                << edge->gameObject().name();
    }
    EXPECT_FLOAT_EQ(last, 0.f);
    EXPECT_TRUE(probe.started);
    EXPECT_EQ(t.maskBg->transform().childCount(), 4);
}

// The cut-out picture: opaque at its corners and edges' middles outside the disc, see-through inside, with
// one soft pixel at the rim.
TEST(UICircleTransitionCutOut, IsOpaqueOutsideTheDiscAndClearInsideIt) {
    // In a 64-pixel picture the disc has a radius of 32 around the middle. Point (32, 10) is 22
    // away and so clear, while (4, 4) is about 28 x 1.41 = 39.6 away and so opaque.
    const auto sprite = UICircleTransition::makeCutOutSprite(64);
    const engine::Texture2D& texture = *sprite->texture();
    auto alpha = [&](int x, int y) { return int(texture.getPixel32(x, y).a); };
    EXPECT_EQ(alpha(0, 0), 255);
    EXPECT_EQ(alpha(63, 63), 255);
    EXPECT_EQ(alpha(32, 32), 0);
    EXPECT_EQ(alpha(32, 10), 0);
    EXPECT_LT(alpha(32, 0), 255) << "the disc touches the sides";
    EXPECT_EQ(alpha(4, 4), 255) << "outside the disc, in a corner";
    int soft = 0;
    // Row 12 is 20 from the centre, so it meets the rim about 25 pixels to either side, near x = 7
    // and x = 57.
    for (int x = 0; x < 64; ++x)
        soft += alpha(x, 12) > 0 && alpha(x, 12) < 255;
    EXPECT_GT(soft, 0) << "the rim is anti-aliased";
}

// What a player sees halfway: the screen dark all round, the followed spot in a round clearing.
TEST(UICircleTransitionFrame, HalfwayTheIrisShowsARoundClearingAroundTheFollowedSpot) {
    // Render state is shared between tests, so it is reset both before this one and after it.
    engine::testing::resetRenderState();
    uitest::UiTestScene scene;
    engine::Screen::setSize(540, 960);
    engine::CanvasRenderer::install();
    engine::Display::setWantFrames(true);
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->tag = "MainCamera";
    // The blue part, 0.78, is about 199 of 255, which leaves room above the limit of 150 used for
    // the hole's pixel.
    camera->addComponent<engine::Camera>()->backgroundColor = {0.36f, 0.62f, 0.78f, 1};
    engine::GameObject& canvas = scene.canvas("Level Canvas");
    auto& spot = engine::RectTransform::of(uitest::child(canvas, "Spot"));
    spot.setAnchoredPosition({60, -150});
    uitest::ActionProbe probe;
    auto& t = *scene.instantiate("templates/ui/circle_transition").getComponent<UICircleTransition>();
    t.setTransitionInTransform(&spot.transform());
    t.transition(uitest::probedAction(&probe, 1));
    scene.seconds(0.25f);
    const float side = t.rectTransform->sizeDelta().x;
    ASSERT_GT(side, 100.f);
    // Below 900 the hole's radius is under 450, while the corner pixel is about 460 from the spot,
    // so the corner is sure to lie under the cover.
    ASSERT_LT(side, 900.f);
    const engine::FrameBuffer& fb = engine::Display::screen();
    // The spot's pixel: 270 + 60 across, 480 - 150 up (the frame's rows count from the bottom).
    const engine::Color32 inside = fb.pixel(330, 330);
    const engine::Color32 corner = fb.pixel(5, 5);
    EXPECT_GT(int(inside.b), 150) << "the sky shows through the hole";
    EXPECT_LT(int(corner.b), int(inside.b)) << "the cover darkens the rest";
    // Just outside the hole's square, beside it, the ring of rectangles covers as dark as the corner.
    const engine::Color32 beside = fb.pixel(std::max(0, int(330 - side / 2 - 4)), 330);
    EXPECT_NEAR(int(beside.b), int(corner.b), 8);
    EXPECT_TRUE(engine::testing::matchesGoldenFile(
        fb, std::string(PP_SOURCE_DIR) + "/tests/game/ui/golden/circle_transition.png", "circle_transition"));
    engine::testing::resetRenderState();
}

}  // namespace
