// Waits `delay` seconds of game time after each enabling, then enables its component and each of its
// additional components, and optionally disables itself. Every enabling starts a wait of its own;
// disabling it keeps a pending wait, deactivating its object drops it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class DelayedEnable : public engine::Behaviour {
    PP_TYPE(DelayedEnable, engine::Behaviour)
  public:
    float delay = 0.5f;
    engine::Handle<engine::Behaviour> component;
    std::vector<engine::Handle<engine::Behaviour>> additionalComponents;
    bool disableThisWhenFinished = false;

    static void describe(engine::TypeBuilder<DelayedEnable>& t) {
        t.field("delay", &DelayedEnable::delay)
            .field("component", &DelayedEnable::component)
            .field("additionalComponents", &DelayedEnable::additionalComponents)
            .field("disableThisWhenFinished", &DelayedEnable::disableThisWhenFinished);
    }

  protected:
    void onEnable() override { startTask(doDelayedEnable()); }

  private:
    engine::Task doDelayedEnable();
};
