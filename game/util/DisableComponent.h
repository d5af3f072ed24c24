// Disables a component and each of its additional components when it is enabled; optionally enables them
// again when it is disabled, and optionally disables itself once done (with both set, disabling itself
// re-enables the targets at once).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class DisableComponent : public engine::Behaviour {
    PP_TYPE(DisableComponent, engine::Behaviour)
  public:
    engine::Handle<engine::Behaviour> component;
    std::vector<engine::Handle<engine::Behaviour>> additionalComponents;
    bool reenableComponentsWhenDisabled = false;
    bool disableThisWhenFinished = false;

    void disableComponent() {
        setTargetsEnabled(false);
        if (disableThisWhenFinished) setEnabled(false);
    }

    static void describe(engine::TypeBuilder<DisableComponent>& t) {
        t.field("component", &DisableComponent::component)
            .field("additionalComponents", &DisableComponent::additionalComponents)
            .field("reenableComponentsWhenDisabled", &DisableComponent::reenableComponentsWhenDisabled)
            .field("disableThisWhenFinished", &DisableComponent::disableThisWhenFinished)
            .operation("disableComponent", &DisableComponent::disableComponent);
    }

  protected:
    void onEnable() override { disableComponent(); }
    void onDisable() override {
        if (reenableComponentsWhenDisabled) setTargetsEnabled(true);
    }

  private:
    void setTargetsEnabled(bool on) {
        component->setEnabled(on);
        for (auto& additional : additionalComponents)
            additional->setEnabled(on);
    }
};
