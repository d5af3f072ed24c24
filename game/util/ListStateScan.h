// The state scans of the TriggerEventWhen behaviours: how many listed components have their enabled flag
// set, how many listed objects are active in the hierarchy. Every element is read in every scan (no early
// exit), so an unset or destroyed one is always reported (MissingReferenceError); the references are
// resolved through a ResolvedList, so a steady list costs no lookups.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/ReferenceEpoch.h"

inline int countEnabled(const std::vector<engine::Handle<engine::Behaviour>>& components,
                        ResolvedList<engine::Behaviour>& resolved) {
    return resolved.count(components, [](const engine::Behaviour& component) { return component.enabled(); });
}

// The object's own flag and those of all its ancestors.
inline bool isActiveInHierarchy(const engine::GameObject& object) {
    if (!object.activeSelf()) return false;
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

inline int countActive(const std::vector<engine::Handle<engine::GameObject>>& objects,
                       ResolvedList<engine::GameObject>& resolved) {
    return resolved.count(objects,
                          [](const engine::GameObject& object) { return isActiveInHierarchy(object); });
}
