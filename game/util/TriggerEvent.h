// Invokes its listener when it is enabled (then optionally disables itself) or when triggerEvent is
// called. A listener without any call is a configuration error: logged, and that act is skipped.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"

class TriggerEvent : public engine::Behaviour {
    PP_TYPE(TriggerEvent, engine::Behaviour)
  public:
    engine::PersistentEvent<> listener;
    bool disableThisRightAway = false;

    void triggerEvent();

    static void describe(engine::TypeBuilder<TriggerEvent>& t) {
        t.field("listener", &TriggerEvent::listener)
            .field("disableThisRightAway", &TriggerEvent::disableThisRightAway)
            .operation("triggerEvent", &TriggerEvent::triggerEvent);
    }

  protected:
    void onEnable() override;

  private:
    // Logs the missing listener; false then.
    bool checkListener() const;
};
