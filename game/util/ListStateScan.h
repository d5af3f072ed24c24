// The state scans of the TriggerEventWhen behaviours: how many listed components have their enabled flag
// set, how many listed objects are active in the hierarchy. Every element is read (no early exit), so an
// unset or destroyed one is always reported (MissingReferenceError).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

inline int countEnabled(const std::vector<engine::Handle<engine::Behaviour>>& components) {
    int count = 0;
    for (const auto& component : components)
        count += component->enabled() ? 1 : 0;
    return count;
}

inline int countActive(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    int count = 0;
    for (const auto& object : objects)
        count += object->activeInHierarchy() ? 1 : 0;
    return count;
}
