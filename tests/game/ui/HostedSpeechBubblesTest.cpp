// The picture and progress-bar bubbles a level object asks the scene's bubble host for.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ProgressBarSpeechBubble.h"
#include "game/ui/ProgressBarSpeechBubbleSprite.h"
#include "game/ui/SpeechBubbleUI.h"
#include "game/ui/SpriteSpeechBubble.h"
#include "game/ui/SpriteSpeechBubbleSprite.h"
#include "game/util/TransformUtils.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using uitest::kFrame;

// The fixture builds both bubble templates by hand and gives them to one host on the scene's
// canvas. A test creates a speaker, lets scene time run, then counts the bubbles on the canvas
// that follow that speaker. The speaker and its bubble are separate objects, so disabling the
// speaker's component does not by itself hide a bubble already on the canvas.
class HostedSpeechBubblesTest : public ::testing::Test {
  protected:
    HostedSpeechBubblesTest() {
        const std::string sprite = scene.addTemplate("tests/hosted/sprite", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            auto* bubble = root.addComponent<SpriteSpeechBubbleSprite>();
            bubble->bg = &uitest::image(root, "Background");
            bubble->fg = &uitest::image(root, "Picture");
            bubble->tail = &uitest::image(root, "Tail");
        });
        const std::string bar = scene.addTemplate("tests/hosted/bar", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            auto* bubble = root.addComponent<ProgressBarSpeechBubbleSprite>();
            engine::GameObject& container = uitest::child(root, "Bar");
            bubble->progressBarContainer = &engine::RectTransform::of(container);
            bubble->progressBarFill = &engine::RectTransform::of(uitest::child(container, "Fill"));
            bubble->text = uitest::child(root, "Title").addComponent<engine::Text>();
        });
        host = scene.canvasObject->addComponent<SpeechBubbleUI>();
        host->spriteSpeechBubbleSpritePrefab = SpeechBubbleUI::Template(sprite);
        host->progressBarSpeechBubbleSprite = SpeechBubbleUI::Template(bar);
        host->speechBubbleReferenceTransform = &uitest::child(*scene.canvasObject, "Reference").transform();
    }
    // Searches the canvas for bubbles of the given type and counts those whose followed transform
    // is this very object, compared by address. A bubble that follows another speaker adds 0, so
    // the result is per speaker.
    template <class Bubble>
    size_t bubblesFollowing(const engine::Transform& followed) {
        std::vector<Bubble*> all;
        TransformUtils::findAll(&scene.canvasObject->transform(), all, 5, false);
        size_t n = 0;
        for (Bubble* b : all)
            n += b->followedTransform.get() == &followed;
        return n;
    }
    // The object is switched off before the component is added, so the delay and any sizes or
    // title are in place before the component is first enabled. The test has to call
    // setActive(true) itself to start the delay.
    template <class T>
    T& speaker(float delay) {
        engine::Transform& at = scene.speaker({1, 2, 10});
        at.gameObject().setActive(false);
        T* bubble = at.gameObject().template addComponent<T>();
        bubble->delayBeforeShowing = delay;
        return *bubble;
    }

    uitest::BubbleTestScene scene;
    SpeechBubbleUI* host = nullptr;
};

TEST_F(HostedSpeechBubblesTest, APictureBubbleShowsAfterItsDelayEachTimeItIsEnabled) {
    auto& bubble = speaker<SpriteSpeechBubble>(0.5f);
    bubble.width = 80;
    bubble.height = 60;
    bubble.gameObject().setActive(true);
    // Stops two frames short of the delay. The three frames that follow end one frame past it, so
    // the bubble must appear inside that narrow window.
    scene.seconds(0.5f - 2 * kFrame);
    EXPECT_EQ(bubblesFollowing<SpriteSpeechBubbleSprite>(bubble.transform()), 0u);
    scene.frames(3);
    EXPECT_EQ(bubblesFollowing<SpriteSpeechBubbleSprite>(bubble.transform()), 1u);
    bubble.setEnabled(false);
    // A hidden bubble stays on the canvas while it hides, so the count is taken after the hide
    // time plus two frames of margin.
    scene.seconds(SpeechBubbleUI::kHideSeconds + 2 * kFrame);
    EXPECT_EQ(bubblesFollowing<SpriteSpeechBubbleSprite>(bubble.transform()), 0u) << "removed when disabled";
    bubble.setEnabled(true);
    scene.seconds(0.5f + 2 * kFrame);
    EXPECT_EQ(bubblesFollowing<SpriteSpeechBubbleSprite>(bubble.transform()), 1u) << "and shown again";
}

TEST_F(HostedSpeechBubblesTest, DisablingAPictureBubbleDoesNotCancelItsPendingShow) {
    auto& bubble = speaker<SpriteSpeechBubble>(0.5f);
    bubble.gameObject().setActive(true);
    // Disabled at 0.25 s and checked at 0.75 s, which is past the 0.5 s delay. The show requested
    // on enabling still goes through.
    scene.seconds(0.25f);
    bubble.setEnabled(false);
    scene.seconds(0.5f);
    EXPECT_EQ(bubblesFollowing<SpriteSpeechBubbleSprite>(bubble.transform()), 1u);
}

TEST_F(HostedSpeechBubblesTest, DisablingAProgressBarBubbleDuringItsDelayMeansItNeverShows) {
    auto& bubble = speaker<ProgressBarSpeechBubble>(0.5f);
    bubble.title = "Progress";
    bubble.gameObject().setActive(true);
    scene.seconds(0.25f);
    bubble.setEnabled(false);
    // By now 1.25 s have passed since activation, more than twice the delay, so a show that was
    // merely late would be counted.
    scene.seconds(1);
    EXPECT_EQ(bubblesFollowing<ProgressBarSpeechBubbleSprite>(bubble.transform()), 0u);
    bubble.setEnabled(true);
    // Enabling again starts a full new delay; the quarter second that ran before the disable does
    // not count towards it.
    scene.seconds(0.5f + 2 * kFrame);
    EXPECT_EQ(bubblesFollowing<ProgressBarSpeechBubbleSprite>(bubble.transform()), 1u);
    bubble.setEnabled(false);
    scene.seconds(SpeechBubbleUI::kFastHideSeconds + 2 * kFrame);
    EXPECT_EQ(bubblesFollowing<ProgressBarSpeechBubbleSprite>(bubble.transform()), 0u) << "removed fast";
}

}  // namespace
