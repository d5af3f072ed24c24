#include "game/ui/UICircleTransition.h"

#include <gtest/gtest.h>

#include "engine/scene/handle.h"
#include "engine/time/time.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::ActionProbe;
using uitest::kFrame;

// Screen 1000 x 2000: the open hole is 1.2 x 2000 = 2400 wide.
constexpr float kOpenSize = 2400;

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

    UICircleTransition& create() {
        UICircleTransition* t = scene.instantiate("tests/ui/circle").getComponent<UICircleTransition>();
        handle = t;
        return *t;
    }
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
    EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().x, -120.f);
    EXPECT_FLOAT_EQ(t.bgRectTransform->anchoredPosition().y, 300.f);

    scene.seconds(0.25f);
    EXPECT_TRUE(probe.started);
    EXPECT_FLOAT_EQ(holeSize(t), 0.f);
    scene.seconds(0.5f);
    EXPECT_FLOAT_EQ(holeSize(t), 0.f) << "without an out provider it uncovers by fading, hole closed";
    EXPECT_FALSE(t.followedTransform);
}

TEST_F(UICircleTransitionTest, TheHoleReopensAroundTheOutTargetAndTheTransitionEndsOnce) {
    UICircleTransition& t = create();
    t.setTransitionInTransform(&target->transform());
    t.setTransitionOutTransform(&elsewhere->transform());
    t.transition(uitest::probedAction(&probe, 0.25f));
    scene.seconds(0.75f);
    ASSERT_TRUE(probe.ended);
    scene.frames(1);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, -50.f);
    scene.seconds(0.25f);
    EXPECT_GT(holeSize(t), 0.f);
    EXPECT_LT(holeSize(t), kOpenSize);

    scene.engine().runUntil([this] { return !handle; }, 200, kFrame);
    EXPECT_NEAR(engine::Time::time() - probe.endedAt, 0.5f, kFrame) << "the final callback ends it";
    scene.seconds(1);
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Error, ""));
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Exception, ""));
}

TEST_F(UICircleTransitionTest, AFollowedElementThatGoesAwayLeavesTheHoleWhereItWas) {
    UICircleTransition& t = create();
    t.setTransitionInTransform(&target->transform());
    t.transition(uitest::probedAction(&probe, 1));
    scene.seconds(0.125f);
    engine::destroy(&target->gameObject());
    scene.seconds(0.25f);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().x, 120.f);
    EXPECT_FLOAT_EQ(t.rectTransform->anchoredPosition().y, -300.f);
}

}  // namespace
