// The balance family's HUD action buttons. Their actions are free: none carries a price.
//
// HintActionButton: remembers the button's world position when the level starts; the level HUD shows,
// hides and clicks it. UndoActionButton: hides itself in levels that show no undo, and is never
// interactable through this class (undo runs through the HUD's handleUndoClicked). NumberActionButton: a
// count with minus and plus buttons, without bounds. ScaleConfigActionButton: the developer picker of a
// generated sort level's stack count, colour limit and weights per stack, with its title as the option
// button. WeightStackCountActionButton: a number button that shows 0 and regenerates nothing.
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/ui/GameplayActionButton.h"

namespace engine {
class Text;
}

namespace BalanceScale {

class BalanceScaleLevel;

// The rising feedback text of the family's registry; none without one.
engine::GameObject* balanceFeedbackTemplate();
// The button's level as the family's level; none in other families.
BalanceScaleLevel* balanceLevelOf(const GameplayActionButton& button);

class HintActionButton : public GameplayActionButton {
    PP_TYPE_NAMED(HintActionButton, GameplayActionButton, "BalanceScale.HintActionButton")
  public:
    engine::Vector3 originalPosition;

    void initialize() override;

  protected:
    engine::GameObject* feedbackTemplate() override { return balanceFeedbackTemplate(); }
};

class UndoActionButton : public GameplayActionButton {
    PP_TYPE_NAMED(UndoActionButton, GameplayActionButton, "BalanceScale.UndoActionButton")
  public:
    void initialize() override;
    bool shouldBeDisabled() override { return true; }

  protected:
    engine::GameObject* feedbackTemplate() override { return balanceFeedbackTemplate(); }
};

class NumberActionButton : public GameplayActionButton {
    PP_TYPE_NAMED(NumberActionButton, GameplayActionButton, "BalanceScale.NumberActionButton")
  public:
    engine::Handle<engine::Button> minusButton;
    engine::Handle<engine::Button> plusButton;
    engine::Handle<engine::Text> numberText;
    int count = 0;

    static void describe(engine::TypeBuilder<NumberActionButton>& t);

    virtual int getCount() { return 0; }
    virtual void handleCountChanged() { refreshCount(); }
    // Writes the count in decimal into numberText.
    void refreshCount();
    void handleMinusClick();
    void handlePlusClick();

  protected:
    void start() override;
    engine::GameObject* feedbackTemplate() override { return balanceFeedbackTemplate(); }
};

class ScaleConfigActionButton : public NumberActionButton {
    PP_TYPE_NAMED(ScaleConfigActionButton, NumberActionButton, "BalanceScale.ScaleConfigActionButton")
  public:
    enum class Option { WeightStackCount = 0, LimitColorCount = 1, WeightPerStackCount = 2 };

    engine::Handle<engine::Text> title;
    Option option = Option::WeightStackCount;
    int weightStackCount = 4;
    int limitColorsPerCount = 0;
    int weightCountPerStack = 4;

    static void describe(engine::TypeBuilder<ScaleConfigActionButton>& t);
    // "Stack Count", "Limit Color Count", "Weights Per Stack"; empty for any other value.
    static std::string titleOf(Option option);

    void refreshTitle();
    // Next option (cycling), with the count read again and shown.
    void handleOptionClick();
    void handleCountChanged() override;
    // Stores the count into the current option's field without refreshing.
    void saveCount();
    void handleSaveClick();
    void handleClick() {}

  protected:
    void start() override;

  private:
    int* optionField();
};

class WeightStackCountActionButton : public NumberActionButton {
    PP_TYPE_NAMED(WeightStackCountActionButton, NumberActionButton,
                  "BalanceScale.WeightStackCountActionButton")
  public:
    int getCount() override { return 0; }
    void handleRegenerateLevelClick() {}
};

}  // namespace BalanceScale

PP_ENUM(BalanceScale::ScaleConfigActionButton::Option,
        {BalanceScale::ScaleConfigActionButton::Option::WeightStackCount, "WeightStackCount"},
        {BalanceScale::ScaleConfigActionButton::Option::LimitColorCount, "LimitColorCount"},
        {BalanceScale::ScaleConfigActionButton::Option::WeightPerStackCount, "WeightPerStackCount"})
