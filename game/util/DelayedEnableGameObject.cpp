/*
 * After its sleep a coroutine activates the main object, then the additional ones in order.
 */
#include "game/util/DelayedEnableGameObject.h"

engine::Task DelayedEnableGameObject::doEnable() {
    co_await engine::waitSeconds(delay);
    gameObject->setActive(true);
    for (auto& additional : additionalObjects)
        additional->setActive(true);
}

PP_TYPE_IMPL(DelayedEnableGameObject)
