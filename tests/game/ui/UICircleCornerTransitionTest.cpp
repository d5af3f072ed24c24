/*
 * Plays UICircleCornerTransition from a small template built in code: a disc and four marks that
 * give the start and end of its way in and out. The disc moves and grows until it covers the
 * screen, the probed action runs, then the disc moves on, shrinks and the transition object goes
 * away. Tests read the transition through a raw pointer while it lives and use the handle to see
 * that it has ended.
 */
#include "game/ui/UICircleCornerTransition.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

class UICircleCornerTransitionTest : public ::testing::Test {
  protected:
    UICircleCornerTransitionTest() {
        engine::Screen::setSize(1000, 2000);
        scene.addTemplate("tests/ui/corner", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            auto* t = root.addComponent<UICircleCornerTransition>();
            t->fadeIn = false;
            t->transitionInDuration = 0.5f;
            t->transitionOutDuration = 0.5f;
            engine::Image& disc = uitest::image(root, "Disc");
            disc.rectTransform().setSizeDelta({10, 10});
            t->circle = &disc;
            // Adds an empty child whose anchored position serves as one end of the disc's path.
            auto mark = [&root](const char* name, engine::Vector2 at) {
                engine::RectTransform& r = engine::RectTransform::of(uitest::child(root, name));
                r.setAnchoredPosition(at);
                return &r;
            };
            t->transitionInMoveFrom = mark("InFrom", {-500, -1000});
            t->transitionInMoveTo = mark("InTo", {0, 0});
            t->transitionOutMoveFrom = mark("OutFrom", {0, 0});
            t->transitionOutMoveTo = mark("OutTo", {500, 1000});
        });
        transition = scene.instantiate("tests/ui/corner").getComponent<UICircleCornerTransition>();
        handle = transition;
    }
    engine::RectTransform& disc() { return transition->circle->rectTransform(); }

    // Declared before the scene so that it outlives it; the running action writes through a
    // pointer to this probe.
    uitest::ActionProbe probe;
    uitest::UiTestScene scene;
    UICircleCornerTransition* transition = nullptr;
    engine::Handle<UICircleCornerTransition> handle;
};

TEST_F(UICircleCornerTransitionTest, TheDiscGrowsAcrossTheScreenThenMovesOnAndShrinksBackAndEndsIt) {
    transition->transition(uitest::probedAction(&probe, 0.25f));
    EXPECT_FLOAT_EQ(disc().anchoredPosition().x, -500.f);
    scene.seconds(0.5f);
    ASSERT_TRUE(probe.started);
    // The canvas is 1000 x 2000, so the disc grows to 2 x 2000 = 4000.
    EXPECT_FLOAT_EQ(disc().sizeDelta().x, 4000.f) << "twice the longer side of the canvas";

    scene.seconds(0.25f);
    ASSERT_TRUE(probe.ended);
    scene.engine().runUntil([this] { return !handle; }, 200, kFrame);
    // Only the out half, 0.5 s, may pass after the action ends, give or take one frame.
    EXPECT_NEAR(engine::Time::time() - probe.endedAt, 0.5f, kFrame);
}

TEST_F(UICircleCornerTransitionTest, TheDiscEndsAtTheOutMarkAtItsRestingSize) {
    transition->transition(uitest::probedAction(&probe, 0.25f));
    scene.seconds(0.75f);
    // Stops two frames short of the end, as the disc is gone once the transition finishes; the
    // tolerances of 10 allow for the way still left.
    scene.seconds(0.5f - 2 * kFrame);
    ASSERT_TRUE(handle);
    EXPECT_NEAR(disc().anchoredPosition().x, 500.f, 10.f);
    EXPECT_NEAR(disc().sizeDelta().x, 10.f, 10.f);
}

// The disc is round: a disc image without a sprite gets one that is opaque inside the circle, clear in the
// corners of its square and soft over the rim, so it never sweeps the screen as a hard-edged square.
TEST_F(UICircleCornerTransitionTest, ADiscWithoutASpriteIsDrawnRoundWithASoftRim) {
    ASSERT_FALSE(transition->circle->sprite);
    transition->transition(uitest::probedAction(&probe, 0.25f));
    const engine::Sprite* sprite = transition->circle->sprite.get();
    ASSERT_TRUE(sprite);
    const engine::Texture2D& texture = *sprite->texture();
    const int n = texture.width();
    EXPECT_EQ(n, UICircleCornerTransition::kDiscTextureSize);
    EXPECT_EQ(texture.height(), n);
    EXPECT_FLOAT_EQ(texture.getPixel(n / 2, n / 2).a, 1.f) << "the middle";
    EXPECT_FLOAT_EQ(texture.getPixel(n / 2, 1).a, 1.f) << "just inside the rim";
    // The last point lies close to the rim: n/2 - n/7 is about 0.357n on each axis, so 0.505n from
    // the centre, just beyond the radius of 0.5n.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1},
                               std::pair{n - 1, n - 1}, std::pair{n / 7, n / 7}})
        EXPECT_FLOAT_EQ(texture.getPixel(x, y).a, 0.f) << x << ", " << y;
    // On the rim, a pixel half inside the circle is half covered.
    int soft = 0;
    // At a quarter of the height the circle spans about 0.067n to 0.933n, so the row crosses the
    // rim twice.
    for (int x = 0; x < n; ++x) {
        const float a = texture.getPixel(x, n / 4).a;
        soft += a > 0.05f && a < 0.95f;
    }
    EXPECT_GE(soft, 2) << "both ends of a row across the rim are soft";
    EXPECT_EQ(texture.getPixel(n / 2, n / 2).r, 1.f) << "white, so the image's colour is the disc's";
    // The whole run takes 0.5 + 0.25 + 0.5 = 1.25 s, so it is over by then.
    scene.seconds(1.5f);
    EXPECT_FALSE(handle) << "the transition ends as before";
}

TEST_F(UICircleCornerTransitionTest, GeneratePlaysTheWholeAnimationAroundAOneFrameAction) {
    transition->generate();
    // Two halves of 0.5 s and a single frame for the action fit into 1.1 s.
    scene.seconds(1.1f);
    EXPECT_FALSE(handle);
}

}  // namespace
