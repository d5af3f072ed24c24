// A condition a composite progress provider requires before it reports progress.
#pragma once

#include "engine/scene/component.h"

// Two pure checks plus a stored switch-off request. forceDeactivate latches the flag and nothing
// in this class clears it; a subclass may override how the request is made or answered.
class ProgressCondition : public engine::Behaviour {
    PP_TYPE(ProgressCondition, engine::Behaviour)
  public:
    bool shouldDeactivate = false;

    static void describe(engine::TypeBuilder<ProgressCondition>& t) {
        t.field("shouldDeactivate", &ProgressCondition::shouldDeactivate);
    }

    virtual bool checkProgressCondition() = 0;
    virtual bool autocompleteAll() = 0;
    virtual void forceDeactivate() { shouldDeactivate = true; }
    virtual bool checkForcedDeactivation() { return shouldDeactivate; }
};
