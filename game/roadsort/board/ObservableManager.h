// The level's visibility grid: coarse cells over the level grid in which observed objects are listed.
#pragma once

#include "engine/scene/component.h"

namespace RoadSort {

class ObservableManager : public engine::Behaviour {
    PP_TYPE_NAMED(ObservableManager, engine::Behaviour, "RoadSort.ObservableManager")
  public:
    static void describe(engine::TypeBuilder<ObservableManager>& t) {
        t.field("cellSize", &ObservableManager::cellSize)
            .field("width", &ObservableManager::width)
            .field("height", &ObservableManager::height);
    }

    float cellSize = 2.0f;
    // In visibility cells.
    int width = 0;
    int height = 0;
};

}  // namespace RoadSort
