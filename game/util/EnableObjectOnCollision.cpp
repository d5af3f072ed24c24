/*
 * Sets up the collision watcher at start; the watcher is configured after it has been added, and
 * its listener calls handleCollision.
 */
#include "game/util/EnableObjectOnCollision.h"

#include "game/util/TriggerEventOnCollision.h"

void EnableObjectOnCollision::start() {
    auto* watcher = gameObject().addComponent<TriggerEventOnCollision>();
    watcher->fireOnlyOnce = true;
    watcher->listeners = {};
    watcher->listeners.addListener([this] { handleCollision(); }, this);
    watcher->optionalTargetParent = optionalTargetParent;
}

PP_TYPE_IMPL(EnableObjectOnCollision)
