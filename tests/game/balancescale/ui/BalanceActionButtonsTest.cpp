/*
 * Checks the action buttons of the balance level's HUD: a developer picker that edits three
 * counts, the undo button and the hint button. Each test puts a button under the HUD or takes the
 * HUD's own, lets frames pass so its components can start, then presses it or calls its methods
 * and reads back the labels and fields. The picker has one running count, which is written to the
 * field of the selected option and returns to 0 when the option changes.
 */
#include "game/balancescale/ui/BalanceActionButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/AdNotReadyFeedback.h"
#include "tests/game/balancescale/ui/BalanceUiFixture.h"

namespace {

using balance_ui_test::BalanceUiFixture;
using BalanceScale::ScaleConfigActionButton;

// Fixture that has a level with its HUD ready before each test, since the helpers and tests attach
// their objects to hud.
class BalanceActionButtonsTest : public BalanceUiFixture {
  protected:
    void SetUp() override {
        BalanceUiFixture::SetUp();
        makeLevelWithHud();
    }
    engine::Text* label(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
        engine::RectTransform::of(*object);
        return object->addComponent<engine::Text>();
    }
    engine::Button* button(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
        engine::RectTransform::of(*object);
        return object->addComponent<engine::Button>();
    }
    // A developer picker on the HUD with its title, count and minus and plus buttons.
    ScaleConfigActionButton* makePicker() {
        // The object is created inactive so that the labels and buttons are all assigned before
        // activation lets the picker start and use them.
        engine::GameObject* object = engine::GameObject::createInactive("Picker", &hud->transform());
        engine::RectTransform::of(*object);
        object->addComponent<engine::Button>();
        auto* picker = object->addComponent<ScaleConfigActionButton>();
        picker->title = label(*object, "Title");
        picker->numberText = label(*object, "Count");
        picker->minusButton = button(*object, "Minus");
        picker->plusButton = button(*object, "Plus");
        object->setActive(true);
        // A frame passes before the picker is handed over, so tests see its title and count
        // already filled in.
        frames(1);
        return picker;
    }
    static std::string textOf(const engine::Handle<engine::Text>& text) { return text.get()->text; }
};

TEST_F(BalanceActionButtonsTest, TheDeveloperOptionCyclesThroughItsThreeTitlesAndResetsTheCount) {
    ScaleConfigActionButton* picker = makePicker();
    EXPECT_EQ(textOf(picker->title), "Stack Count");
    EXPECT_EQ(textOf(picker->numberText), "0");
    // label() adds no button to the title, so one found here was put there by the picker itself.
    engine::Button* optionButton = picker->title.get()->gameObject().getComponent<engine::Button>();
    ASSERT_NE(optionButton, nullptr);
    // The list starts with the second title because the picker already shows the first; the third
    // press wraps round to "Stack Count".
    const std::vector<std::string> titles = {"Limit Color Count", "Weights Per Stack", "Stack Count"};
    for (const std::string& title : titles) {
        picker->plusButton.get()->press();
        picker->plusButton.get()->press();
        // Two presses show 2 in every round, which holds only if the count went back to 0 with the
        // option before it.
        EXPECT_EQ(textOf(picker->numberText), "2");
        ASSERT_TRUE(optionButton->press());
        EXPECT_EQ(textOf(picker->title), title);
        EXPECT_EQ(textOf(picker->numberText), "0");
        EXPECT_EQ(picker->count, 0);
    }
    EXPECT_EQ(picker->option, ScaleConfigActionButton::Option::WeightStackCount);
}

TEST_F(BalanceActionButtonsTest, TheCountGoesIntoTheFieldOfTheCurrentOptionWithoutBounds) {
    ScaleConfigActionButton* picker = makePicker();
    picker->minusButton.get()->press();
    picker->minusButton.get()->press();
    // Two presses from 0 give -2: the count is not stopped at zero.
    EXPECT_EQ(picker->weightStackCount, -2);
    EXPECT_EQ(textOf(picker->numberText), "-2");
    // Changing the option resets the running count, so the next plus stores 1 and not -1.
    picker->handleOptionClick();
    picker->plusButton.get()->press();
    EXPECT_EQ(picker->limitColorsPerCount, 1);
    picker->handleOptionClick();
    for (int i = 0; i < 6; ++i)
        picker->plusButton.get()->press();
    EXPECT_EQ(picker->weightCountPerStack, 6);
    // The fields of the other options keep their values: the reset applies to the running count,
    // not to what was stored earlier.
    EXPECT_EQ(picker->weightStackCount, -2);
    EXPECT_EQ(picker->limitColorsPerCount, 1);
}

TEST_F(BalanceActionButtonsTest, TitlesOfUnknownOptionsAreEmpty) {
    // The value 7 lies outside the three options, so no title matches and the result is an empty
    // string.
    EXPECT_EQ(ScaleConfigActionButton::titleOf(ScaleConfigActionButton::Option(7)), "");
}

TEST_F(BalanceActionButtonsTest, TheUndoButtonIsNeverInteractableThroughItsClass) {
    engine::GameObject* object = engine::GameObject::createInactive("Undo", &hud->transform());
    engine::RectTransform::of(*object);
    auto* pressable = object->addComponent<engine::Button>();
    object->addComponent<BalanceScale::UndoActionButton>();
    object->setActive(true);
    frames(2);
    // The button is switched off by the undo component, as nothing in this test touches
    // interactable. The object itself stays active, so undo is shown but cannot be pressed.
    EXPECT_FALSE(pressable->interactable);
    // Balance levels always show undo.
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(BalanceActionButtonsTest, TheInfoMessageSaysNotEnoughCoinsAtTheButton) {
    engine::GameObject* object = engine::GameObject::createInactive("Hint", &hud->transform());
    // Kept by reference because the message is later compared with the address of this very
    // rectangle.
    engine::RectTransform& rect = engine::RectTransform::of(*object);
    rect.setAnchoredPosition({120, -300});
    object->addComponent<engine::Button>();
    auto* hint = object->addComponent<BalanceScale::HintActionButton>();
    object->setActive(true);
    frames(1);
    hint->showInfoMessage();
    std::vector<AdNotReadyFeedback*> shown = hud->getComponentsInChildren<AdNotReadyFeedback>(true);
    ASSERT_EQ(shown.size(), 1u);
    // The message points at the button that asked for it but hangs under the HUD, so it is a
    // sibling of the button and not its child.
    EXPECT_EQ(shown[0]->orientToTransform.get(), &rect);
    EXPECT_EQ(shown[0]->text.get()->text, "Not enough coins");
    EXPECT_EQ(shown[0]->transform().parent(), &hud->transform());
}

TEST_F(BalanceActionButtonsTest, TheHintButtonRemembersWhereItStoodWhenTheLevelStarted) {
    auto* hint = hud->hintButton.get();
    // An empty callback and a zero are enough here, as the test looks only at the remembered
    // position and never presses the button.
    hud->registerHintButtonFunctionality([] {}, 0);
    frames(2);
    ASSERT_TRUE(hint->button);
    hint->forceInitialize();
    // Nothing in the test moves the button, so its present position is still the one it had at the
    // start.
    EXPECT_EQ(hint->originalPosition, hint->button.get()->transform().position());
}

}  // namespace
