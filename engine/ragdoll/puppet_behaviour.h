// The puppet's balance behaviour: lives under the character's "Behaviours" object (beside the ragdoll) and
// scales the puppet's pin and muscle shares by its state.
//  - Puppet: full shares. When the hips body is more than knockOutDistance from its target, the
//    character loses balance: state Unpinned, onLoseBalance.
//  - Unpinned: pin share 0; with unpinnedMuscleKnockout the muscle share is unpinnedMuscleWeightMlp. With
//    canGetUp, once unpinned for getUpDelay seconds and the hips body slower than maxGetUpVelocity, it
//    gets up.
//  - GetUp: the target root moves (horizontally) so the animated hips stand over the ragdoll's, then the
//    shares regain at regainPinSpeed per second; at full strength the state is Puppet again and
//    onRegainBalance is raised.
// A deactivated behaviour does nothing and scales nothing. The puppet is `ragdoll`, or when unset the
// Ragdoll below the parent of the "Behaviours" object the behaviour sits under.
#pragma once

#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/event.h"

namespace engine {

class PuppetBehaviour : public Behaviour {
    PP_TYPE(PuppetBehaviour, Behaviour)
  public:
    enum class State { Puppet, Unpinned, GetUp };

    static void describe(TypeBuilder<PuppetBehaviour>& t);
    PuppetBehaviour() = default;

    Handle<Ragdoll> ragdoll;
    bool deactivated = false;
    bool canGetUp = true;
    bool unpinnedMuscleKnockout = true;
    float knockOutDistance = 1;
    float unpinnedMuscleWeightMlp = 0.3f;
    float getUpDelay = 1;
    float maxGetUpVelocity = 0.4f;
    float regainPinSpeed = 1;

    State state() const { return state_; }
    // Switches at once (entering GetUp moves the target root, see above).
    void setState(State state);

    Event<> onLoseBalance;
    Event<> onRegainBalance;

    // The shares this behaviour allows now (1 when deactivated or disabled).
    float pinShare() const;
    float muscleShare() const;

    Ragdoll* puppet() const;

  protected:
    void update() override;

  private:
    void step(float dt);
    State state_ = State::Puppet;
    float unpinnedTime_ = 0;
    float regain_ = 1;
};

}  // namespace engine

PP_ENUM(engine::PuppetBehaviour::State, {engine::PuppetBehaviour::State::Puppet, "Puppet"},
        {engine::PuppetBehaviour::State::Unpinned, "Unpinned"},
        {engine::PuppetBehaviour::State::GetUp, "GetUp"})
