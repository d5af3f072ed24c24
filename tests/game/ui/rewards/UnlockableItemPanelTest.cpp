/*
 * Checks the end-of-level panel that fills an item's picture by one step per win, together with
 * its circle row, its reveal and the driver that chooses the step. The fixture writes a three-step
 * item as content and wires a panel by hand. Tests then either run the panel's tasks directly or
 * let the driver run the whole screen from the stored count of steps. The loaded item is shared
 * with the panel, so changing its step count in a test changes the next roll-up.
 */
#include "game/ui/rewards/UnlockableItemPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "game/services/AudioManager.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/rewards/ItemProgressRollUp.h"
#include "tests/game/services/GameServicesFixture.h"
#include "tests/game/support/TempContent.h"

namespace {

using engine::GameObject;

// The image sits on a new child object of its own, so it can be switched on or off apart from its
// parent.
engine::Image* makeImage(const char* name, GameObject& parent) {
    return GameObject::create(name, &parent.transform())->addComponent<engine::Image>();
}

class UnlockableItemPanelTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // Several tests below count haptic presets, which calls for vibration to be on.
        flags->vibration.setEnabled(true);
        // No sound is defined for this manager, so a request for one leaves a log line that tests
        // can look for.
        gameObject->addComponent<AudioManager>();
        content.write(
            "items/crown",
            R"({"type": "UnlockableItemModel", "fields": {"itemId": "goldenCrown", "numberOfStepsToUnlock": 3}})");
        // Loading comes after the write above, and the pointer is kept so that tests can alter the
        // very item the panel's reference resolves to.
        item = engine::Resources::load<UnlockableItemModel>("items/crown");
        ASSERT_NE(item, nullptr);

        GameObject* root = GameObject::create("UnlockablePanel");
        panel = root->addComponent<UnlockableItemPanel>();
        panel->unlockable = engine::AssetRef<UnlockableItemModel>(std::string("items/crown"));
        GameObject* box = GameObject::create("Container", &root->transform());
        // The container starts hidden, so finding it active later proves that a roll-up has shown
        // it.
        box->setActive(false);
        panel->container = box;
        panel->fgImage = makeImage("Fg", *box);
        panel->bgImage = makeImage("Bg", *box);
        panel->unlockedText = GameObject::create("Percent", &root->transform())->addComponent<engine::Text>();

        GameObject* progress = GameObject::create("ProgressionPanel", &root->transform());
        panel->progressionPanel = progress->addComponent<ProgressionPanel>();
        GameObject* title = GameObject::create("Title", &progress->transform());
        panel->progressionPanel->unlockedText = title->addComponent<engine::Text>();
        // The title starts hidden because showing it is part of the reveal that the tests look
        // for.
        title->setActive(false);

        texture = std::make_shared<engine::Texture2D>(4, 4);
        sprite = engine::Sprite::create(texture, engine::Rect{0, 0, 4, 4});
        step();
    }
    // The sprite cache is static and outlives the scene, so a picture captured in one test would
    // otherwise be found by the next.
    void TearDown() override { ProgressionRender::spriteCache.clear(); }

    // Runs a roll-up to its end; the percentages it showed, frame by frame (repeats dropped).
    std::vector<int> rollUp(int stepIndex, std::shared_ptr<engine::Sprite> cached) {
        std::vector<int> shown;
        engine::TaskHandle task = panel->startTask(panel->doShowRollup(stepIndex, std::move(cached)));
        // The cap of 256 frames keeps a roll-up that never finishes from hanging the run; the
        // check after the loop then reports it.
        for (int frame = 0; frame < 64 * 4 && task.isRunning(); ++frame) {
            step();
            // The percentage is read after the step, so the first entry is the value after one
            // frame of counting, not the starting value.
            if (shown.empty() || shown.back() != panel->percentage) shown.push_back(panel->percentage);
        }
        EXPECT_FALSE(task.isRunning());
        return shown;
    }

    // Counts exact matches of the recorded text, so a preset has to be given in full, as in
    // "Preset(Success)".
    int hapticCount(const std::string& text) const {
        const std::vector<std::string> all = hapticTexts();
        return int(std::count(all.begin(), all.end(), text));
    }

    gametest::TempContent content;
    UnlockableItemModel* item = nullptr;
    UnlockableItemPanel* panel = nullptr;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(UnlockableItemPanelTest, EachStepCountsUpItsShareRoundedUpAndNeverPastItsTarget) {
    struct Case {
        int steps, stepIndex, from, to;
    };
    // With three steps, step 0 ends at 100/3 = 33.3, shown as 34, and step 1 starts there and ends
    // at 66.7, shown as 67. Step 7 is held to index 2 and so runs from 67 to 100.
    const Case cases[] = {{3, 0, 0, 34},   {3, 1, 34, 67},
                          {3, 2, 67, 100}, {0, 0, 0, 100},  // a count of 0 counts as 1
                          {-4, 0, 0, 100},                  //
                          {3, 7, 67, 100}};                 // a step past the end shows the last one
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.steps << " steps, step " << c.stepIndex);
        item->numberOfStepsToUnlock = c.steps;
        const std::vector<int> shown = rollUp(c.stepIndex, sprite);
        ASSERT_FALSE(shown.empty());
        // The first frame has moved the count on by at most one from the step's start.
        EXPECT_GE(shown.front(), c.from);
        EXPECT_LE(shown.front(), c.from + 1);
        EXPECT_EQ(shown.back(), c.to);
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_GT(shown.size(), 10u);  // it counts, not jumps
        EXPECT_EQ(panel->unlockedText->text, std::to_string(c.to) + "%");
        // The picture's fill has to arrive at the panel's target along with the text, since the
        // two are set separately.
        EXPECT_FLOAT_EQ(panel->fgImage->fillAmount(), panel->toPercent);
        EXPECT_TRUE(panel->container->activeSelf());
        EXPECT_EQ(panel->fgImage->sprite.get(), sprite.get());
        EXPECT_EQ(panel->bgImage->sprite.get(), sprite.get());
    }
}

TEST_F(UnlockableItemPanelTest, ACachedSpriteSkipsTheRenderAndItsFrameWait) {
    GameObject* renderObject = GameObject::create("Render", &panel->transform());
    panel->render = renderObject->addComponent<ProgressionRender>();
    // This object is a probe: it is switched on for a capture, so its active state tells whether a
    // render took place.
    GameObject* captureOnly = GameObject::create("CaptureLights", &renderObject->transform());
    captureOnly->setActive(false);
    panel->render->toEnableWhenCapturing.push_back(captureOnly);

    // startTask runs the task up to its first wait, so whatever is visible straight after it
    // happened without a frame passing.
    panel->startTask(panel->doShowRollup(0, sprite));
    EXPECT_TRUE(panel->container->activeSelf());  // no frame waited
    EXPECT_FALSE(captureOnly->activeSelf());
    EXPECT_TRUE(ProgressionRender::spriteCache.empty());

    // Hidden again so that the second roll-up has to show it itself. With no cached sprite it must
    // capture first, and the container stays hidden until that is over.
    panel->container->setActive(false);
    panel->startTask(panel->doShowRollup(1, nullptr));
    EXPECT_TRUE(captureOnly->activeSelf());  // the capture runs
    EXPECT_FALSE(panel->container->activeSelf());
    step(2);  // the capture's frame, then the frame after it
    EXPECT_TRUE(panel->container->activeSelf());
}

TEST_F(UnlockableItemPanelTest, APanelWithNoPictureSourceLogsOnceAndStillRollsUp) {
    // Two steps give shares of 100/2 = 50, so the roll-ups end at 50 and 100 even though there is
    // no picture to fill.
    item->numberOfStepsToUnlock = 2;
    EXPECT_EQ(rollUp(0, nullptr).back(), 50);
    EXPECT_EQ(rollUp(1, nullptr).back(), 100);
    int reports = 0;
    for (const std::string& line : log.texts())
        if (line.find("neither a cached sprite nor a render") != std::string::npos) ++reports;
    // Two roll-ups ran without a picture, so a report made on every run would count 2 here.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(panel->fgImage->sprite.get(), nullptr);
}

TEST_F(UnlockableItemPanelTest, TheRevealRunsOnlyOnTheLastStepAndOnlyOnce) {
    // Step indices run from 0 to 2, so index 1 is not the last: the sound is asked for, but
    // neither the haptic nor the title may follow.
    rollUp(1, sprite);
    panel->startTask(panel->showConfetti(0.5f));
    runSeconds(2);
    EXPECT_TRUE(log.contains("Sound ChestUnlock does not exist!"));  // the sound was asked for
    EXPECT_EQ(hapticCount("Preset(Success)"), 0);
    EXPECT_FALSE(panel->progressionPanel->unlockedText->gameObject().activeSelf());

    // A fresh panel state on the last step.
    panel->didShowConfetti = false;
    rollUp(2, sprite);
    panel->startTask(panel->showConfetti(0.5f));
    // At 0.4 s the 0.5 s delay is still running. The next 0.7 s bring the total to 1.1 s, just
    // past the delay and the pop, which take 1.0 s together.
    runSeconds(0.4f);
    EXPECT_EQ(hapticCount("Preset(Success)"), 0);
    runSeconds(0.7f);  // the delay and the 0.5 s pop
    EXPECT_EQ(hapticCount("Preset(Success)"), 1);
    engine::Text* title = panel->progressionPanel->unlockedText.get();
    EXPECT_TRUE(title->gameObject().activeSelf());
    // The title is made from the item's id: goldenCrown is split at its capital, given a leading
    // capital and ended with an exclamation mark.
    EXPECT_EQ(title->text, "Golden Crown!");

    // The marker would be overwritten if a second reveal wrote the title again.
    title->text = "marker";
    // A repeated sound request would add a log line, so an unchanged count shows that the second
    // call asked for none.
    const std::size_t soundsAsked = log.texts().size();
    // The delay is zero here, so 1.5 s is ample for a second reveal to show itself.
    panel->startTask(panel->showConfetti(0));
    runSeconds(1.5f);
    EXPECT_EQ(hapticCount("Preset(Success)"), 1);
    EXPECT_EQ(title->text, "marker");
    EXPECT_EQ(log.texts().size(), soundsAsked);
}

TEST_F(UnlockableItemPanelTest, CirclesTurnGreenInOrderAndAFullRowStillVibrates) {
    ProgressionPanel* row = panel->progressionPanel.get();
    row->vibrateOnGreenCircle = true;
    std::vector<ProgressionCircle*> circles;
    for (const char* name : {"First", "Second"}) {
        GameObject* object = GameObject::create(name, &row->transform());
        auto* circle = object->addComponent<ProgressionCircle>();
        circle->orangeImage = makeImage("Orange", *object);
        circle->greenImage = makeImage("Green", *object);
        // The circles need a known starting state, because the row looks for the next one that is
        // not green yet.
        circle->makeWhite();
        circles.push_back(circle);
    }
    // Only the difference counts, so haptics recorded before this point do not disturb the check
    // at the end.
    const int before = hapticCount("Preset(LightImpact)");
    row->makeNextCircleGreen();
    EXPECT_TRUE(circles[0]->isGreen());
    EXPECT_FALSE(circles[1]->isGreen());
    row->makeNextCircleGreen();
    EXPECT_TRUE(circles[1]->isGreen());
    EXPECT_TRUE(circles[1]->orangeImage->gameObject().activeSelf());  // animated: orange stays under it
    // The wait lets the green image's growth finish, after which its scale must be exactly 1.
    runSeconds(2.1f);
    EXPECT_FLOAT_EQ(circles[1]->greenImage->transform().localScale().x, 1);

    // No circle is left to turn, so the third call changes no colour but still vibrates, which
    // makes three haptics for two circles.
    row->makeNextCircleGreen();
    EXPECT_TRUE(circles[0]->isGreen());
    EXPECT_TRUE(circles[1]->isGreen());
    EXPECT_EQ(hapticCount("Preset(LightImpact)"), before + 3);
}

// The screen's driver: the steps shown so far pick this win's step, kept inside the item's steps.
TEST_F(UnlockableItemPanelTest, TheRollUpDriverPicksTheNextStepWithinTheItem) {
    auto* driver = GameObject::create("Driver")->addComponent<ItemProgressRollUp>();
    driver->panel = panel;
    // The number of steps already shown is also the index of the next one. In a three-step item 3
    // and 9 are held to index 2, and -4 is raised to 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {9, 2}, {-4, 0}};
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(driver->stepFor(shown), expected) << shown;
    item->numberOfStepsToUnlock = 0;
    EXPECT_EQ(driver->stepFor(2), 0) << "an item of no steps has one";
}

// Each screen shows the next step: a third, two thirds, then the whole item with its reveal, a circle per
// step turning green one by one; the count of steps shown is stored, and a stored count past the item's
// steps shows its last one.
TEST_F(UnlockableItemPanelTest, EachRollUpScreenShowsTheNextStoredStepAndTheLastRevealsTheItem) {
    // The refs 2 and 3 in the circle's fields point at the Image components with those ids in the
    // children. Green starts inactive, so a new circle is not green.
    content.write("templates/tests/circle", R"({"name": "Circle", "components": [
        {"type": "ProgressionCircle", "fields": {"orangeImage": {"ref": 2}, "greenImage": {"ref": 3}}}],
        "children": [{"name": "Orange", "components": [{"type": "Image", "id": 2}]},
                     {"name": "Green", "active": false, "components": [{"type": "Image", "id": 3}]}]})");
    // The item's own sprite spares the screen a render, which none of the panels built here has.
    item->progressionSprite = sprite;
    // The count is stored per item: the prefix is followed by the item's id.
    const std::string key = std::string(ItemProgressRollUp::kShownStepsKeyPrefix) + "goldenCrown";
    struct Case {
        int percentage, greenCircles, storedAfter;
        bool revealed;
    };
    // The rows depend on their order: each pass starts from the count the previous one stored, so
    // 0, 1 and 2 steps shown lead to 34, 67 and 100.
    const Case cases[] = {{34, 1, 1, false}, {67, 2, 2, false}, {100, 3, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        // A fresh screen each time, as each win makes its own.
        GameObject* root = GameObject::create("UnlockablePanel");
        auto* screenPanel = root->addComponent<UnlockableItemPanel>();
        // The new panel borrows the fixture's container, images and texts, and has its own circle
        // row, so circles from earlier screens cannot be counted.
        screenPanel->unlockable = panel->unlockable;
        screenPanel->container = panel->container;
        screenPanel->fgImage = panel->fgImage;
        screenPanel->bgImage = panel->bgImage;
        screenPanel->unlockedText = panel->unlockedText;
        GameObject* row = GameObject::create("Circles", &root->transform());
        screenPanel->progressionPanel = row->addComponent<ProgressionPanel>();
        screenPanel->progressionPanel->unlockedText = panel->progressionPanel->unlockedText;
        screenPanel->progressionPanel->progressionCirclePrefab =
            engine::AssetRef<engine::GameObject>(std::string("templates/tests/circle"));
        // The row lies under the progression panel, which looks there for its circles.
        screenPanel->progressionPanel->circleContainer = row;
        auto* driver = root->addComponent<ItemProgressRollUp>();
        driver->panel = screenPanel;
        // The driver is given at most 512 frames to finish; the assertion below stops the test if
        // it has not.
        for (int frame = 0; frame < 64 * 8 && !driver->finished(); ++frame)
            step();
        ASSERT_TRUE(driver->finished());
        EXPECT_EQ(screenPanel->percentage, c.percentage);
        EXPECT_EQ(screenPanel->didShowConfetti, c.revealed);
        EXPECT_EQ(screenPanel->fgImage->sprite.get(), sprite.get()) << "a sprite item shows its own picture";
        const std::vector<ProgressionCircle*> circles = row->getComponentsInChildren<ProgressionCircle>();
        // The row starts empty, so three circles here means one was made from the prefab for each
        // step of the item.
        ASSERT_EQ(circles.size(), 3u);
        EXPECT_EQ(
            std::count_if(circles.begin(), circles.end(), [](auto* circle) { return circle->isGreen(); }),
            c.greenCircles);
        // The default of -1 tells a count that was never stored apart from a stored number.
        EXPECT_EQ(engine::Settings::instance().getInt(key, -1), c.storedAfter);
        engine::destroy(root);
        step();
    }
    // A stored 40 goes far past the item's three steps, and the driver must settle on the last
    // index, 2.
    engine::Settings::instance().setInt(key, 40);
    auto* driver = GameObject::create("Driver")->addComponent<ItemProgressRollUp>();
    driver->panel = panel;
    EXPECT_EQ(driver->stepFor(driver->shownSteps()), 2);
}

TEST_F(UnlockableItemPanelTest, ARollUpDriverWithoutAnItemSaysSoAndIsDone) {
    // The driver has no panel at all, and one frame must be enough for it to log the reason and
    // finish, so that whoever waits for it is not held up.
    auto* driver = GameObject::create("Driver")->addComponent<ItemProgressRollUp>();
    step();
    EXPECT_TRUE(driver->finished());
    EXPECT_TRUE(log.contains("no unlockable item panel with an item"));
}

}  // namespace
