// Draws a delay between minDelay and maxDelay with the engine's random generator at each enabling, waits
// it in game time, then activates its object and each of its additional objects.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class RandomDelayedEnableGameObject : public engine::Behaviour {
    PP_TYPE(RandomDelayedEnableGameObject, engine::Behaviour)
  public:
    float minDelay = 0.5f;
    float maxDelay = 0.5f;
    engine::Handle<engine::GameObject> gameObject;
    std::vector<engine::Handle<engine::GameObject>> additionalObjects;

    static void describe(engine::TypeBuilder<RandomDelayedEnableGameObject>& t) {
        t.field("minDelay", &RandomDelayedEnableGameObject::minDelay)
            .field("maxDelay", &RandomDelayedEnableGameObject::maxDelay)
            .field("gameObject", &RandomDelayedEnableGameObject::gameObject)
            .field("additionalObjects", &RandomDelayedEnableGameObject::additionalObjects);
    }

  protected:
    void onEnable() override;

  private:
    engine::Task doEnableAfter(float seconds);
};
