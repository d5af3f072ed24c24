// Fires once, in the first frame in which every one of its components has its enabled flag set (an empty list
// passes). Every element is read in every frame, also once it has fired.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/ListStateScan.h"

class TriggerEventWhenComponentsEnabled : public engine::Behaviour {
    PP_TYPE(TriggerEventWhenComponentsEnabled, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Behaviour>> components;
    engine::PersistentEvent<> listeners;
    bool triggered = false;

    static void describe(engine::TypeBuilder<TriggerEventWhenComponentsEnabled>& t) {
        t.field("components", &TriggerEventWhenComponentsEnabled::components)
            .field("listeners", &TriggerEventWhenComponentsEnabled::listeners)
            .field("triggered", &TriggerEventWhenComponentsEnabled::triggered);
    }

  protected:
    void update() override {
        const bool holds = countEnabled(components, resolved_) == int(components.size());
        if (triggered || !holds) return;
        triggered = true;
        listeners.invoke();
    }

  private:
    ResolvedList<engine::Behaviour> resolved_;
};
