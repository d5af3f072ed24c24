// Fires once, in the first frame in which none of its components has its enabled flag set (an empty list
// passes). Every element is read in every frame, also once it has fired.
#pragma once

#include <vector>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/ListStateScan.h"

class TriggerEventWhenAllComponentsDisabled : public engine::Behaviour {
    PP_TYPE(TriggerEventWhenAllComponentsDisabled, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Behaviour>> components;
    engine::PersistentEvent<> listeners;
    bool triggered = false;

    static void describe(engine::TypeBuilder<TriggerEventWhenAllComponentsDisabled>& t) {
        t.field("components", &TriggerEventWhenAllComponentsDisabled::components)
            .field("listeners", &TriggerEventWhenAllComponentsDisabled::listeners)
            .field("triggered", &TriggerEventWhenAllComponentsDisabled::triggered);
    }

  protected:
    void update() override {
        const bool holds = countEnabled(components, resolved_) == 0;
        if (triggered || !holds) return;
        triggered = true;
        listeners.invoke();
    }

  private:
    ResolvedList<engine::Behaviour> resolved_;
};
