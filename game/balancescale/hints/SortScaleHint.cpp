/*
 * Turns the autosolver's answer, a pair of stacks, into the transforms and the expected weight
 * that the hint works with. Each planning pass refills that shared state, and the two event
 * handlers compare the focused or landed weight with it. The awaited focus moves the guide on to
 * its second tap; other focus changes and weight movements lead to a fresh plan.
 */
#include "game/balancescale/hints/SortScaleHint.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/HintMoveHandling.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"

namespace BalanceScale {

namespace {

engine::Transform* topOr(const WeightStack* stack, engine::Transform* fallback) {
    Weight* top = stack ? stack->getTopWeight() : nullptr;
    return top ? &top->transform() : fallback;
}

}  // namespace

void SortScaleHint::describe(engine::TypeBuilder<SortScaleHint>& t) {
    t.field("autosolver", &SortScaleHint::autosolver);
}

engine::Transform* SortScaleHint::getTapToSelectTarget() {
    return topOr(fromStack.get(), from.get());
}

engine::Transform* SortScaleHint::getTapToMoveTarget() {
    return topOr(toStack.get(), to.get());
}

void SortScaleHint::handleScaleFocusChanged() {
    hideText();
    const ScaleController* controller = getScaleController();
    const Weight* focused = controller ? controller->getFocusedWeight() : nullptr;
    // The flag is cleared before the test, so one prompt accepts one focus change. Focus on
    // another stack, or on nothing, replans.
    if (isAwaitingFocus) {
        isAwaitingFocus = false;
        const WeightStack* focusedStack = focused ? focused->stack.get() : nullptr;
        if (focusedStack && focusedStack == fromStack.get()) {
            handleExpectedFocusAcquired();
            return;
        }
    }
    activate();
}

void SortScaleHint::handleScaleWeightMoved() {
    // Must run before activate, because the next planning pass clears the expected weight and
    // overwrites toStack.
    praiseLandedMove(*this, expectedWeightToMove.get(), toStack.get());
    hideText();
    isAwaitingFocus = false;
    activate();
}

engine::Task SortScaleHint::doGetFromTo() {
    ScaleController* controller = getScaleController();
    if (!autosolver) {
        autosolver = gameObject().addComponent<SortScaleAutosolver>();
        autosolver->scaleController = controller;
    }
    expectedWeightToMove = nullptr;
    // This local handle is tested again after the wait: if the solver is gone by then, both stacks
    // come out empty and from and to are cleared.
    engine::Handle<SortScaleAutosolver> solver = autosolver;
    const engine::Handle<Weight> focused(controller ? controller->getFocusedWeight() : nullptr);
    co_await solver->doGetBestMove(focused);
    fromStack = solver ? solver->from : engine::Handle<WeightStack>();
    toStack = solver ? solver->to : engine::Handle<WeightStack>();
    if (fromStack && toStack) {
        expectedWeightToMove = fromStack->getTopWeight();
        from = &fromStack->transform();
        to = &toStack->transform();
    } else {
        from = nullptr;
        to = nullptr;
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleHint)
