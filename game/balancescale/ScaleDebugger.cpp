/*
 * Turns a press on a developer button into a new weight on one stack of a scale. The button picks
 * a size class, and addWeight finds the stack, makes the weight from the template, gives it its
 * value and places it last. A failure on the way therefore leaves the stack as it was.
 */
#include "game/balancescale/ScaleDebugger.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/WeightStack.h"

namespace BalanceScale {

void ScaleDebugger::describe(engine::TypeBuilder<ScaleDebugger>& t) {
    t.field("scale", &ScaleDebugger::scale).field("stackIndex", &ScaleDebugger::stackIndex);
}

// Buttons are told apart by address, so the property passed in must be this object's own member
// and not a copy. Any other button falls through without effect.
void ScaleDebugger::handleDebugButtonPressed(const DebugActionButton& property) {
    if (&property == &addSmall)
        addWeight(WeightSize::Small);
    else if (&property == &addMedium)
        addWeight(WeightSize::Medium);
    else if (&property == &addBig)
        addWeight(WeightSize::Big);
}

PredefinedWeight* ScaleDebugger::addWeight(WeightSize size) {
    Scale* target = scale.get();
    // The stack is resolved before anything is made, so an early return has nothing to undo. With
    // two stacks on the left plate, index 2 is the first stack on the right.
    WeightStack* stack = target ? target->getWeightStackByIndex(stackIndex) : nullptr;
    if (!stack) {
        engine::Log::warning("ScaleDebugger: no stack at index " + std::to_string(stackIndex), this);
        return nullptr;
    }
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->predefinedWeight.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::instantiate(*prefab, &transform());
    auto* weight = made ? made->getComponent<PredefinedWeight>() : nullptr;
    if (!weight) {
        // A template lacking the weight component still produced an object, which has to be
        // removed again.
        if (made) engine::destroyImmediate(made);
        return nullptr;
    }
    // The weight table's kind of that size gives the value that configure looks up.
    weight->size = size;
    // No null test is needed for refs here: without it prefab would be null and the method would
    // have returned.
    WeightConfigurator* configurator = refs->getWeightConfigurator();
    if (const CountWeightConfig* config = configurator ? configurator->getConfig(size) : nullptr)
        weight->weight = config->weight;
    // A table without that kind has logged it; no weight of no kind goes on the scale.
    if (!weight->configure()) {
        engine::destroyImmediate(made);
        return nullptr;
    }
    stack->addWeight(weight, false, 0);
    // The tilt follows from what the plates carry, so it is refreshed after the weight has joined
    // the stack.
    target->refreshTilt(true);
    return weight;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleDebugger)
