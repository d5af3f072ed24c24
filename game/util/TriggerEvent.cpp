/*
 * Enabling and triggerEvent share one guard, checkListener, so a missing listener is logged again
 * on each attempt.
 */
#include "game/util/TriggerEvent.h"

#include "engine/log/log.h"

bool TriggerEvent::checkListener() const {
    if (listener.hasListeners()) return true;
    engine::Log::error("TriggerEvent on " + name() + " has no listener", this);
    return false;
}

void TriggerEvent::triggerEvent() {
    if (checkListener()) listener.invoke();
}

void TriggerEvent::onEnable() {
    // Returning here also leaves the component enabled, even with disableThisRightAway set.
    if (!checkListener()) return;
    listener.invoke();
    if (disableThisRightAway) setEnabled(false);
}

PP_TYPE_IMPL(TriggerEvent)
