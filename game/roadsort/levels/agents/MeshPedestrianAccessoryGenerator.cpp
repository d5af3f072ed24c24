/*
 * Tells the pressed debug button apart by its address, then either dresses the body below or
 * strips its skinned parts; a button other than load and clear does nothing.
 */
#include "game/roadsort/levels/agents/MeshPedestrianAccessoryGenerator.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"

namespace RoadSort {

void MeshPedestrianAccessoryGenerator::handleDebugButtonPressed(const DebugActionButton& property) {
    // Compares identity, not content, so the caller must pass this object's own member; a copy of
    // the button would match neither branch.
    if (&property == &loadDefinition) {
        MeshPedestrianAccessoryDefinition* definition = savedDefinition.get();
        if (!definition) return;
        if (PedestrianBody* body = getComponentInChildren<PedestrianBody>(true)) definition->equip(*body);
    } else if (&property == &clearMeshes) {
        // Inactive objects are searched too, so a "Body" part switched off earlier comes back on.
        engine::Animator* animator = getComponentInChildren<engine::Animator>(true);
        if (!animator) return;
        // Only the skinned parts: the plain meshes of built-in bodies are their figure, not clothes.
        for (engine::SkinnedMeshRenderer* part :
             animator->getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            part->gameObject().setActive(part->gameObject().name() == "Body");
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::MeshPedestrianAccessoryGenerator)
