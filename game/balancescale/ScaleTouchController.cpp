/*
 * Moves the focus mark from one weight to the next. The level and its input are looked up at
 * start, but the touch listener is empty, so a touch by itself does not shift the focus.
 */
#include "game/balancescale/ScaleTouchController.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/core/InputManager.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void ScaleTouchController::describe(engine::TypeBuilder<ScaleTouchController>& t) {
    t.field("scale", &ScaleTouchController::scale)
        .field("focusedWeightWasOnLeftPlate", &ScaleTouchController::focusedWeightWasOnLeftPlate);
}

void ScaleTouchController::start() {
    level = TransformUtils::findParent<BalanceScaleLevel>(&transform(), true);
    BalanceScaleLevel* owner = level.get();
    // Without a level or an input nothing is subscribed, and setFocusedWeight works all the same.
    if (Vimbel::InputManager* input = owner ? owner->inputManager.get() : nullptr)
        touchListener_ = input->addTouchToggleListener([](bool) {}, this);
}

void ScaleTouchController::setFocusedWeight(Weight* weight) {
    if (focusedWeight.get() == weight) return;
    // The old weight is unmarked before the new one is marked, so the two are not marked together.
    if (Weight* old = focusedWeight.get()) old->setFocused(false);
    focusedWeight = weight;
    if (weight) weight->setFocused(true);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleTouchController)
PP_TYPE_IMPL(BalanceScale::ScaleWeightTouchController)
