// A DelayedEnableGameObject whose delay is drawn, at each enabling, uniformly between minDelay and
// maxDelay with the engine's random generator.
#pragma once

#include "game/util/DelayedEnableGameObject.h"
#include "game/util/RandomUtils.h"

class RandomDelayedEnableGameObject : public DelayedEnableGameObject {
    PP_TYPE(RandomDelayedEnableGameObject, DelayedEnableGameObject)
  public:
    float minDelay = 0.5f;
    float maxDelay = 0.5f;

    static void describe(engine::TypeBuilder<RandomDelayedEnableGameObject>& t) {
        t.field("minDelay", &RandomDelayedEnableGameObject::minDelay)
            .field("maxDelay", &RandomDelayedEnableGameObject::maxDelay);
    }

  protected:
    void onEnable() override { startTask(doEnableAfter(RandomUtils::getRange(minDelay, maxDelay))); }
};
