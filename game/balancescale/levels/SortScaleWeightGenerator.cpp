#include "game/balancescale/levels/SortScaleWeightGenerator.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/SortScaleConfigurator.h"
#include "game/balancescale/levels/SortWeightPlan.h"
#include "game/util/RandomUtils.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void SortScaleWeightGenerator::generate(engine::Random* random) {
    engine::Random& draw = random ? *random : RandomUtils::rand();
    if (!group)
        if (BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform()))
            group = TransformUtils::find<SortScaleController>(&level->transform(), 5, false);
    SortScaleController* controller = group.get();
    if (!controller) return;

    std::vector<WeightStack*> stacks;
    std::vector<SortScaleConfig::ScaleLayoutConfig> layout;
    for (Scale* scale : controller->getScales()) {
        SortScaleConfig::ScaleLayoutConfig entry;
        for (bool left : {true, false}) {
            ScalePlate* plate = scale->getPlate(left);
            const std::vector<WeightStack*> plateStacks =
                plate ? plate->getWeightStacks() : std::vector<WeightStack*>{};
            (left ? entry.left : entry.right) = int(plateStacks.size());
            stacks.insert(stacks.end(), plateStacks.begin(), plateStacks.end());
        }
        layout.push_back(entry);
    }
    for (WeightStack* stack : stacks)
        stack->clear();

    const int groupCount = colorCount >= 1 ? colorCount : int(stacks.size());
    std::vector<engine::Color> groupColors;
    for (int i = 0; i < groupCount; ++i) {
        if (!colorConfigs.empty()) colors = colorConfigs[size_t(draw.next(int(colorConfigs.size())))];
        const ColorGroupConfig* palette = colors.get();
        groupColors.push_back(palette ? palette->getColor(i) : engine::Color::black());
    }

    const SortWeightPlan plan =
        planPlayableSortWeights(layout, colorCount, weightCountPerStack, weightValueRange, draw);
    if (!plan.ok) return;
    // Each stack's list is already in the order the groups put their weights on it.
    for (size_t s = 0; s < stacks.size() && s < plan.stacks.size(); ++s)
        for (const PlannedWeight& w : plan.stacks[s])
            for (Weight* weight : SortScaleConfigurator::createWeights(
                     groupColors[size_t(w.colorGroup)], w.value, stacks[s], 1.0f, &transform()))
                weight->refreshScale();
    for (WeightStack* stack : stacks)
        stack->layoutWeights();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleWeightGenerator)
