/*
 * A coroutine sleeps, then disables the main component, the additional ones in list order, and
 * itself last.
 */
#include "game/util/DelayedDisable.h"

engine::Task DelayedDisable::doDelayedDisable() {
    co_await engine::waitSeconds(delay);
    component->setEnabled(false);
    for (auto& additional : additionalComponents)
        additional->setEnabled(false);
    if (disableThisWhenFinished) setEnabled(false);
}

PP_TYPE_IMPL(DelayedDisable)
