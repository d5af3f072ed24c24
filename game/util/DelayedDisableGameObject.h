// Waits `delay` seconds of game time after each enabling, then deactivates its object and optionally
// disables itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class DelayedDisableGameObject : public engine::Behaviour {
    PP_TYPE(DelayedDisableGameObject, engine::Behaviour)
  public:
    float delay = 0.5f;
    engine::Handle<engine::GameObject> gameObject;
    bool disableThisWhenFinished = false;

    static void describe(engine::TypeBuilder<DelayedDisableGameObject>& t) {
        t.field("delay", &DelayedDisableGameObject::delay)
            .field("gameObject", &DelayedDisableGameObject::gameObject)
            .field("disableThisWhenFinished", &DelayedDisableGameObject::disableThisWhenFinished);
    }

  protected:
    void onEnable() override { startTask(doDisable()); }

  private:
    engine::Task doDisable();
};
