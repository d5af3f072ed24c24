/*
 * Enables a list of colliders, either directly or through a task that waits first.
 */
#include "game/util/EnableCollider.h"

#include "engine/math/mathf.h"

void EnableCollider::enableColliders() {
    for (auto& collider : colliders)
        collider->setEnabled(true);
}

void EnableCollider::onEnable() {
    // A zero delay skips the task, so the colliders are on before onEnable returns.
    if (engine::mathf::approximately(delay, 0))
        enableColliders();
    else
        startTask(doEnableColliders());
}

engine::Task EnableCollider::doEnableColliders() {
    co_await engine::waitSeconds(delay);
    enableColliders();
}

PP_TYPE_IMPL(EnableCollider)
