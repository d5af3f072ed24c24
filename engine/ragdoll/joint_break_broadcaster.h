// Put on a muscle's object, it tells of the break of a joint on that object: onMuscleJointBreak is raised
// with the muscle's index in its ragdoll and the break force, so that the character's code can react to a
// limb coming loose. Code that makes a joint breakable on purpose may remove the broadcaster first.
#pragma once

#include "engine/physics/collision.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"

namespace engine {

class JointBreakBroadcaster : public Behaviour, public JointBreakListener {
    PP_TYPE(JointBreakBroadcaster, Behaviour)
  public:
    Handle<Ragdoll> puppet;
    int muscleIndex = -1;
    Event<int, float> onMuscleJointBreak;

    static void describe(TypeBuilder<JointBreakBroadcaster>& t);
    void onJointBreak(float breakForce) override { onMuscleJointBreak.invoke(muscleIndex, breakForce); }
};

}  // namespace engine
