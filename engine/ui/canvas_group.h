// Alpha, interactability and ray-cast blocking for a whole subtree. Groups multiply (alpha) and combine
// (interactable, blocksRaycasts: all must allow) up the hierarchy; a group with ignoreParentGroups stops
// the walk at itself. Disabled groups count for nothing.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Behaviour {
    PP_TYPE(CanvasGroup, Behaviour)
  public:
    static void describe(TypeBuilder<CanvasGroup>& t);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (1 / true when no group applies).
    static float alphaFor(const GameObject& object);
    static bool interactableFor(const GameObject& object);
    static bool blocksRaycastsFor(const GameObject& object);
};

}  // namespace engine
