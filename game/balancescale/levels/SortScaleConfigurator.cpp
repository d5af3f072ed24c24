#include "game/balancescale/levels/SortScaleConfigurator.h"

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
    created->scaleMultiplier *= scale;
    created->refreshScale();
    created->setColor(color);
    return created;
}

std::vector<Weight*> SortScaleConfigurator::createWeights(engine::Color color, int weightValue,
                                                          WeightStack* stack, float weightScale,
                                                          engine::Transform* parent) {
    std::vector<Weight*> out;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!refs || !stack) return out;
    FeatureFlags* flags = FeatureFlags::Instance();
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

void SortScaleConfigurator::generate() {
    SortScaleConfig* asset = config.get();
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!asset || !refs) return;
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    if (!scaleGroup) {
        const size_t index = asset->scales.empty() ? 0 : asset->scales.size() - 1;
        engine::GameObject* prefab =
            index < refs->sortScales.size() ? refs->sortScales[index].get() : nullptr;
        if (!prefab) {
            engine::Log::error("SortScaleConfigurator: no scale group template for " +
                                   std::to_string(asset->scales.size()) + " scales",
                               this);
            return;
        }
        engine::GameObject* group = engine::instantiate(*prefab, level ? &level->transform() : nullptr);
        scaleGroup = group ? group->getComponent<SortScaleController>() : nullptr;
    }
    SortScaleController* group = scaleGroup.get();
    if (!group) return;
    auto* layout = gameObject().addComponent<SortScaleLayoutGenerator>();
    layout->scaleGroup = group;
    layout->shouldDestroyExistingScaleGroup = false;
    layout->scales = asset->scales;
    layout->generate();

    std::vector<WeightStack*> stacks;
    for (Scale* scale : group->getScales()) {
        if (ScaleRod* rod = scale->rod.get())
            for (ScaleHook* hook : {rod->leftHook.get(), rod->rightHook.get()})
                if (hook) hook->initializePlates();
        scale->getWeightStacks(stacks);
    }
    for (WeightStack* stack : stacks)
        stack->clear();
    if (stacks.size() != asset->stacks.size()) {
        engine::Log::error(
            "Cannot configure scale because number of stacks doesn't match number of config stacks", this);
        return;
    }
    const ColorGroupConfig* palette = asset->colors.get();
    for (size_t i = 0; i < stacks.size(); ++i)
        for (const SortScaleConfig::WeightConfig& w : asset->stacks[i].weights) {
            const engine::Color color =
                palette ? palette->getColor(asset->colorIndexOffset + w.colorIndex) : engine::Color::black();
            createWeights(color, w.weight, stacks[i], asset->weightScale, &transform());
        }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleConfigurator)
