// Waits `delay` seconds of game time after each enabling, then disables its component and each of its
// additional components, and optionally disables itself. Every enabling starts a wait of its own;
// disabling it keeps a pending wait, deactivating its object drops it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class DelayedDisable : public engine::Behaviour {
    PP_TYPE(DelayedDisable, engine::Behaviour)
  public:
    float delay = 0.5f;
    engine::Handle<engine::Behaviour> component;
    std::vector<engine::Handle<engine::Behaviour>> additionalComponents;
    bool disableThisWhenFinished = false;

    static void describe(engine::TypeBuilder<DelayedDisable>& t) {
        t.field("delay", &DelayedDisable::delay)
            .field("component", &DelayedDisable::component)
            .field("additionalComponents", &DelayedDisable::additionalComponents)
            .field("disableThisWhenFinished", &DelayedDisable::disableThisWhenFinished);
    }

  protected:
    void onEnable() override { startTask(doDelayedDisable()); }

  private:
    engine::Task doDelayedDisable();
};
