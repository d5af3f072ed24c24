/*
 * Registers the broadcaster's puppet and muscleIndex as described fields; the break itself is
 * passed on in the class.
 */
#include "engine/ragdoll/joint_break_broadcaster.h"

namespace engine {

void JointBreakBroadcaster::describe(TypeBuilder<JointBreakBroadcaster>& t) {
    t.field("puppet", &JointBreakBroadcaster::puppet)
        .field("muscleIndex", &JointBreakBroadcaster::muscleIndex);
}

}  // namespace engine

PP_TYPE_IMPL(engine::JointBreakBroadcaster)
