/*
 * Drives one PathAgentVisual in a live test scene through showing, timing out and hiding its text
 * speech bubble. The fixture puts the visual under the level, and the tests look at the bubble
 * through the handle the visual keeps, which turns empty when the bubble goes. Time passes only
 * when a test runs scene frames, so lifetimes are checked by stepping sixty frames for each
 * second.
 */
#include "game/roadsort/board/PathAgentVisual.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/ui/TextSpeechBubble.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathAgentVisual;

class PathAgentVisualTest : public ::testing::Test {
  protected:
    PathAgentVisualTest() {
        visual =
            engine::GameObject::create("Visual", &scene.level->transform())->addComponent<PathAgentVisual>();
        visual->transform().setPosition({2, 0.5f, 3});
    }
    TextSpeechBubble* bubble() const {
        // The handle gives null when no bubble is shown, so the component lookup is guarded and
        // callers get null too.
        engine::GameObject* object = visual->textSpeechBubble.get();
        return object ? object->getComponent<TextSpeechBubble>() : nullptr;
    }
    // Whole frames of `seconds`.
    void wait(float seconds) { scene.frames(int(seconds * 60.0f + 0.5f)); }

    PathAgentTestScene scene;
    PathAgentVisual* visual = nullptr;
};

TEST_F(PathAgentVisualTest, ATextBubbleRidesOnTheVisualOnOneLineAndASecondOneWaits) {
    visual->showSpeechBubble("Wait for me!", 0.8f, 1.5f);
    TextSpeechBubble* shown = bubble();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->gameObject().name(), "TextSpeechBubble");
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->transform().parent(), &visual->transform());
    EXPECT_EQ(shown->transform().position(), visual->transform().position());
    EXPECT_EQ(shown->message, "Wait for me!");
    EXPECT_FALSE(shown->allowAutomaticLineBreak);
    EXPECT_FLOAT_EQ(shown->scale, 0.8f);
    EXPECT_EQ(shown->offset, (engine::Vector3{0, 1.5f, 0}));
    EXPECT_FLOAT_EQ(shown->life, PathAgentVisual::kSpeechBubbleLife);

    visual->showSpeechBubble("Another", 1.0f, 0.0f);
    EXPECT_EQ(bubble(), shown) << "nothing while one is shown";
    EXPECT_EQ(shown->message, "Wait for me!");
}

TEST_F(PathAgentVisualTest, ATextBubbleGoesBetweenFourAndSixSecondsLaterOrWhenHidden) {
    visual->showSpeechBubble("Over here", 1.0f, 1.0f);
    // A copy of the handle, so the object itself can still be followed after the visual has
    // dropped its own.
    engine::Handle<engine::GameObject> first = visual->textSpeechBubble;
    wait(PathAgentVisual::kMinSpeechBubbleSeconds - 0.1f);
    EXPECT_TRUE(first) << "still shown before four seconds";
    // Both waits add up to 0.2 - 0.1 = 0.1 s past the maximum, so a bubble with the longest
    // lifetime is gone as well.
    wait(PathAgentVisual::kMaxSpeechBubbleSeconds - PathAgentVisual::kMinSpeechBubbleSeconds + 0.2f);
    EXPECT_FALSE(first) << "gone after six seconds";
    EXPECT_FALSE(visual->textSpeechBubble);

    visual->showSpeechBubble("Again", 1.0f, 1.0f);
    engine::Handle<engine::GameObject> second = visual->textSpeechBubble;
    ASSERT_TRUE(second) << "a new one once the first has gone";
    visual->hideSpeechBubble();
    EXPECT_FALSE(visual->textSpeechBubble);
    // The visual's own handle is empty right after hiding, while the object is checked a frame
    // later, when its destruction has taken effect.
    scene.frames(1);
    EXPECT_FALSE(second) << "hidden at once";
    visual->hideSpeechBubble();  // nothing left to hide
    visual->showSpeechBubble("Third", 1.0f, 1.0f);
    EXPECT_TRUE(visual->textSpeechBubble) << "a hidden bubble is forgotten";
}

}  // namespace
