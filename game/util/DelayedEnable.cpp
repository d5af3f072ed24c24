/*
 * After its sleep a coroutine enables the main component first, then the additional ones in list
 * order.
 */
#include "game/util/DelayedEnable.h"

engine::Task DelayedEnable::doDelayedEnable() {
    co_await engine::waitSeconds(delay);
    component->setEnabled(true);
    for (auto& additional : additionalComponents)
        additional->setEnabled(true);
    if (disableThisWhenFinished) setEnabled(false);
}

PP_TYPE_IMPL(DelayedEnable)
