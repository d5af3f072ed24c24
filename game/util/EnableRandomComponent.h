// Enables one of its components, drawn uniformly on the collection helpers' shared generator, when it
// starts. An empty list is a configuration error (logged by the hook guard).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/CollectionUtils.h"

class EnableRandomComponent : public engine::Behaviour {
    PP_TYPE(EnableRandomComponent, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Behaviour>> components;

    static void describe(engine::TypeBuilder<EnableRandomComponent>& t) {
        t.field("components", &EnableRandomComponent::components);
    }

  protected:
    void start() override { CollectionUtils::random(components)->setEnabled(true); }
};
