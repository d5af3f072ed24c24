#include "game/balancescale/ScaleBox.h"

#include <string>

namespace BalanceScale {

void ScaleBox::setWeight(int value) {
    weight = value;
    if (engine::TextGraphic* label = text.get()) label->setText(std::to_string(value));
}

}  // namespace BalanceScale
