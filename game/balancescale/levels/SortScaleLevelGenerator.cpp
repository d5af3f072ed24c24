/*
 * Passes developer button presses on to the level around this component: to its sort configurator
 * for regenerating, to its scale controller for undo, or to the level itself for saving. Buttons
 * are told apart by address, so the handler must receive a reference to this object's own member
 * and not to a copy. The level handle is filled on first need and shared by the lookups.
 */
#include "game/balancescale/levels/SortScaleLevelGenerator.h"

#include "engine/log/log.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/levels/SortLevelDraw.h"

namespace BalanceScale {

void SortScaleLevelGenerator::describe(engine::TypeBuilder<SortScaleLevelGenerator>& t) {
    t.field("weightStackCount", &SortScaleLevelGenerator::weightStackCount)
        .field("colorCount", &SortScaleLevelGenerator::colorCount)
        .field("weightCountPerStack", &SortScaleLevelGenerator::weightCountPerStack)
        .field("level", &SortScaleLevelGenerator::level);
}

void SortScaleLevelGenerator::start() {
    findLevel();
}

// Searches only while the handle is empty. A failed search is not remembered, so a later press
// tries again.
BalanceScaleLevel* SortScaleLevelGenerator::findLevel() {
    if (!level) level = BalanceScaleLevel::enclosing(&transform());
    return level.get();
}

// The cast gives null for a level whose configurator is of another kind; that case and a missing
// level both end in the same warning.
SortLevelConfigurator* SortScaleLevelGenerator::findConfigurator() {
    BalanceScaleLevel* found = findLevel();
    auto* configurator = found ? dynamic_cast<SortLevelConfigurator*>(found->configurator.get()) : nullptr;
    if (!configurator)
        engine::Log::warning("SortScaleLevelGenerator: the level has no sort configurator", this);
    return configurator;
}

// Save and undo are dealt with before the sort configurator is looked up, so they also work in a
// level with another kind of configurator and raise no warning there.
void SortScaleLevelGenerator::handleDebugButtonPressed(const DebugActionButton& property) {
    if (&property == &toggleHint) return;
    if (&property == &saveLevel) {
        if (BalanceScaleLevel* found = findLevel()) found->saveLevel();
        return;
    }
    if (&property == &undo) {
        BalanceScaleLevel* found = findLevel();
        LevelConfigurator* configurator = found ? found->configurator.get() : nullptr;
        if (ScaleController* controller = configurator ? configurator->scaleController.get() : nullptr)
            controller->undoLastAction();
        return;
    }
    SortLevelConfigurator* configurator = findConfigurator();
    if (!configurator) return;
    if (&property == &generateLevel) {
        configurator->regenerateLevel(weightStackCount, colorCount, weightCountPerStack, nullptr);
    } else if (&property == &randomizeParamsAndGenerate) {
        SortLevelCounts drawn;
        // The counts held in `drawn` after the call are copied into the fields, so pressing
        // generateLevel next passes on the same three numbers.
        configurator->regenerateLevel(drawn, nullptr);
        weightStackCount = drawn.weightStackCount;
        colorCount = drawn.colorCount;
        weightCountPerStack = drawn.weightCountPerStack;
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleLevelGenerator)
