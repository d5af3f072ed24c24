/*
 * Builds or reuses a scale group and hangs a plate on both hooks of its scales, following the list
 * of stack counts by position. The fields must be set before generate is called, since it reads
 * the list, the group handle and the destroy flag from them. A missing plate template is logged
 * and skips only that plate, while a missing group template ends the run.
 */
#include "game/balancescale/levels/SortScaleLayoutGenerator.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleHook.h"
#include "game/balancescale/ScaleRod.h"

namespace BalanceScale {

namespace {

// Gives null for an index outside the list, so callers can pass a count minus one without checking
// it first.
engine::GameObject* templateAt(const std::vector<BalanceScalePrefRefs::Template>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].get() : nullptr;
}

// A plate of `stacks` stacks under the scale, below `hook`, hung on it.
void hangPlate(const std::vector<BalanceScalePrefRefs::Template>& plates, int stacks, Scale& scale,
               ScaleHook* hook) {
    // Plates are listed by stack count from one upwards, so 3 stacks read entry 2. A count of 0
    // asks for entry -1, gets null and ends in the error below with the hook left as it was.
    engine::GameObject* prefab = templateAt(plates, stacks - 1);
    if (!hook || !prefab) {
        engine::Log::error(
            "SortScaleLayoutGenerator: no plate template with " + std::to_string(stacks) + " stacks", &scale);
        return;
    }
    engine::GameObject* plate = engine::instantiate(*prefab, &scale.transform());
    engine::Vector3 local = plate->transform().localPosition();
    // The plate is a child of the scale, not of the hook, so the hook's world position is
    // converted into the scale's space. Only x is taken; y and z stay as the template has them.
    // With an unrotated, unscaled scale at x 3, a hook at x 5 puts the plate at local x 2.
    local.x = scale.transform().inverseTransformPoint(hook->transform().position()).x;
    plate->transform().setLocalPosition(local);
    hook->plate = plate->getComponent<ScalePlate>();
}

}  // namespace

void SortScaleLayoutGenerator::generate() {
    // Clearing the handle after the destroy is what sends the code below into the branch that
    // makes a new group.
    if (shouldDestroyExistingScaleGroup && scaleGroup) {
        engine::destroyImmediate(&scaleGroup->gameObject());
        scaleGroup = engine::Handle<SortScaleController>();
    }
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!refs || scales.empty()) return;
    if (!scaleGroup) {
        engine::GameObject* prefab = templateAt(refs->sortScales, int(scales.size()) - 1);
        if (!prefab) {
            engine::Log::error("SortScaleLayoutGenerator: no scale group template for " +
                                   std::to_string(scales.size()) + " scales",
                               this);
            return;
        }
        BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
        engine::GameObject* group = engine::instantiate(*prefab, level ? &level->transform() : nullptr);
        scaleGroup = group->getComponent<SortScaleController>();
    }
    SortScaleController* group = scaleGroup.get();
    if (!group) return;
    const std::vector<Scale*> groupScales = group->getScales();
    // Chosen by the scales the group really has, not by the length of the list, because a reused
    // group may differ from it.
    const auto& plateTemplates = groupScales.size() >= 2 ? refs->widePlates : refs->plates;
    // Stops at the shorter of the two: a group of two scales with three entries uses the first
    // two, and scales beyond the list get no plates.
    for (size_t i = 0; i < groupScales.size() && i < scales.size(); ++i) {
        Scale& scale = *groupScales[i];
        ScaleRod* rod = scale.rod.get();
        // A scale without a rod uses up its entry, so the entries after it still go to their own
        // scales.
        if (!rod) continue;
        hangPlate(plateTemplates, scales[i].left, scale, rod->leftHook.get());
        hangPlate(plateTemplates, scales[i].right, scale, rod->rightHook.get());
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleLayoutGenerator)
