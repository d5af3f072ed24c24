/*
 * Exposes the follower's settings and state as named fields, and records the target's position
 * once at start.
 */
#include "game/grid/paths/MomentumMotionFollower.h"

namespace RoadSort::Utils {

void MomentumMotionFollower::describe(engine::TypeBuilder<MomentumMotionFollower>& t) {
    t.field("followed", &MomentumMotionFollower::followed)
        .field("lastFollowedPosition", &MomentumMotionFollower::lastFollowedPosition)
        .field("currentVelocity", &MomentumMotionFollower::currentVelocity)
        .field("maxVelocity", &MomentumMotionFollower::maxVelocity);
}

void MomentumMotionFollower::start() {
    // Without a target lastFollowedPosition keeps the value it had.
    if (engine::Transform* target = followed.get()) lastFollowedPosition = target->position();
}

}  // namespace RoadSort::Utils

PP_TYPE_IMPL(RoadSort::Utils::MomentumMotionFollower)
