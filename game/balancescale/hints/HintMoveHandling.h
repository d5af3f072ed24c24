// What both scale hints do when a weight moved: when the expected weight landed on the target stack, the
// stack's bottom weight praises the player shortly after; either way the hint hides and plans again.
#pragma once

namespace BalanceScale {

class ScaleHint;
class Weight;
class WeightStack;

// True when `expected` now stands on `target`; then `hint`'s from and to are cleared and the target's
// bottom weight shows its affirmation text after the hint's delay.
bool praiseLandedMove(ScaleHint& hint, Weight* expected, WeightStack* target);

}  // namespace BalanceScale
