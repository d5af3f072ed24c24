#include "game/util/DelayedEnableGameObject.h"

engine::Task DelayedEnableGameObject::doEnableAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    gameObject->setActive(true);
    for (auto& additional : additionalObjects)
        additional->setActive(true);
}
