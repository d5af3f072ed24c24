/*
 * Asking and restarting the wait are one step, so a successful query uses it up.
 */
#include "game/util/Cooldown.h"

#include "engine/time/time.h"

bool Cooldown::canActivate() {
    const float now = engine::Time::unscaledTime();
    if (now - lastActivation_ > duration_) {
        lastActivation_ = now;
        return true;
    }
    return false;
}
