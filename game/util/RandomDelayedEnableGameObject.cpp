/*
 * Passes a freshly drawn delay to a task on each enabling; the `gameObject` field hides the
 * inherited accessor, so the configured object is activated.
 */
#include "game/util/RandomDelayedEnableGameObject.h"

#include "game/util/RandomUtils.h"

void RandomDelayedEnableGameObject::onEnable() {
    startTask(doEnableAfter(RandomUtils::getRange(minDelay, maxDelay)));
}

engine::Task RandomDelayedEnableGameObject::doEnableAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    gameObject->setActive(true);
    for (auto& additional : additionalObjects)
        additional->setActive(true);
}

PP_TYPE_IMPL(RandomDelayedEnableGameObject)
