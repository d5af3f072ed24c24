/*
 * Guides the player through a count level by asking the autosolver for a move and watching whether
 * it is followed. doGetFromTo stores the planned weight and stack; the focus handler compares the
 * picked weight with that plan, and the move handler checks where the expected weight landed.
 * After a move or an unexpected focus the hint is planned again.
 */
#include "game/balancescale/hints/CountScaleHint.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/HintMoveHandling.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"

namespace BalanceScale {

void CountScaleHint::describe(engine::TypeBuilder<CountScaleHint>& t) {
    t.field("autosolver", &CountScaleHint::autosolver);
}

void CountScaleHint::handleScaleFocusChanged() {
    hideText();
    const ScaleController* controller = getScaleController();
    const Weight* focused = controller ? controller->getFocusedWeight() : nullptr;
    if (isAwaitingFocus) {
        // Cleared before the comparison, so one request to select a weight is answered by one
        // focus change.
        isAwaitingFocus = false;
        if (focused && focused == fromWeight.get()) {
            handleExpectedFocusAcquired();
            return;
        }
    }
    activate();
}

void CountScaleHint::handleScaleWeightMoved() {
    // Reads the old plan, so it belongs before activate sets off a new one.
    praiseLandedMove(*this, expectedWeightToMove.get(), toStack.get());
    hideText();
    isAwaitingFocus = false;
    activate();
}

engine::Task CountScaleHint::doGetFromTo() {
    ScaleController* controller = getScaleController();
    if (!autosolver) autosolver = gameObject().addComponent<CountScaleAutosolver>();
    // Forgotten while the solver searches, so a move made meanwhile is not praised against the old
    // plan.
    expectedWeightToMove = nullptr;
    engine::Handle<CountScaleAutosolver> solver = autosolver;
    const engine::Handle<Weight> focused(controller ? controller->getFocusedWeight() : nullptr);
    co_await solver->doGetBestMove(focused);
    // The solver may be destroyed during the wait; its handle is then empty and the result is no
    // move.
    fromWeight = solver ? solver->fromWeight : engine::Handle<Weight>();
    toStack = solver ? solver->toStack : engine::Handle<WeightStack>();
    expectedWeightToMove = fromWeight;
    if (fromWeight && toStack) {
        from = &fromWeight->transform();
        to = &toStack->transform();
    } else {
        from = nullptr;
        to = nullptr;
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CountScaleHint)
