// Every frame, sets the follower's enabled flag (SyncComponentEnabledState) or own active flag
// (SyncGameObjectEnabledState) to the leader's when the two differ.
#pragma once

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

// Copies one way only: a change made to the follower directly lasts until the next update, when
// the leader's state is put back.
class SyncComponentEnabledState : public engine::Behaviour {
    PP_TYPE(SyncComponentEnabledState, engine::Behaviour)
  public:
    engine::Handle<engine::Behaviour> leader;
    engine::Handle<engine::Behaviour> follower;

    // One frame's copy (the per-frame hook).
    void sync() {
        engine::Behaviour* from = leader.get();
        engine::Behaviour* to = follower.get();
        // Both handles are resolved each frame, so a reference set later is picked up without a
        // restart. Until then the error is logged every frame.
        if (!from || !to) {
            engine::Log::error("leader or follower is not set", this);
            return;
        }
        // The comparison keeps the setter from being called on frames where nothing has changed.
        if (to->enabled() != from->enabled()) to->setEnabled(from->enabled());
    }

    static void describe(engine::TypeBuilder<SyncComponentEnabledState>& t) {
        t.field("leader", &SyncComponentEnabledState::leader)
            .field("follower", &SyncComponentEnabledState::follower);
    }

  protected:
    void update() override { sync(); }
};

// The same one-way copy for whole game objects, with the work done directly in the update hook.
class SyncGameObjectEnabledState : public engine::Behaviour {
    PP_TYPE(SyncGameObjectEnabledState, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> leader;
    engine::Handle<engine::GameObject> follower;

    static void describe(engine::TypeBuilder<SyncGameObjectEnabledState>& t) {
        t.field("leader", &SyncGameObjectEnabledState::leader)
            .field("follower", &SyncGameObjectEnabledState::follower);
    }

  protected:
    void update() override {
        engine::GameObject* from = leader.get();
        engine::GameObject* to = follower.get();
        if (!from || !to) {
            engine::Log::error("leader or follower is not set", this);
            return;
        }
        // Both sides use the object's own flag, not its state in the hierarchy, so a leader that
        // is off only because of a parent does not switch the follower off.
        if (to->activeSelf() != from->activeSelf()) to->setActive(from->activeSelf());
    }
};
