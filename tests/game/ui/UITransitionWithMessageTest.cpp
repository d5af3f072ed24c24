/*
 * Plays a transition that carries a message and checks that the text appears, delays the action
 * for its duration and fades together with the cover. Time is stepped in small amounts around the
 * expected moments.
 */
#include "game/ui/UITransitionWithMessage.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/game/ui/TransitionProbe.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

TEST(UITransitionWithMessageTest, TheMessageShowsOverTheCoverForItsDurationBeforeTheActionAndFadesWithIt) {
    uitest::ActionProbe probe;
    uitest::UiTestScene scene;
    scene.addTemplate("tests/ui/message", [](engine::GameObject& root) {
        root.addComponent<engine::Canvas>();
        auto* t = root.addComponent<UITransitionWithMessage>();
        t->fadeIn = false;
        t->transitionInDuration = 0.25f;
        t->transitionOutDuration = 0.25f;
        uitest::image(root, "Cover");
        t->text = uitest::child(root, "Message").addComponent<engine::Text>();
    });
    auto* t = scene.instantiate("tests/ui/message").getComponent<UITransitionWithMessage>();
    t->duration = 1;
    t->message = "City two";
    t->transition(uitest::probedAction(&probe, 0.25f));

    scene.frames(1);
    EXPECT_EQ(t->text->text, "City two");
    // The action is due at 0.25 s of fade plus 1 s of message, so at 1.25 s. The checks fall just
    // before and just after it.
    scene.seconds(1.2f);
    EXPECT_FALSE(probe.started) << "the message holds the cover for its duration first";
    scene.seconds(0.1f);
    ASSERT_TRUE(probe.started);
    EXPECT_NEAR(probe.startedAt, 1.25f, 2 * uitest::kFrame);

    // The action ends near 1.5 s, which puts this moment inside the 0.25 s fade-out.
    scene.seconds(0.25f + 0.125f);
    EXPECT_LT(t->text->alpha(), 1.f) << "the message fades out with the cover";
    EXPECT_GT(t->text->alpha(), 0.f);
}

}  // namespace
