// When enabled, enables every component of componentsToEnable if conditionComponent is enabled and its
// object active in the hierarchy (EnableIfAnotherEnabled), or if it is not (EnableIfAnotherDisabled).
#pragma once

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

// The shared logic of both variants; the template argument is the condition state that lets the
// enabling go ahead. The condition is read once per enabling, so a later change of
// conditionComponent has no effect until this behaviour is enabled again.
template <bool kWhenEnabled>
class EnableIfAnotherState : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::Behaviour>> componentsToEnable;
    engine::Handle<engine::Behaviour> conditionComponent;

  protected:
    void onEnable() override {
        engine::Behaviour* condition = conditionComponent.get();
        // A missing condition does not count as disabled: the false variant stops here too.
        if (!condition) {
            engine::Log::error("conditionComponent is not set", this);
            return;
        }
        // With a disabled condition the left side is false: the true variant returns, while the
        // false variant goes on to the list.
        if (condition->isActiveAndEnabled() != kWhenEnabled) return;
        // Empty entries are skipped, so one missing component does not hold back the rest.
        for (auto& component : componentsToEnable)
            if (component) component->setEnabled(true);
    }
};

class EnableIfAnotherEnabled : public EnableIfAnotherState<true> {
    PP_TYPE(EnableIfAnotherEnabled, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EnableIfAnotherEnabled>& t) {
        t.field("componentsToEnable", &EnableIfAnotherEnabled::componentsToEnable)
            .field("conditionComponent", &EnableIfAnotherEnabled::conditionComponent);
    }
};

class EnableIfAnotherDisabled : public EnableIfAnotherState<false> {
    PP_TYPE(EnableIfAnotherDisabled, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EnableIfAnotherDisabled>& t) {
        t.field("componentsToEnable", &EnableIfAnotherDisabled::componentsToEnable)
            .field("conditionComponent", &EnableIfAnotherDisabled::conditionComponent);
    }
};
