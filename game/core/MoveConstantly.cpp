/*
 * Applies the per-frame movement, idle until initialize has set the flag. A missing target is
 * logged once, and again only after a target has been present in between.
 */
#include "game/core/MoveConstantly.h"

#include "engine/log/log.h"
#include "engine/time/time.h"

void MoveConstantly::update() {
    if (!initialized) return;
    if (!target) {
        if (!reportedMissing_) engine::Log::error(name() + ": target is not set", this);
        reportedMissing_ = true;
        return;
    }
    reportedMissing_ = false;
    const engine::Vector3 step = localSpace ? target->transformVector(moveDelta) : moveDelta;
    // With moveDelta (0, 0, 2), multiplier 3 and a 0.02 s frame, the step is 0.12 along z.
    target->setPosition(target->position() + step * (multiplier * engine::Time::deltaTime()));
}

PP_TYPE_IMPL(MoveConstantly)
