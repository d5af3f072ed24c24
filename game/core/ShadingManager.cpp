/*
 * Swaps the materials of a level's renderers for their listed twins, looked up by name. Loading,
 * toggling and forcing set the two style flags and then meet in restyle(Level&), which collects
 * the renderers and hands them one by one to the per-renderer restyle. The flags are both input
 * and result: while neither is set, a match on a renderer without ForceShading sets one, and that
 * steers the renderers handled after it.
 */
#include "game/core/ShadingManager.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

namespace {

// Both names the engine gives copies of `material`: a renderer's own copy and that of a template's clone.
// A name listed twice keeps the later material.
std::shared_ptr<ShadingManager::MaterialMap> buildMap(
    const std::vector<std::shared_ptr<engine::Material>>& list) {
    auto map = std::make_shared<ShadingManager::MaterialMap>();
    for (const std::shared_ptr<engine::Material>& material : list) {
        // Empty entries of an authored list are skipped. The map shares ownership, so a listed
        // material lives at least as long as the map.
        if (!material) continue;
        (*map)[material->name() + " (Instance)"] = material;
        (*map)[material->name() + "(Clone) (Instance)"] = material;
    }
    return map;
}

}  // namespace

const ShadingManager::MaterialMap& ShadingManager::Group::getStandardMaterialMap() {
    // The map is held by shared pointer, so a Group copied after the first call uses the same map
    // instead of building its own. The returned reference stays valid while a Group holds that
    // map.
    if (!standardMap_) standardMap_ = buildMap(standardMaterials);
    return *standardMap_;
}

const ShadingManager::MaterialMap& ShadingManager::Group::getToonMaterialMap() {
    if (!toonMap_) toonMap_ = buildMap(toonMaterials);
    return *toonMap_;
}

void ShadingManager::describe(engine::TypeBuilder<ShadingManager>& t) {
    t.field("groups", &ShadingManager::groups)
        .field("mustBeToon", &ShadingManager::mustBeToon)
        .field("mustBeStandard", &ShadingManager::mustBeStandard)
        .operation("toggleShading", &ShadingManager::toggleShading)
        .operation("forceToon", &ShadingManager::forceToon)
        .operation("forceStandard", &ShadingManager::forceStandard);
}

std::shared_ptr<engine::Material> ShadingManager::findMaterial(const MaterialMap& map,
                                                               const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

void ShadingManager::handleLevelLoaded(Level* level) {
    // From here exactly one flag is set. Standard stays if it was wanted; otherwise toon is
    // chosen, also from the initial state where both flags are false.
    mustBeToon = !mustBeStandard;
    if (level) restyle(*level);
}

void ShadingManager::toggleShading() {
    GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    // The level is checked before the flags change, so a toggle without a level leaves the wanted
    // style alone. forceToon and forceStandard differ: they set the flags even then, and the next
    // loaded level takes them up.
    if (!level) return;
    if (mustBeStandard) {
        mustBeToon = true;
        mustBeStandard = false;
    } else if (mustBeToon) {
        mustBeStandard = true;
        mustBeToon = false;
    }
    restyle(*level);
}

void ShadingManager::forceToon() {
    mustBeToon = true;
    mustBeStandard = false;
    GameManager* game = GameManager::Instance();
    // handleLevelLoaded derives mustBeToon from mustBeStandard, which gives the same pair that was
    // just set, so going through it does not undo the choice.
    if (Level* level = game ? game->level.get() : nullptr) handleLevelLoaded(level);
}

void ShadingManager::forceStandard() {
    mustBeToon = false;
    mustBeStandard = true;
    GameManager* game = GameManager::Instance();
    if (Level* level = game ? game->level.get() : nullptr) handleLevelLoaded(level);
}

void ShadingManager::restyle(Level& level) {
    renderers_.clear();
    TransformUtils::findAll<engine::Renderer>(&level.transform(), renderers_, kRendererDepth, true);
    for (engine::Renderer* renderer : renderers_)
        restyle(*renderer);
    // Drops the raw pointers once the pass is over, because renderers may be destroyed before the
    // next one. The vector keeps its capacity for reuse.
    renderers_.clear();
}

void ShadingManager::restyle(engine::Renderer& renderer) {
    if (groups.empty() || renderer.materialCount() == 0) return;
    const ForceShading* forced = renderer.gameObject().getComponent<ForceShading>();
    // ForceShading replaces both flags together, not one at a time. The wanted values are read
    // once per renderer, so a manager flag set in the loop below counts only from the next
    // renderer on.
    const bool standardWanted = forced ? forced->mustBeStandard : mustBeStandard;
    const bool toonWanted = forced ? forced->mustBeToon : mustBeToon;
    if (standardWanted && toonWanted) return;  // neither branch can replace a slot
    // Edits a copy of the slot list. The renderer is written once at the end, and only if a slot
    // really changed.
    std::vector<std::shared_ptr<engine::Material>> list = renderer.materials();
    bool replaced = false;
    for (Group& group : groups) {
        const MaterialMap& toon = group.getToonMaterialMap();
        const MaterialMap& standard = group.getStandardMaterialMap();
        for (std::shared_ptr<engine::Material>& slot : list) {
            if (!slot) continue;
            std::shared_ptr<engine::Material> twin;
            // Toon is tried first, so with neither style wanted a name found in both maps gets its
            // toon twin. With standard wanted, a slot named "Wood (Instance)" skips this test and
            // is looked up in the standard map below.
            if (!standardWanted && (twin = findMaterial(toon, slot->name()))) {
                // The flag follows the match, not the swap: it is set even if the slot already has
                // the twin's shader. A renderer with its own ForceShading must not influence the
                // manager's style.
                if (!forced) mustBeToon = true;
            } else if (!toonWanted && (twin = findMaterial(standard, slot->name()))) {
                if (!forced) mustBeStandard = true;
            }
            if (twin && &twin->shader() != &slot->shader()) {
                // The slot now holds the listed material itself, so later groups look it up by
                // that material's own name, without the copy suffix.
                slot = std::move(twin);
                replaced = true;
            }
        }
    }
    if (replaced) renderer.setMaterials(std::move(list));
}

PP_TYPE_IMPL(ShadingManager)
PP_TYPE_IMPL(ForceShading)
