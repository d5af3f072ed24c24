// From its start, cycles the listed objects: all active for enabledDuration seconds, then all inactive for
// disabledDuration seconds, while its own object stays active (deactivating it ends the cycle for good).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class ToggleGameObjectsAtRate : public engine::Behaviour {
    PP_TYPE(ToggleGameObjectsAtRate, engine::Behaviour)
  public:
    float enabledDuration = 0;
    float disabledDuration = 0;
    std::vector<engine::Handle<engine::GameObject>> objects;

    static void describe(engine::TypeBuilder<ToggleGameObjectsAtRate>& t) {
        t.field("enabledDuration", &ToggleGameObjectsAtRate::enabledDuration)
            .field("disabledDuration", &ToggleGameObjectsAtRate::disabledDuration)
            .field("objects", &ToggleGameObjectsAtRate::objects);
    }

  protected:
    void start() override { startTask(cycle()); }

  private:
    void setAll(bool active) {
        for (auto& object : objects)
            if (object) object->setActive(active);
    }
    engine::Task cycle() {
        while (gameObject().activeInHierarchy()) {
            setAll(true);
            co_await engine::waitSeconds(enabledDuration);
            setAll(false);
            co_await engine::waitSeconds(disabledDuration);
        }
    }
};
