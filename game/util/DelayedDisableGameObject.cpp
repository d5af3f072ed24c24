/*
 * Sleeps in a coroutine, then deactivates the target before optionally disabling itself.
 */
#include "game/util/DelayedDisableGameObject.h"

engine::Task DelayedDisableGameObject::doDisable() {
    co_await engine::waitSeconds(delay);
    gameObject->setActive(false);
    if (disableThisWhenFinished) setEnabled(false);
}

PP_TYPE_IMPL(DelayedDisableGameObject)
