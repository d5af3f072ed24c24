/*
 * Drives the story and level selection screens through their public calls and checks text,
 * colours, hiding, vibration, pause and scale. Each test builds its component on a canvas of the
 * shared ChatTestScene, wires the fields it needs by hand and steps the scene where a result takes
 * time. Vibration is read back from the engine's static record of haptic calls, while the book and
 * level selection tests look at the scene's game manager.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/VibrationManager.h"
#include "game/ui/LevelSelectionButton.h"
#include "game/ui/LevelSelectionUI.h"
#include "game/ui/StoryBeginLevelUI.h"
#include "game/ui/StoryBookUI.h"
#include "game/ui/StoryMilestoneItem.h"
#include "tests/game/ui/ChatTestScene.h"

namespace {

using uitest::child;

class StoryScreensTest : public ::testing::Test {
  protected:
    // The scene is a member, so it exists before this body runs and asks for the FeatureFlags
    // instance. The record is cleared last, so that haptic calls made during setup do not count in
    // a test.
    StoryScreensTest() {
        VibrationManager::reset();
        if (FeatureFlags* flags = FeatureFlags::Instance()) flags->vibration.setEnabled(true);
        scene.seconds(1);  // past the start of the haptics' shared cool-down
        engine::Haptics::clearCalls();
    }
    // VibrationManager keeps state outside the fixture, so it is reset again for whichever test
    // comes next.
    ~StoryScreensTest() override { VibrationManager::reset(); }
    std::vector<std::string> haptics() const {
        std::vector<std::string> out;
        for (const auto& call : engine::Haptics::calls())
            out.push_back(call.text());
        return out;
    }

    uitest::ChatTestScene scene;
};

TEST_F(StoryScreensTest, TheStoryCardsContinueButtonTappedTwiceHidesTheCardOnceAndVibratesOnce) {
    engine::GameObject& root = scene.canvas("StoryCard");
    // Switched off while the parts are wired, so that the card finds its fields set when it is
    // enabled.
    root.setActive(false);
    auto* card = root.addComponent<StoryBeginLevelUI>();
    card->bg = &uitest::image(root, "Background");
    card->titleText = child(root, "Title").addComponent<engine::Text>();
    engine::GameObject& buttonObject = child(root, "Continue");
    uitest::image(buttonObject, "Face");
    child(buttonObject, "Label").addComponent<engine::Text>();
    card->continueButton = buttonObject.addComponent<engine::Button>();
    root.setActive(true);
    scene.frames(1);
    card->setTitle(engine::LocalizedString(), "Chapter one");
    card->setContinueButtonText("go on");
    card->setBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(card->titleText->text, "Chapter one");
    // The face was added before the label, which makes the label child 1. The text went in as "go
    // on": the setter turns it into capitals.
    EXPECT_EQ(buttonObject.transform().children()[1]->gameObject().getComponent<engine::Text>()->text,
              "GO ON");
    EXPECT_EQ(card->bg->color(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    scene.seconds(0.5f);

    const engine::Handle<engine::GameObject> handle(&root);
    // No frame passes between the presses, so the card itself has to refuse the second one; it is
    // not yet gone.
    card->continueButton->press();
    card->continueButton->press();
    EXPECT_EQ(haptics(), std::vector<std::string>{"Preset(LightImpact)"});
    EXPECT_FALSE(card->inputEnabled);
    scene.seconds(UIManager::kDefaultHideDuration + 2 * uitest::kFrame);
    EXPECT_EQ(handle.get(), nullptr) << "hidden and destroyed";
    EXPECT_EQ(haptics().size(), 1u);
}

TEST_F(StoryScreensTest, TheBookStartsTheLevelOnceWhenItsFlipEnds) {
    engine::GameObject& root = scene.canvas("Book");
    auto* book = root.addComponent<StoryBookUI>();
    scene.manager->ui = book;
    scene.frames(1);
    book->onAutoFlipEnded();
    EXPECT_FALSE(book->inputEnabled);
    EXPECT_EQ(scene.manager->ui.get(), nullptr) << "the game manager let the book go";
    // A second end-of-flip signal while another screen shows leaves that screen alone.
    engine::GameObject& next = scene.canvas("Next");
    auto* other = next.addComponent<StoryBookUI>();
    scene.manager->ui = other;
    book->onAutoFlipEnded();
    EXPECT_EQ(scene.manager->ui.get(), other);
}

TEST_F(StoryScreensTest, TheLevelSelectionScreenHoldsThePauseWhileEnabled) {
    EXPECT_FALSE(scene.manager->paused.isEnabled());
    engine::GameObject& root = scene.canvas("LevelSelection");
    auto* selection = root.addComponent<LevelSelectionUI>();
    // No frame is needed: adding the component to an active canvas enables it at once.
    EXPECT_TRUE(scene.manager->paused.isEnabled());
    selection->setEnabled(false);
    EXPECT_FALSE(scene.manager->paused.isEnabled());
    selection->setEnabled(true);
    EXPECT_TRUE(scene.manager->paused.isEnabled());
    root.setActive(false);
    EXPECT_FALSE(scene.manager->paused.isEnabled());
    // Takes the pause again first, since destroying a screen that had already released it would
    // prove nothing.
    root.setActive(true);
    engine::destroyImmediate(&root);
    EXPECT_FALSE(scene.manager->paused.isEnabled()) << "released when destroyed";
}

TEST_F(StoryScreensTest, LevelButtonsShowTheirFocusAndLockExactlyWhenAsked) {
    engine::GameObject& root = scene.canvas("Button");
    auto* button = root.addComponent<LevelSelectionButton>();
    button->focus = &uitest::image(root, "Focus");
    button->lockImage = &uitest::image(root, "Lock");
    // Both directions of the switch are covered, and the lock gets the opposite value so that
    // mixed-up images would show.
    for (bool on : {true, false, true}) {
        button->setFocused(on);
        button->setLocked(!on);
        EXPECT_EQ(button->focus->gameObject().activeSelf(), on);
        EXPECT_EQ(button->lockImage->gameObject().activeSelf(), !on);
    }
}

TEST_F(StoryScreensTest, MilestoneItemsMultiplyTheirScaleAtEveryCall) {
    struct Row {
        const char* what;
        void (*show)(StoryMilestoneItem&);
        float scale;  // after two calls
        bool textShown;
    };
    // The expected factors are squares because each method runs twice: 1.25 * 1.25 = 1.5625 and
    // 1.5 * 1.5 = 2.25, while regular stays at 1.
    const Row rows[] = {
        {"highlighted", [](StoryMilestoneItem& m) { m.showRegularSprite(3, true); }, 1.5625f, true},
        {"regular", [](StoryMilestoneItem& m) { m.showRegularSprite(3, false); }, 1, true},
        {"checkpoint", [](StoryMilestoneItem& m) { m.showSpecialCheckpointSprite(); }, 2.25f, false},
        {"finish", [](StoryMilestoneItem& m) { m.showFinishSprite(); }, 2.25f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::GameObject& root = scene.canvas("Milestone");
        auto* item = root.addComponent<StoryMilestoneItem>();
        item->image = &uitest::image(root, "Image");
        item->text = child(root, "Text").addComponent<engine::Text>();
        item->highlightedTextColor = {1, 0.8f, 0, 1};
        item->image->transform().setLocalScale({2, 2, 2});  // the template's scale
        row.show(*item);
        row.show(*item);
        // Starting from 2, a highlighted item ends at 2 * 1.5625 = 3.125; a method that set a
        // fixed scale would lose the template's 2.
        EXPECT_NEAR(item->image->transform().localScale().x, 2 * row.scale, 1e-5f);
        EXPECT_EQ(item->text->gameObject().activeSelf(), row.textShown);
        engine::destroyImmediate(&root);
    }
}

}  // namespace
