// Enables a component, then each of its additional components, when it is enabled. A subclass may gate
// that by overriding onEnable.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class EnableComponent : public engine::Behaviour {
    PP_TYPE(EnableComponent, engine::Behaviour)
  public:
    engine::Handle<engine::Behaviour> component;
    std::vector<engine::Handle<engine::Behaviour>> additionalComponents;

    void enableComponent();

    static void describe(engine::TypeBuilder<EnableComponent>& t) {
        t.field("component", &EnableComponent::component)
            .field("additionalComponents", &EnableComponent::additionalComponents)
            .operation("enableComponent", &EnableComponent::enableComponent);
    }

  protected:
    void onEnable() override { enableComponent(); }
};
