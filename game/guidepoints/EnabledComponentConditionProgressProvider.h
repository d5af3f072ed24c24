// Holds while the watched behaviour is present and enabled, or whenever forceEnable is set.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/ConditionProgressProvider.h"

class EnabledComponentConditionProgressProvider : public ConditionProgressProvider {
    PP_TYPE(EnabledComponentConditionProgressProvider, ConditionProgressProvider)
  public:
    engine::Handle<engine::Behaviour> component;
    // Can only make the condition hold: clearing it does not make the condition fail while the
    // watched behaviour is enabled.
    bool forceEnable = false;

    static void describe(engine::TypeBuilder<EnabledComponentConditionProgressProvider>& t) {
        t.field("component", &EnabledComponentConditionProgressProvider::component)
            .field("forceEnable", &EnabledComponentConditionProgressProvider::forceEnable)
            .operation("setForceEnabled", &EnabledComponentConditionProgressProvider::setForceEnabled);
    }

    // Stays in force until called again with false; evaluating does not reset it.
    void setForceEnabled(bool b) { forceEnable = b; }
    bool evaluateProgressCondition() override {
        const engine::Behaviour* watched = component.get();
        // The null test comes first, so with no behaviour to watch forceEnable alone decides.
        return (watched && watched->enabled()) || forceEnable;
    }
};
