/*
 * Turns taps into a two-step choice, focusing a weight and then carrying it to another stack, and
 * keeps the stack labels up to date. The tap handler ranks the stacks near the touch and either
 * sets the focus or hands over to the move routine. Every move ends by clearing the focus, so the
 * next tap starts a fresh choice. The focused weight is held through a handle and read again on
 * each tap, and each focus change is announced to the listeners.
 */
#include "game/balancescale/CountScaleController.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/StackedWeight.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/services/VibrationManager.h"

namespace BalanceScale {

void CountScaleController::describe(engine::TypeBuilder<CountScaleController>& t) {
    t.field("scales", &CountScaleController::scales);
}

std::vector<Scale*> CountScaleController::getScales() const {
    std::vector<Scale*> out;
    for (const auto& s : scales)
        if (Scale* scale = s.get()) out.push_back(scale);
    return out;
}

void CountScaleController::handleTouch(engine::Vector2 position) {
    const std::vector<StackedWeight> candidates = getSortedStacksForTouch(position);
    Weight* focused = focusedWeight.get();
    if (!focused) {
        // Without a focus, the first candidate that has a weight wins, so an empty stack ranked
        // ahead of it is skipped.
        for (const StackedWeight& c : candidates)
            if (Weight* w = c.weight.get()) {
                setFocusedWeight(w);
                return;
            }
        return;
    }
    WeightStack* source = focused->stack.get();
    // As a target only the front candidate counts, with or without a weight, which lets an empty
    // stack receive one.
    WeightStack* target = candidates.empty() ? nullptr : candidates.front().stack.get();
    if (target && source && target != source) {
        move(source, target, {focused});
        return;
    }
    // A tap on the weight's own stack or away from all stacks drops the focus.
    setFocusedWeight(nullptr);
}

void CountScaleController::setFocusedWeight(Weight* weight) {
    if (Weight* old = focusedWeight.get()) old->setFocused(false);
    focusedWeight = weight;
    if (weight) {
        VibrationManager::vibrateSelection();
        weight->setFocused(true);
    }
    weightFocusListeners.invoke();
}

void CountScaleController::move(WeightStack* from, WeightStack* to, const std::vector<Weight*>& weights) {
    if (from && to) {
        const float step = moveDelayStep();
        float delay = 0;
        for (Weight* weight : weights) {
            std::string message;
            // Asked again before each weight because every addition changes what the target can
            // take; weights already moved stay there when a later one is refused.
            if (!to->canAddWeight(message)) {
                BalanceScaleLevel* owner = level.get();
                if (BalanceScaleLevelUI* ui = owner ? owner->getUi() : nullptr)
                    ui->showInfoMessage(message, &to->transform());
                VibrationManager::vibrateWarning();
                break;
            }
            from->addLingeringWeight(weight);
            from->removeWeight(weight, false);
            to->addWeight(weight, true, delay);
            // Staggers the arrivals: the first weight gets delay 0, the second one step, the third
            // two.
            delay += step;
        }
    }
    setFocusedWeight(nullptr);
}

void CountScaleController::refreshBoxTextVisibility() {
    int count = 0;
    std::vector<WeightStack*> stacks;
    for (Scale* scale : getScales())
        scale->getWeightStacks(stacks);
    for (WeightStack* stack : stacks)
        count += int(stack->getWeights().size());
    // Six weights leave the labels as they are and seven switch them on; nothing here switches
    // them off again.
    if (count < kBoxTextWeightCount) return;
    for (WeightStack* stack : stacks) {
        ScaleBox* box = stack->box.get();
        if (engine::TextGraphic* label = box ? box->text.get() : nullptr) label->gameObject().setActive(true);
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CountScaleController)
