/*
 * Observes the engine's lifecycle from construction until destruction, when it unregisters itself.
 */
#include "game/util/ReferenceEpoch.h"

ReferenceEpoch::ReferenceEpoch(engine::Engine& engine) : engine_(engine) {
    engine_.addLifecycleObserver(this);
}

ReferenceEpoch::~ReferenceEpoch() {
    engine_.removeLifecycleObserver(this);
}
