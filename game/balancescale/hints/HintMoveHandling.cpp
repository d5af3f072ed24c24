/*
 * Checks a move against the hint's plan and, on a match, uses the plan up: with to cleared, a
 * second call praises nothing until a new target is set.
 */
#include "game/balancescale/hints/HintMoveHandling.h"

#include <vector>

#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/ScaleHint.h"

namespace BalanceScale {

bool praiseLandedMove(ScaleHint& hint, Weight* expected, WeightStack* target) {
    if (!expected || !target || !hint.to || expected->stack.get() != target) return false;
    hint.from = nullptr;
    hint.to = nullptr;
    const std::vector<Weight*> landed = target->getWeights();
    if (!landed.empty()) landed.front()->showAffirmationText(ScaleHint::kAffirmationDelay);
    return true;
}

}  // namespace BalanceScale
