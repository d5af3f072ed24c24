// Implemented by components that name their object.
#pragma once

#include <string>

#include "engine/scene/component.h"

class GameObjectNameGenerator {
  public:
    virtual std::string generateGameObjectName() = 0;
    // The component's type name.
    static std::string generateDefaultGameObjectName(const engine::Component& component) {
        return component.type().name();
    }

  protected:
    ~GameObjectNameGenerator() = default;
};
