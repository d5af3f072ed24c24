// What a pedestrian may wear, as data assets its body equips at start in list order: an item attached to
// one of the body's bones (a hat, a bag), parts of the body given other meshes (a coat for the shirt),
// renderers of the body switched on, or the body's animation trigger names replaced (a runner plays "Run"
// where others walk).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/agents/PedestrianMovement.h"

namespace RoadSort {

class PedestrianBody;

class PedestrianAccessoryDefinition : public engine::DataAsset {
    PP_TYPE_NAMED(PedestrianAccessoryDefinition, engine::DataAsset, "RoadSort.PedestrianAccessoryDefinition")
  public:
    static void describe(engine::TypeBuilder<PedestrianAccessoryDefinition>& t) {
        t.field("accessoryName", &PedestrianAccessoryDefinition::accessoryName);
    }
    std::string accessoryName;

    // Puts the accessory on the body when the body starts; nothing in the base.
    virtual void equip(PedestrianBody& body) { (void)body; }
    // When the camera focuses on the pedestrian; nothing in the base.
    virtual void focus(PedestrianBody& body) { (void)body; }
};

// An item made from its template under the body, where it moves onto its bone; either at start or only
// once the camera focuses on the pedestrian.
class BodyItemPedestrianAccessoryDefinition : public PedestrianAccessoryDefinition {
    PP_TYPE_NAMED(BodyItemPedestrianAccessoryDefinition, PedestrianAccessoryDefinition,
                  "RoadSort.BodyItemPedestrianAccessoryDefinition")
  public:
    static void describe(engine::TypeBuilder<BodyItemPedestrianAccessoryDefinition>& t) {
        t.field("accessoryPrefab", &BodyItemPedestrianAccessoryDefinition::accessoryPrefab)
            .field("equipOnFocus", &BodyItemPedestrianAccessoryDefinition::equipOnFocus);
    }
    engine::AssetRef<engine::GameObject> accessoryPrefab;
    bool equipOnFocus = false;

    void equip(PedestrianBody& body) override;
    void focus(PedestrianBody& body) override;

  private:
    void attach(PedestrianBody& body) const;
};

// Gives parts of the body other meshes: each named part below the body's animator (five levels deep)
// takes its config's mesh, on its skinned mesh renderer or, for a part drawn by a plain mesh renderer,
// its mesh filter, and is made active. A name not found, or a config without a mesh, changes nothing.
class MeshPedestrianAccessoryDefinition : public PedestrianAccessoryDefinition {
    PP_TYPE_NAMED(MeshPedestrianAccessoryDefinition, PedestrianAccessoryDefinition,
                  "RoadSort.MeshPedestrianAccessoryDefinition")
  public:
    struct MeshConfig {
        std::string name;
        std::shared_ptr<engine::Mesh> mesh;
        static void describe(engine::StructBuilder<MeshConfig>& b) {
            b.field("name", &MeshConfig::name).field("mesh", &MeshConfig::mesh);
        }
    };
    static void describe(engine::TypeBuilder<MeshPedestrianAccessoryDefinition>& t) {
        t.field("meshes", &MeshPedestrianAccessoryDefinition::meshes);
    }
    std::vector<MeshConfig> meshes;

    void equip(PedestrianBody& body) override;
};

// Replaces the body's movement triggers by its own list, then plays the body's idle.
class MovementPedestrianAccessoryDefinition : public PedestrianAccessoryDefinition {
    PP_TYPE_NAMED(MovementPedestrianAccessoryDefinition, PedestrianAccessoryDefinition,
                  "RoadSort.MovementPedestrianAccessoryDefinition")
  public:
    static void describe(engine::TypeBuilder<MovementPedestrianAccessoryDefinition>& t) {
        t.field("movementTriggers", &MovementPedestrianAccessoryDefinition::movementTriggers);
    }
    std::vector<MovementAnimationTrigger> movementTriggers;

    void equip(PedestrianBody& body) override;
};

// Makes the renderers of these names below the body's animator (five levels deep) active.
class RendererPedestrianAccessoryDefinition : public PedestrianAccessoryDefinition {
    PP_TYPE_NAMED(RendererPedestrianAccessoryDefinition, PedestrianAccessoryDefinition,
                  "RoadSort.RendererPedestrianAccessoryDefinition")
  public:
    static void describe(engine::TypeBuilder<RendererPedestrianAccessoryDefinition>& t) {
        t.field("rendererNames", &RendererPedestrianAccessoryDefinition::rendererNames);
    }
    std::vector<std::string> rendererNames;

    void equip(PedestrianBody& body) override;
};

}  // namespace RoadSort
