// Draws the levels in one of two styles, toon or standard. Every material that exists in both styles is
// authored twice under one name, and the twins are listed in groups. After a level loads (the game manager
// calls handleLevelLoaded) the manager walks every renderer of the level, inactive ones included, and puts
// in each slot it knows the twin of the wanted style; a renderer with a ForceShading keeps the style that
// names. Slots are matched by the names the engine gives material copies ("Wood (Instance)" for a
// renderer's copy of Wood, "Wood(Clone) (Instance)" for one made from a template), and a slot is only
// written when the twin's shader differs, so a level already in the wanted style is left as it is.
//
// The wanted style lasts for the run (it is not stored); the groups' name maps are built once, on first
// use, so materials added to a group later are not seen.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/Generator.h"

namespace engine {
class Renderer;
}
class Level;

class ShadingManager : public Generator {
    PP_TYPE(ShadingManager, Generator)
  public:
    // How deep below the level's object renderers are looked for.
    static constexpr int kRendererDepth = 20;

    using MaterialMap = std::unordered_map<std::string, std::shared_ptr<engine::Material>>;

    struct Group {
        // A label for the level builder.
        std::string name;
        std::vector<std::shared_ptr<engine::Material>> standardMaterials;
        std::vector<std::shared_ptr<engine::Material>> toonMaterials;

        const MaterialMap& getStandardMaterialMap();
        const MaterialMap& getToonMaterialMap();

        static void describe(engine::StructBuilder<Group>& b) {
            b.field("name", &Group::name)
                .field("standardMaterials", &Group::standardMaterials)
                .field("toonMaterials", &Group::toonMaterials);
        }

      private:
        std::shared_ptr<MaterialMap> standardMap_;
        std::shared_ptr<MaterialMap> toonMap_;
    };

    std::vector<Group> groups;
    bool mustBeToon = false;
    bool mustBeStandard = false;

    static ShadingManager* Instance() { return instance_.get(); }
    static void describe(engine::TypeBuilder<ShadingManager>& t);

    // Wants toon unless standard is wanted, then restyles `level` (when given).
    void handleLevelLoaded(Level* level);
    // Switches to the other style and restyles the game manager's current level; nothing without one, or
    // while neither style is wanted.
    void toggleShading();
    void forceToon();
    void forceStandard();
    void generate() override { toggleShading(); }

    // Restyles every renderer of the level in the wanted style.
    void restyle(Level& level);
    void restyle(engine::Renderer& renderer);

    // The material of `map` for a material copy's name; none when the map does not hold it.
    static std::shared_ptr<engine::Material> findMaterial(const MaterialMap& map, const std::string& name);

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<ShadingManager> instance_;
    std::vector<engine::Renderer*> renderers_;  // scratch of restyle(Level&)
};

// On a renderer's object: the style that renderer keeps, whatever the shading manager wants.
class ForceShading : public engine::Behaviour {
    PP_TYPE(ForceShading, engine::Behaviour)
  public:
    bool mustBeToon = false;
    bool mustBeStandard = false;

    static void describe(engine::TypeBuilder<ForceShading>& t) {
        t.field("mustBeToon", &ForceShading::mustBeToon)
            .field("mustBeStandard", &ForceShading::mustBeStandard);
    }
};
