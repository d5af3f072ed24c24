// Waits `delay` seconds of game time after each enabling, then activates its object and each of its
// additional objects.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class DelayedEnableGameObject : public engine::Behaviour {
    PP_TYPE(DelayedEnableGameObject, engine::Behaviour)
  public:
    float delay = 0.5f;
    engine::Handle<engine::GameObject> gameObject;
    std::vector<engine::Handle<engine::GameObject>> additionalObjects;

    static void describe(engine::TypeBuilder<DelayedEnableGameObject>& t) {
        t.field("delay", &DelayedEnableGameObject::delay)
            .field("gameObject", &DelayedEnableGameObject::gameObject)
            .field("additionalObjects", &DelayedEnableGameObject::additionalObjects);
    }

  protected:
    void onEnable() override { startTask(doEnable()); }

  private:
    engine::Task doEnable();
};
