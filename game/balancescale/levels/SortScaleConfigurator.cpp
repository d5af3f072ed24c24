/*
 * Turns a sort level asset into scene objects in a fixed order: check the asset and its templates,
 * make or reuse the scale group, let a layout generator hang the plates, then gather the stacks
 * and fill them. The asset's stack list is flat and matched by position to the stacks gathered
 * from the scales, so both must have the same length and order. Templates come from the shared
 * BalanceScalePrefRefs instance; without it nothing is built.
 */
#include "game/balancescale/levels/SortScaleConfigurator.h"

#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"
#include "game/core/FeatureFlags.h"

namespace BalanceScale {

namespace {

// A copy that turns out to have no Weight component is destroyed at once, so the caller gets
// either a usable weight or null and no stray object stays under the parent.
Weight* instantiateWeight(const BalanceScalePrefRefs::Template& prefab, engine::Transform* parent) {
    engine::GameObject* original = prefab.get();
    if (!original) return nullptr;
    engine::GameObject* object = engine::instantiate(*original, parent);
    Weight* weight = object ? object->getComponent<Weight>() : nullptr;
    if (object && !weight) engine::destroyImmediate(object);
    return weight;
}

}  // namespace

Weight* SortScaleConfigurator::createWeight(engine::Color color, int weight, float scale,
                                            engine::Transform* parent) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    Weight* created = refs ? instantiateWeight(refs->weight, parent) : nullptr;
    if (!created) return nullptr;
    created->setWeight(weight);
    // Multiplies the template's own multiplier instead of replacing it: a template at 0.8 created
    // with scale 0.5 ends at 0.4. The refresh has to come after this change to take it into
    // account.
    created->scaleMultiplier *= scale;
    created->refreshScale();
    created->setColor(color);
    return created;
}

// Returns the weights that were put on the stack, in the order they were added. The list is empty
// when the templates, the stack or the weight itself are missing.
std::vector<Weight*> SortScaleConfigurator::createWeights(engine::Color color, int weightValue,
                                                          WeightStack* stack, float weightScale,
                                                          engine::Transform* parent) {
    std::vector<Weight*> out;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!refs || !stack) return out;
    FeatureFlags* flags = FeatureFlags::Instance();
    // Missing feature flags count as the card flag being off, so the single block is the fallback.
    if (!flags || !flags->weightCards.enabled()) {
        Weight* weight = createWeight(color, weightValue, weightScale, parent);
        if (!weight) return out;
        stack->addWeight(weight, false, 0);
        weight->refreshScale();
        out.push_back(weight);
        return out;
    }
    for (int i = 0; i < weightValue; ++i) {
        Weight* card = instantiateWeight(refs->weightCard, parent);
        // Stops at the first card that cannot be made; cards already on the stack stay there and
        // are returned. A value of 0 or less makes no cards at all.
        if (!card) break;
        card->scaleMultiplier *= weightScale;
        card->setColor(color);
        stack->addWeight(card, false, 0);
        card->setWeight(4);
        card->refreshScale();
        out.push_back(card);
    }
    return out;
}

bool SortScaleConfigurator::generate() {
    SortScaleConfig* asset = config.get();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!asset || !refs || !asset->validate()) return false;
    auto refuse = [&](const std::string& problem) {
        engine::Log::error(asset->fileName() + ": " + problem + "; the sort level is refused", this);
        return false;
    };
    const size_t scaleCount = asset->scales.size();
    // The layout generator makes the same choice from the number of scales in the group, so the
    // templates checked here are the ones it will use only while both rules agree.
    const auto& plateTemplates = scaleCount >= 2 ? refs->widePlates : refs->plates;
    // Looks up the template of every plate before anything is instantiated, so a missing one
    // refuses the level with the scene unchanged. The template for n stacks sits at index n - 1,
    // so a plate of three reads entry 2 and counts must be at least 1 here.
    for (size_t i = 0; i < scaleCount; ++i)
        for (const auto& [side, stackCount] :
             {std::pair<const char*, int>{"left", asset->scales[i].left}, {"right", asset->scales[i].right}})
            if (size_t(stackCount) > plateTemplates.size() || !plateTemplates[size_t(stackCount - 1)].get())
                return refuse("scales/" + std::to_string(i) + "/" + side + ": no plate template with " +
                              std::to_string(stackCount) + " stacks");
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    // Remembers whether this call made the group. If the stacks don't match later, only a group
    // made here is destroyed; one that was already set is kept.
    const bool madeGroup = !scaleGroup;
    if (madeGroup) {
        engine::GameObject* prefab =
            scaleCount <= refs->sortScales.size() ? refs->sortScales[scaleCount - 1].get() : nullptr;
        if (!prefab)
            return refuse("scales: no scale group template for " + std::to_string(scaleCount) + " scales");
        engine::GameObject* group = engine::instantiate(*prefab, level ? &level->transform() : nullptr);
        scaleGroup = group ? group->getComponent<SortScaleController>() : nullptr;
    }
    SortScaleController* group = scaleGroup.get();
    if (!group) return refuse("scales: the scale group template has no sort controller");
    // The layout component is handed the existing group and told not to destroy it. Its flag
    // defaults to true, which would delete the group and build another while `group` still points
    // at the old one.
    auto* layout = gameObject().addComponent<SortScaleLayoutGenerator>();
    layout->scaleGroup = group;
    layout->shouldDestroyExistingScaleGroup = false;
    layout->scales = asset->scales;
    layout->generate();

    std::vector<WeightStack*> stacks;
    // The plates were hung a moment ago, so the hooks initialize them before the scale is asked
    // for its stacks.
    for (Scale* scale : group->getScales()) {
        if (ScaleRod* rod = scale->rod.get())
            for (ScaleHook* hook : {rod->leftHook.get(), rod->rightHook.get()})
                if (hook) hook->initializePlates();
        scale->getWeightStacks(stacks);
    }
    // Stacks of a reused group or a template may already carry weights; they are emptied so that
    // the level holds only what the asset lists.
    for (WeightStack* stack : stacks)
        stack->clear();
    // The fill loop below uses one index for both lists, so unequal lengths must stop here. Scales
    // holding four stacks with five listed are refused, not partly filled.
    if (stacks.size() != asset->stacks.size()) {
        if (madeGroup) {
            engine::destroyImmediate(&group->gameObject());
            scaleGroup = engine::Handle<SortScaleController>();
        }
        return refuse(
            "stacks: Cannot configure scale because number of stacks doesn't match number of config "
            "stacks (" +
            std::to_string(asset->stacks.size()) + " listed, the scales hold " +
            std::to_string(stacks.size()) + ")");
    }
    const ColorGroupConfig* palette = asset->colors.get();
    for (size_t i = 0; i < stacks.size(); ++i)
        for (const SortScaleConfig::WeightConfig& w : asset->stacks[i].weights) {
            // The offset shifts the whole level along the palette: with offset 3, colour index 2
            // reads palette entry 5. Without a palette every weight is black.
            const engine::Color color =
                palette ? palette->getColor(asset->colorIndexOffset + w.colorIndex) : engine::Color::black();
            createWeights(color, w.weight, stacks[i], asset->weightScale, &transform());
        }
    group->arrangeScalesForScreen();
    return true;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleConfigurator)
