// Reports its while-enabled activity as a boolean event: true when it starts running, false when it
// pauses (never the same value twice in a row).
#pragma once

#include "engine/content/persistent_event.h"
#include "game/core/DoWhileEnabled.h"

class EventWhileEnabled : public DoWhileEnabled {
    PP_TYPE(EventWhileEnabled, DoWhileEnabled)
  public:
    engine::PersistentEvent<bool> listeners;

    static void describe(engine::TypeBuilder<EventWhileEnabled>& t) {
        t.field("listeners", &EventWhileEnabled::listeners);
    }

  protected:
    void setPaused(bool b) override { listeners.invoke(!b); }
};
