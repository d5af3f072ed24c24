// setProgress(p) deactivates the first floor(count * p) objects and activates the rest, doing nothing
// while that number is the one applied last (0 at first). Progress outside 0..1 gives every object
// active (below 0) or inactive (above 1).
#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class DisableObjectsByProgress : public engine::Behaviour {
    PP_TYPE(DisableObjectsByProgress, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    int currentDisabledObjectCount = 0;

    void setProgress(float progress) {
        const double scaled = std::floor(double(objects.size()) * double(progress));
        if (!std::isfinite(scaled)) return;
        // Bounded to one past either end: beyond that every object already has its state.
        const double bound = double(objects.size()) + 1;
        const int n = int(scaled < -1 ? -1 : (scaled > bound ? bound : scaled));
        if (n == currentDisabledObjectCount) return;
        currentDisabledObjectCount = n;
        for (size_t i = 0; i < objects.size(); ++i)
            if (engine::GameObject* object = objects[i].get()) object->setActive(!(int(i) < n));
    }

    static void describe(engine::TypeBuilder<DisableObjectsByProgress>& t) {
        t.field("objects", &DisableObjectsByProgress::objects)
            .field("currentDisabledObjectCount", &DisableObjectsByProgress::currentDisabledObjectCount)
            .operation("setProgress", &DisableObjectsByProgress::setProgress);
    }
};
