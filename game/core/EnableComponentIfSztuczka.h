// When enabled, enables every listed component only while the game manager's sztuczka predicate holds
// (it never does in this build, so the listed components are left alone).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/GameManager.h"

class EnableComponentIfSztuczka : public engine::Behaviour {
    PP_TYPE(EnableComponentIfSztuczka, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Behaviour>> components;

    static void describe(engine::TypeBuilder<EnableComponentIfSztuczka>& t) {
        t.field("components", &EnableComponentIfSztuczka::components);
    }

  protected:
    void onEnable() override {
        if (!GameManager::sztuczka()) return;
        for (auto& component : components)
            if (component) component->setEnabled(true);
    }
};
