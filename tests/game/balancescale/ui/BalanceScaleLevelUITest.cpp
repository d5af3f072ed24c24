/*
 * Drives the shipped level HUD inside a running engine and checks what a player gets from it: hint
 * texts, the hint button, undo, level completion and info messages. SetUp builds a started level
 * with its HUD, then a test calls a HUD handler or presses a real button, lets frames pass and
 * reads the scene objects back. Frames matter because delayed showing and the removal of hint
 * objects are looked for only after the engine has advanced. The hud, level, refs and log members
 * come from the base fixture and are made anew for each test.
 */
#include "game/balancescale/BalanceScaleLevelUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ui/BalanceActionButtons.h"
#include "game/balancescale/ui/HintText.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "game/ui/SafeArea.h"
#include "game/util/ReleaseFlag.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using balance_ui_test::BalanceUiFixture;

class BalanceScaleLevelUITest : public BalanceUiFixture {
  protected:
    // The base SetUp comes first because it fills the template registry. makeLevelWithHud runs one
    // frame, so a test body begins with a HUD that has already started.
    void SetUp() override {
        BalanceUiFixture::SetUp();
        makeLevelWithHud();
    }
    engine::GameObject* hintButtonObject() { return &hud->hintButton.get()->gameObject(); }
    // The transform under which showHintText puts its texts; the hint tests count its children to
    // see a text come and go.
    engine::Transform* safeAreaTransform() {
        return &hud->safeArea.get()->safeAreaTransform.get()->transform();
    }
};

TEST_F(BalanceScaleLevelUITest, TheShippedHudHasItsHintUndoAndHomeButtonsAndASafeArea) {
    ASSERT_TRUE(hud->hintButton);
    ASSERT_TRUE(hud->safeArea);
    ASSERT_TRUE(hud->safeArea.get()->safeAreaTransform);
    EXPECT_EQ(hud->level.get(), level);
    // With no action registered the hint button starts hidden, so a visible button in the later
    // tests can only come from a registration.
    EXPECT_FALSE(hintButtonObject()->activeSelf());
    for (const char* name : {"HomeButton", "UndoButton", "HintButton"}) {
        engine::Transform* button = hud->transform().find(name);
        // ASSERT rather than EXPECT, since the next line dereferences the pointer; the streamed
        // name tells which of the three buttons is absent.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->gameObject().getComponent<engine::Button>(), nullptr) << name;
    }
}

TEST_F(BalanceScaleLevelUITest, TheDeveloperNumberPickerIsOnTheHudOfADeveloperBuildOnly) {
    engine::Transform* playerPicker = hud->transform().find("DeveloperPicker");
    ASSERT_NE(playerPicker, nullptr);
    EXPECT_FALSE(playerPicker->gameObject().activeSelf()) << "a player build";

    // The flag is static and would carry over into later tests, so it is on only while the second
    // HUD is instantiated. It goes back before the first ASSERT on that HUD, because a failed
    // ASSERT leaves the test at once. The picker is still active a frame later, so its state was
    // settled during instantiation.
    engine::Application::setDeveloperBuild(true);
    engine::GameObject& developerHud = instantiate("balancescale/ui/level_hud", &level->transform());
    engine::Application::setDeveloperBuild(false);
    frames(1);
    engine::Transform* picker = developerHud.transform().find("DeveloperPicker");
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->gameObject().activeInHierarchy());
    auto* config = picker->gameObject().getComponent<BalanceScale::ScaleConfigActionButton>();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->title && config->numberText && config->minusButton && config->plusButton);
    EXPECT_EQ(config->title->text, "Stack Count");
    EXPECT_EQ(config->numberText->text, "0");
    // Two steps up and one down from 0 give 1, both in the label and in the stored stack count.
    ASSERT_TRUE(config->plusButton->press());
    ASSERT_TRUE(config->plusButton->press());
    ASSERT_TRUE(config->minusButton->press());
    EXPECT_EQ(config->numberText->text, "1");
    EXPECT_EQ(config->weightStackCount, 1);
    // The title is itself a button that switches the picker to its next setting. The settings keep
    // separate counts: the label falls back to 0 for the color limit while the stack count stays
    // at 1.
    engine::Button* option = config->title->gameObject().getComponent<engine::Button>();
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->press());
    EXPECT_EQ(config->title->text, "Limit Color Count");
    EXPECT_EQ(config->numberText->text, "0");
    ASSERT_TRUE(config->plusButton->press());
    EXPECT_EQ(config->limitColorsPerCount, 1);
    EXPECT_EQ(config->weightStackCount, 1);
    engine::Transform* save = picker->find("SaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->gameObject().getComponent<engine::Button>()->press());
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << "no level to save: nothing happens";
}

TEST_F(BalanceScaleLevelUITest, HintTextsPickTheirTemplateByLengthAndPlace) {
    struct Case {
        std::string text;
        bool onTop;
        const char* templateName;
    };
    const std::string twentyNine(29, 'a');
    const std::string thirty(30, 'a');
    // Place is decided before length: a thirty-letter text on top still takes HintOnTopText. Off
    // the top the border lies between 29 letters, the longest short text, and 30, the shortest
    // long one.
    const std::vector<Case> cases = {
        {twentyNine, false, "ShortHintText"},
        {thirty, false, "LongHintText"},
        {"Tap", true, "HintOnTopText"},
        {thirty, true, "HintOnTopText"},
        // Letters, not bytes: 29 two-byte letters are still a short text.
        {[] {
             std::string s;
             // 29 rounds make 58 bytes, so a byte count would land beyond the border of 30 and
             // choose the long template.
             for (int i = 0; i < 29; ++i)
                 s += "\xc3\xa9";
             return s;
         }(),
         false, "ShortHintText"},
    };
    for (const Case& c : cases) {
        // The count before the call is also the index of the new child, because a new child is
        // appended last.
        const int before = safeAreaTransform()->childCount();
        std::shared_ptr<ReleaseFlag> flag = hud->showHintText(c.text, c.onTop);
        ASSERT_EQ(safeAreaTransform()->childCount(), before + 1) << c.templateName;
        engine::Transform* shown = safeAreaTransform()->children()[size_t(before)];
        // An instance is named after its template plus "(Clone)", so the name shows which template
        // was chosen.
        EXPECT_EQ(shown->gameObject().name(), std::string(c.templateName) + "(Clone)") << c.text;
        auto* hint = shown->gameObject().getComponent<BalanceScale::HintText>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text.get()->text, c.text);
        EXPECT_FALSE(flag->isReleased());
        // Releasing the flag is what takes the text away. The frame after it lets the object go,
        // so the next case starts from the same child count.
        flag->release();
        frames(1);
        EXPECT_EQ(safeAreaTransform()->childCount(), before) << c.templateName;
    }
}

TEST_F(BalanceScaleLevelUITest, AHintTextWithoutItsTemplateGivesAReleasedFlag) {
    // A default-constructed Template stands for an unset reference. Forty letters off the top need
    // exactly this template, and the caller still gets a usable flag, already released, so code
    // that waits for the release isn't held up.
    refs->longHintText = BalanceUiFixture::Template();
    std::shared_ptr<ReleaseFlag> flag = hud->showHintText(std::string(40, 'x'), false);
    EXPECT_TRUE(flag->isReleased());
}

TEST_F(BalanceScaleLevelUITest, TheHintButtonShowsAfterTheDelayItsActionWasRegisteredWith) {
    hud->registerHintButtonFunctionality([] {}, 2);
    // 1.9 s rounds to 122 frames, about 1.906 s, just short of the delay. The 13 frames of the
    // next step bring the total to about 2.109 s, just past it.
    seconds(1.9f);
    EXPECT_FALSE(hintButtonObject()->activeSelf());
    seconds(0.2f);
    EXPECT_TRUE(hintButtonObject()->activeSelf());
}

TEST_F(BalanceScaleLevelUITest, ClearingAHintActionBeforeItsDelayNeverShowsTheButton) {
    hud->registerHintButtonFunctionality([] {}, 2);
    seconds(1);
    hud->clearHintButtonFunctionality();
    // Four seconds have passed by the end, twice the delay, so a show that was still pending would
    // have happened by now.
    seconds(3);
    EXPECT_FALSE(hintButtonObject()->activeSelf());
    EXPECT_FALSE(hud->hintAction);
}

TEST_F(BalanceScaleLevelUITest, RegisteringNoActionHidesTheButton) {
    hud->registerHintButtonFunctionality([] {}, 0);
    frames(1);
    ASSERT_TRUE(hintButtonObject()->activeSelf());
    // A null function counts as taking the action away: a button that is already visible must be
    // hidden, not left there with nothing to run.
    hud->registerHintButtonFunctionality(nullptr, 0);
    frames(2);
    EXPECT_FALSE(hintButtonObject()->activeSelf());
}

TEST_F(BalanceScaleLevelUITest, AHintClickHidesTheButtonThenRunsTheActionWhichMayRegisterAgain) {
    std::vector<bool> buttonShownWhenRun;
    hud->registerHintButtonFunctionality(
        [&] {
            // Records the button's state from inside the action. A false here proves the hiding
            // came before the call; hiding or clearing afterwards could undo the registration made
            // on the next line.
            buttonShownWhenRun.push_back(hintButtonObject()->activeSelf());
            hud->registerHintButtonFunctionality([] {}, 1);
        },
        0);
    frames(1);
    ASSERT_TRUE(hintButtonObject()->activeSelf());
    hud->handleHintClicked();
    EXPECT_EQ(buttonShownWhenRun, (std::vector<bool>{false}));
    EXPECT_FALSE(hintButtonObject()->activeSelf());
    // The button returns through the registration made inside the action, whose delay is one
    // second.
    seconds(1.1f);
    EXPECT_TRUE(hintButtonObject()->activeSelf());
}

TEST_F(BalanceScaleLevelUITest, TheShippedHintButtonRunsTheHudsHintHandler) {
    int runs = 0;
    hud->registerHintButtonFunctionality([&] { ++runs; }, 0);
    frames(2);
    // Presses the button from the shipped HUD instead of calling handleHintClicked, so the link
    // between the button and the handler is tested too.
    engine::Button* button = hintButtonObject()->getComponent<engine::Button>();
    ASSERT_TRUE(button->press());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(hintButtonObject()->activeSelf());
}

TEST_F(BalanceScaleLevelUITest, CompletingTheLevelDeactivatesEveryHudButton) {
    // Brings the hint button up first, so completion has a visible hint button to take down as
    // well.
    hud->registerHintButtonFunctionality([] {}, 0);
    frames(1);
    hud->handleLevelCompleted();
    // The true argument takes in inactive objects; without it the buttons just deactivated would
    // be missing from the list.
    std::vector<engine::Button*> buttons = hud->getComponentsInChildren<engine::Button>(true);
    // Home, undo and hint make at least three. The check keeps the loop below from passing on an
    // empty list.
    ASSERT_GE(buttons.size(), 3u);
    for (engine::Button* button : buttons)
        EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name();
}

TEST_F(BalanceScaleLevelUITest, AHintButtonDueToShowStaysHiddenOnceTheLevelCompleted) {
    hud->registerHintButtonFunctionality([] {}, 1);
    seconds(0.5f);
    // Completion falls halfway through the one-second delay. The wait after it runs past the
    // moment the button was due, so a pending show must not bring it back.
    hud->handleLevelCompleted();
    seconds(1);
    EXPECT_FALSE(hintButtonObject()->activeSelf());
}

// A controller that counts its undos.
class UndoCountingController : public BalanceScale::ScaleController {
  public:
    int undos = 0;
    // Inert answers: no scales, touches ignored and no focused weight, which leaves the undo count
    // as the only thing this controller records.
    std::vector<BalanceScale::Scale*> getScales() const override { return {}; }
    void handleTouch(engine::Vector2) override {}
    BalanceScale::Weight* getFocusedWeight() const override { return nullptr; }
    void undoLastAction() override { ++undos; }
};

TEST_F(BalanceScaleLevelUITest, TheUndoButtonUndoesTheControllersLastMove) {
    auto* controller =
        engine::GameObject::create("Controller", &level->transform())->addComponent<UndoCountingController>();
    auto* configurator = level->gameObject().addComponent<BalanceScale::LevelConfigurator>();
    // The undo press reaches the controller through the level's configurator. These links are set
    // after the HUD has started, so the HUD has to look the controller up when pressed and not
    // keep one from its start.
    configurator->scaleController = controller;
    level->configurator = configurator;
    engine::Button* undo = hud->transform().find("UndoButton")->gameObject().getComponent<engine::Button>();
    ASSERT_TRUE(undo->press());
    EXPECT_EQ(controller->undos, 1);
}

TEST_F(BalanceScaleLevelUITest, UndoWithoutAControllerDoesNothing) {
    // The fixture gives the level no configurator, so the handler finds no controller and must
    // return without logging an error.
    hud->handleUndoClicked();
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(BalanceScaleLevelUITest, AnInfoMessageRisesOverItsSceneObject) {
    engine::GameObject* target = engine::GameObject::create("Target");
    hud->showInfoMessage("Max 1 weight", &target->transform());
    // The message object is looked for below the HUD, inactive ones included, while the target it
    // follows is a separate object at the scene root.
    auto* feedback = hud->getComponentInChildren<AdNotReadyFeedback>(true);
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->orientToWorldTransform.get(), &target->transform());
    EXPECT_EQ(feedback->text.get()->text, "Max 1 weight");
    EXPECT_EQ(hud->infoMessage, "Max 1 weight");
}

}  // namespace
