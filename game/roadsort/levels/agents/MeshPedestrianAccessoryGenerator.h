// A developer's bench for mesh accessories, put on a pedestrian body being dressed: "load" equips the
// saved definition on the first body below, "clear" strips the body back to its plain "Body" part.
// Saving writes nothing: definitions are data files authored by hand.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/levels/agents/PedestrianAccessoryDefinition.h"
#include "game/util/DebugActionButtonHolder.h"

namespace RoadSort {

class MeshPedestrianAccessoryGenerator : public engine::Behaviour, public DebugActionButtonHolder {
    PP_TYPE_NAMED(MeshPedestrianAccessoryGenerator, engine::Behaviour,
                  "RoadSort.MeshPedestrianAccessoryGenerator")
  public:
    static void describe(engine::TypeBuilder<MeshPedestrianAccessoryGenerator>& t) {
        t.field("savedDefinition", &MeshPedestrianAccessoryGenerator::savedDefinition);
    }

    DebugActionButton saveDefinition;
    DebugActionButton loadDefinition;
    DebugActionButton clearMeshes;
    engine::Handle<MeshPedestrianAccessoryDefinition> savedDefinition;

    void handleDebugButtonPressed(const DebugActionButton& property) override;
};

}  // namespace RoadSort
