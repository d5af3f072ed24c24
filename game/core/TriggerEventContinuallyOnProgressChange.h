// Every frame in which the progress is not about equal to the last one seen (1 at first), remembers it
// and reports the size of the change times `scale`.
#pragma once

#include <cmath>

#include "engine/content/persistent_event.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class TriggerEventContinuallyOnProgressChange : public engine::Behaviour {
    PP_TYPE(TriggerEventContinuallyOnProgressChange, engine::Behaviour)
  public:
    // The progress system's event: the change times `scale`.
    engine::PersistentEvent<float> listeners;
    engine::Handle<ProgressProvider> progressProvider;
    float scale = 1;
    float lastProgress = 1;

    // One frame's check (the per-frame hook).
    void check() {
        ProgressProvider* provider = progressProvider.get();
        if (!provider) {
            engine::Log::error("progressProvider is not set", this);
            return;
        }
        const float p = provider->getProgress();
        if (engine::mathf::approximately(p, lastProgress)) return;
        const float change = std::abs(p - lastProgress);
        lastProgress = p;
        listeners.invoke(change * scale);
    }

    static void describe(engine::TypeBuilder<TriggerEventContinuallyOnProgressChange>& t) {
        t.field("listeners", &TriggerEventContinuallyOnProgressChange::listeners)
            .field("progressProvider", &TriggerEventContinuallyOnProgressChange::progressProvider)
            .field("scale", &TriggerEventContinuallyOnProgressChange::scale)
            .field("lastProgress", &TriggerEventContinuallyOnProgressChange::lastProgress);
    }

  protected:
    void update() override { check(); }
};
