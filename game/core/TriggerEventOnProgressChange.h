// Every frame, while the progress is strictly between minProgressRequiredToTrigger and
// maxProgressRequiredToTrigger and differs from the mark by more than progressChangeToTrigger, lowers the
// mark by one step and fires (at most one step a frame). The mark starts at 1 and only ever goes down,
// whichever way the progress moves.
#pragma once

#include <cmath>

#include "engine/content/persistent_event.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class TriggerEventOnProgressChange : public engine::Behaviour {
    PP_TYPE(TriggerEventOnProgressChange, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    engine::Handle<ProgressProvider> progressProvider;
    float progressChangeToTrigger = 0;
    float lastReportedProgress = 1;
    float minProgressRequiredToTrigger = 0;
    float maxProgressRequiredToTrigger = 1;

    // One frame's check (the per-frame hook).
    void check() {
        ProgressProvider* provider = progressProvider.get();
        if (!provider) {
            engine::Log::error("progressProvider is not set", this);
            return;
        }
        const float p = provider->getProgress();
        if (!(p > minProgressRequiredToTrigger && p < maxProgressRequiredToTrigger)) return;
        if (std::abs(lastReportedProgress - p) > progressChangeToTrigger) {
            lastReportedProgress -= progressChangeToTrigger;
            listeners.invoke();
        }
    }

    static void describe(engine::TypeBuilder<TriggerEventOnProgressChange>& t) {
        t.field("listeners", &TriggerEventOnProgressChange::listeners)
            .field("progressProvider", &TriggerEventOnProgressChange::progressProvider)
            .field("progressChangeToTrigger", &TriggerEventOnProgressChange::progressChangeToTrigger)
            .field("lastReportedProgress", &TriggerEventOnProgressChange::lastReportedProgress)
            .field("minProgressRequiredToTrigger",
                   &TriggerEventOnProgressChange::minProgressRequiredToTrigger)
            .field("maxProgressRequiredToTrigger",
                   &TriggerEventOnProgressChange::maxProgressRequiredToTrigger);
    }

  protected:
    void update() override { check(); }
};
