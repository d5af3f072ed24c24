// The rule keeper of one balance level: it owns the level's scales and turns touches into weight moves.
// This much is what the level reaches: saving the level being played.
#pragma once

#include "game/core/LevelStartAwareBehavior.h"

namespace BalanceScale {

class ScaleController : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(ScaleController, LevelStartAwareBehavior, "BalanceScale.ScaleController")
  public:
    static void describe(engine::TypeBuilder<ScaleController>&) {}

    // Writes the level as it stands now back into its content (developer tool).
    virtual void saveLevel() {}
};

}  // namespace BalanceScale
