/*
 * Translates between the scene's weights and the plain values the count plan works on. The stacks
 * are read into a position, the plan answers with a value and two stack indexes, and these are
 * turned back into a concrete weight and target stack. Both are left in the two handles, from
 * which the autosolve task plays the move.
 */
#include "game/balancescale/solvers/CountScaleAutosolver.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"

namespace BalanceScale {

namespace {

std::vector<int> valuesOf(const WeightStack* stack) {
    std::vector<int> out;
    if (stack)
        for (const Weight* w : stack->getWeights())
            out.push_back(w->weight);
    return out;
}

}  // namespace

CountScaleController* CountScaleAutosolver::findController() const {
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(const_cast<engine::Transform*>(&transform()));
    LevelConfigurator* configurator = level ? level->configurator.get() : nullptr;
    // The cast gives null both for a missing controller and for one of another kind.
    return dynamic_cast<CountScaleController*>(configurator ? configurator->scaleController.get() : nullptr);
}

std::vector<WeightStack*> CountScaleAutosolver::currentStacks() const {
    CountScaleController* controller = findController();
    Scale* scale = controller ? controller->getScale() : nullptr;
    return scale ? scale->getWeightStacks() : std::vector<WeightStack*>{};
}

void CountScaleAutosolver::autosolveNextMove() {
    startTask(doAutosolve());
}

engine::Task CountScaleAutosolver::doAutosolve() {
    CountScaleController* controller = findController();
    if (!controller) co_return;
    co_await doGetBestMove(engine::Handle<Weight>(controller->getFocusedWeight()));
    // The awaited search leaves its answer in the two handles, so they are read only after it; if
    // either is empty, nothing is played.
    Weight* weight = fromWeight.get();
    WeightStack* target = toStack.get();
    if (weight && target) controller->move(weight->stack.get(), target, {weight});
}

engine::Task CountScaleAutosolver::doGetBestMove(engine::Handle<Weight> preferredWeight) {
    findBestMove(preferredWeight.get());
    co_return;
}

void CountScaleAutosolver::findBestMove(Weight* preferredWeight) {
    // Cleared first, so that an early return does not leave the previous answer behind.
    fromWeight = nullptr;
    toStack = nullptr;
    const std::vector<WeightStack*> stacks = currentStacks();
    if (stacks.size() < 2) return;
    // The third stack is optional; without it the side is an empty list.
    WeightStack* side = stacks.size() >= 3 ? stacks[2] : nullptr;
    const CountScaleSolution::State position{valuesOf(stacks[0]), valuesOf(stacks[1]), valuesOf(side)};

    std::optional<CountScalePlan::Preference> preference;
    if (preferredWeight) {
        WeightStack* own = preferredWeight->stack.get();
        // The own check keeps a weight without a stack from matching a missing side. Index -1
        // equals no planned source, so the plan then falls back to its first remaining move.
        const int index = own && own == side        ? 2
                          : own && own == stacks[1] ? 1
                          : own && own == stacks[0] ? 0
                                                    : -1;
        preference = CountScalePlan::Preference{preferredWeight->weight, index};
    }
    const std::optional<CountScaleSolution::Move> move = plan_.nextMove(position, preference);
    if (!move) return;
    if (!moveWeightByValue(move->weight, move->fromStackIndex, move->toStackIndex)) return;
    // The lookup by value takes the first match. With 3, 5, 3 on the stack and the last 3 focused,
    // it finds the first 3, and this swaps in the focused one.
    if (preference && preference->weight == move->weight && preference->stackIndex == move->fromStackIndex)
        fromWeight = preferredWeight;
}

bool CountScaleAutosolver::moveWeightByValue(int weightValue, int fromStackIndex, int toStackIndex) {
    fromWeight = nullptr;
    toStack = nullptr;
    const std::vector<WeightStack*> stacks = currentStacks();
    auto at = [&](int index) {
        return index >= 0 && index < int(stacks.size()) ? stacks[size_t(index)] : nullptr;
    };
    WeightStack* source = at(fromStackIndex);
    WeightStack* target = at(toStackIndex);
    if (!source || !target) return false;
    for (Weight* w : source->getWeights())
        if (w->weight == weightValue) {
            // Both handles are set together, so a failed lookup never leaves a weight without a
            // target.
            fromWeight = w;
            toStack = target;
            return true;
        }
    return false;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CountScaleAutosolver)
