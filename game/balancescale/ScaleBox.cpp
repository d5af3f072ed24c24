/*
 * Shows a stack's total on its box and blanks the label when that total is 0.
 */
#include "game/balancescale/ScaleBox.h"

#include <string>

namespace BalanceScale {

// The number is stored even when no label is set.
void ScaleBox::setWeight(int value) {
    lastWeight = value;
    if (engine::TextGraphic* label = text.get())
        label->setText(value == 0 ? std::string() : std::to_string(value));
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleBox)
