// A wearable dresses one character model: for each named part (a skinned mesh renderer below the
// character's animator) it says which mesh to show, with which blend-shape weights and which material.
// Every part it does not name is hidden. A part's wearable name comes from its object's name: "Shirt_01"
// is the part "Shirt" (getWearableNameFromMesh).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/field_codec.h"
#include "game/characters/CharacterModel.h"
#include "game/core/ManagedObject.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class StickerCharacterWearable : public ManagedObject {
    PP_TYPE(StickerCharacterWearable, ManagedObject)
  public:
    struct BlendShapeEntry {
        std::string name;  // the blend shape's name in the mesh (for the reader of the content)
        float value = 0;   // the weight to set
        static void describe(engine::StructBuilder<BlendShapeEntry>& b) {
            b.field("name", &BlendShapeEntry::name).field("value", &BlendShapeEntry::value);
        }
    };
    struct WearableEntry {
        std::string name;                            // the wearable name of the part
        std::shared_ptr<engine::Mesh> mesh;          // none: the part stays hidden
        std::vector<BlendShapeEntry> blendShapes;    // in the mesh's blend-shape order
        std::shared_ptr<engine::Material> material;  // none: the part keeps its material
        static void describe(engine::StructBuilder<WearableEntry>& b) {
            b.field("name", &WearableEntry::name)
                .field("mesh", &WearableEntry::mesh)
                .field("blendShapes", &WearableEntry::blendShapes)
                .field("material", &WearableEntry::material);
        }
    };

    engine::AssetRef<CharacterModel> model;
    std::vector<WearableEntry> entries;

    static void describe(engine::TypeBuilder<StickerCharacterWearable>& t);
    void onBegin() override {}
    void onEnd() override {}

    // The text before the last "_" when the name ends in a decimal digit and that "_" is not its first
    // character; otherwise the name as it is.
    static std::string getWearableNameFromMesh(std::string_view name);

    // Dresses the character of `animator`: the skinned parts on its object and up to 3 levels below
    // (inactive ones included) are hidden, then each entry in order shows the first part of its name
    // with the entry's mesh, weights and material. A second entry of a name that is already shown
    // works on a copy of that part (an earlier copy of the same part is used again). An entry whose
    // part is missing logs "Renderer not found for wearable! <name>" (entries without a mesh are
    // skipped) and the others still apply. An entry with fewer weights than its mesh has blend shapes
    // sets only those it has.
    void assignToAnimator(engine::Animator& animator) const;
    // Whether every shown part (active in the hierarchy, up to 3 levels below the animator) has an
    // entry of its name with its very mesh (any of them, for a name given twice); hidden parts do not
    // count.
    bool isAssigned(engine::Animator& animator) const;
    // The first entry of that name, or none.
    const WearableEntry* getEntry(std::string_view name) const;
    // The names of the blend shapes of the shared mesh of the skinned mesh renderer on `part`.
    static std::vector<std::string> getBlendShapeNames(const engine::GameObject& part);
    void saveAnimator(engine::Animator&) const {}
};
