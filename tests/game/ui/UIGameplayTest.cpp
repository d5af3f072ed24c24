/*
 * Drives the gameplay screen through simulated time and samples alpha and scale between the edges
 * of its animations. The fixture builds the screen by hand, and each test then steps the scene to
 * points inside or just past a phase.
 */
#include "game/ui/UIGameplay.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::kFrame;

class UIGameplayTest : public ::testing::Test {
  protected:
    UIGameplay& screen() {
        engine::GameObject& root = scene.canvas("Gameplay");
        // Kept inactive while it is assembled, so that activation happens with the label and
        // backdrop already in place.
        root.setActive(false);
        auto* ui = root.addComponent<UIGameplay>();
        backdrop = &uitest::image(root, "Backdrop", 0.8f);
        engine::GameObject& label = uitest::child(root, "Message");
        ui->textMessage = label.addComponent<engine::Text>();
        label.setActive(false);
        root.setActive(true);
        return *ui;
    }

    uitest::UiTestScene scene;
    engine::Image* backdrop = nullptr;
};

TEST_F(UIGameplayTest, TheScreenFadesInOverHalfASecond) {
    screen();
    scene.frames(1);
    EXPECT_LT(backdrop->alpha(), 0.1f);
    scene.seconds(0.25f);
    EXPECT_GT(backdrop->alpha(), 0.2f);
    EXPECT_LT(backdrop->alpha(), 0.75f) << "still fading at 0.25 s";
    scene.seconds(0.25f + kFrame);
    EXPECT_NEAR(backdrop->alpha(), 0.8f, 1e-4f);
}

TEST_F(UIGameplayTest, AMessageShowsInUpperCaseSpringsUpStaysAndFades) {
    UIGameplay& ui = screen();
    scene.seconds(0.5f);
    ui.showTextMessage("well done");
    engine::Text* label = ui.textMessage.get();
    EXPECT_EQ(label->text, "WELL DONE");
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->transform().localScale().x, 0);
    scene.frames(1);
    EXPECT_FLOAT_EQ(label->alpha(), 1) << "fully opaque at once";
    scene.seconds(0.75f);
    EXPECT_NEAR(label->transform().localScale().x, 1, 1e-4f) << "full size after 0.75 s";
    // One frame has already passed since the message was shown, so this stops at 1.75 s less one
    // frame, the last moment before the fade.
    scene.seconds(1 - 2 * kFrame);
    EXPECT_FLOAT_EQ(label->alpha(), 1) << "visible for a second more";
    // Lands one frame past 1.875 s, about halfway through the 0.25 s fade; the final step then
    // ends just beyond 2 s.
    scene.seconds(0.125f + 2 * kFrame);
    EXPECT_GT(label->alpha(), 0.1f);
    EXPECT_LT(label->alpha(), 0.9f) << "fading";
    scene.seconds(0.125f + kFrame);
    EXPECT_FLOAT_EQ(label->alpha(), 0) << "faded over 0.25 s";
}

}  // namespace
