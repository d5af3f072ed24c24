/*
 * Connects the HUD buttons to their level and to the numbers they show. A minus or plus click
 * changes `count` and then calls the virtual handleCountChanged, which redraws the number and, in
 * ScaleConfigActionButton, also stores it in the field that optionField selects. Buttons, texts
 * and the level are looked up at each use, and a missing one is skipped.
 */
#include "game/balancescale/ui/BalanceActionButtons.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"

namespace BalanceScale {

engine::GameObject* balanceFeedbackTemplate() {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    return refs ? refs->adNotReadyFeedback.get() : nullptr;
}

BalanceScaleLevel* balanceLevelOf(const GameplayActionButton& button) {
    return dynamic_cast<BalanceScaleLevel*>(button.level.get());
}

void HintActionButton::initialize() {
    const engine::Button* b = button.get();
    // Without a button the component's own transform supplies the position, so originalPosition is
    // set either way.
    originalPosition = b ? b->transform().position() : transform().position();
}

void UndoActionButton::initialize() {
    BalanceScaleLevel* owner = balanceLevelOf(*this);
    engine::Button* b = button.get();
    // Only hides, never shows again. Under a level of another family `owner` is null and the
    // button is left as it is.
    if (owner && b && !owner->canShowUndo()) b->gameObject().setActive(false);
}

void NumberActionButton::describe(engine::TypeBuilder<NumberActionButton>& t) {
    t.field("minusButton", &NumberActionButton::minusButton)
        .field("plusButton", &NumberActionButton::plusButton)
        .field("numberText", &NumberActionButton::numberText)
        .field("count", &NumberActionButton::count)
        .operation("handleMinusClick", &NumberActionButton::handleMinusClick)
        .operation("handlePlusClick", &NumberActionButton::handlePlusClick);
}

// getCount is virtual, so a subclass supplies the first number, and it is shown before any click
// can change it.
void NumberActionButton::start() {
    GameplayActionButton::start();
    count = getCount();
    refreshCount();
    if (engine::Button* minus = minusButton.get())
        minus->onClick.addListener([this] { handleMinusClick(); }, this);
    if (engine::Button* plus = plusButton.get())
        plus->onClick.addListener([this] { handlePlusClick(); }, this);
}

void NumberActionButton::refreshCount() {
    if (engine::Text* text = numberText.get()) text->setText(std::to_string(count));
}

void NumberActionButton::handleMinusClick() {
    // There is no floor: a click at 0 gives -1.
    --count;
    handleCountChanged();
}

void NumberActionButton::handlePlusClick() {
    ++count;
    handleCountChanged();
}

void ScaleConfigActionButton::describe(engine::TypeBuilder<ScaleConfigActionButton>& t) {
    t.field("title", &ScaleConfigActionButton::title)
        .field("option", &ScaleConfigActionButton::option)
        .field("weightStackCount", &ScaleConfigActionButton::weightStackCount)
        .field("limitColorsPerCount", &ScaleConfigActionButton::limitColorsPerCount)
        .field("weightCountPerStack", &ScaleConfigActionButton::weightCountPerStack)
        .operation("handleOptionClick", &ScaleConfigActionButton::handleOptionClick)
        .operation("handleSaveClick", &ScaleConfigActionButton::handleSaveClick)
        .operation("handleClick", &ScaleConfigActionButton::handleClick);
}

std::string ScaleConfigActionButton::titleOf(Option value) {
    switch (value) {
        case Option::WeightStackCount:
            return "Stack Count";
        case Option::LimitColorCount:
            return "Limit Color Count";
        case Option::WeightPerStackCount:
            return "Weights Per Stack";
    }
    return "";
}

// The base start has already shown the count and hooked up minus and plus; this adds the title,
// which doubles as the option button.
void ScaleConfigActionButton::start() {
    NumberActionButton::start();
    if (engine::Text* label = title.get()) {
        engine::Button* optionButton = label->gameObject().getComponent<engine::Button>();
        // A title that already has a Button keeps it; a plain text gets one here, so both kinds of
        // label can be clicked.
        if (!optionButton) optionButton = label->gameObject().addComponent<engine::Button>();
        optionButton->onClick.addListener([this] { handleOptionClick(); }, this);
    }
    refreshTitle();
}

void ScaleConfigActionButton::refreshTitle() {
    if (engine::Text* label = title.get()) label->setText(titleOf(option));
}

void ScaleConfigActionButton::handleOptionClick() {
    // Steps through the values 0, 1, 2 and back: from WeightPerStackCount, (2 + 1) % 3 = 0 gives
    // WeightStackCount. The 3 is the number of options, so it must change along with the enum,
    // whose values must stay consecutive from 0.
    option = Option((int(option) + 1) % 3);
    count = getCount();
    // Redraws without going through handleCountChanged, which would also save and so overwrite the
    // newly chosen option's field on a mere switch.
    refreshCount();
    refreshTitle();
}

// The one place that ties an option to its field. The pointer leads into this component; a value
// outside the enum gives null, which saveCount skips.
int* ScaleConfigActionButton::optionField() {
    switch (option) {
        case Option::WeightStackCount:
            return &weightStackCount;
        case Option::LimitColorCount:
            return &limitColorsPerCount;
        case Option::WeightPerStackCount:
            return &weightCountPerStack;
    }
    return nullptr;
}

// Replaces the base version, so it has to redraw the number itself as well as save it.
void ScaleConfigActionButton::handleCountChanged() {
    refreshCount();
    saveCount();
}

void ScaleConfigActionButton::saveCount() {
    // With LimitColorCount chosen and a count of 3, limitColorsPerCount becomes 3 and the other
    // two fields keep their values.
    if (int* field = optionField()) *field = count;
}

void ScaleConfigActionButton::handleSaveClick() {
    // Does nothing when the button's level is not a BalanceScaleLevel.
    if (BalanceScaleLevel* owner = balanceLevelOf(*this)) owner->saveLevel();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::HintActionButton)
PP_TYPE_IMPL(BalanceScale::UndoActionButton)
PP_TYPE_IMPL(BalanceScale::NumberActionButton)
PP_TYPE_IMPL(BalanceScale::ScaleConfigActionButton)
PP_TYPE_IMPL(BalanceScale::WeightStackCountActionButton)
