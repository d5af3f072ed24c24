#include "game/balancescale/PhantomScaleBoxContainer.h"

#include "engine/log/log.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleBox.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/WeightStack.h"

namespace BalanceScale {

void PhantomScaleBoxContainer::describe(engine::TypeBuilder<PhantomScaleBoxContainer>& t) {
    t.field("scale", &PhantomScaleBoxContainer::scale)
        .field("weightStack", &PhantomScaleBoxContainer::weightStack)
        .field("box", &PhantomScaleBoxContainer::box)
        .field("didTeachAtLevel", &PhantomScaleBoxContainer::didTeachAtLevel);
}

void PhantomScaleBoxContainer::initialize() {
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    LevelConfigurator* configurator = level ? level->configurator.get() : nullptr;
    ScaleController* controller = configurator ? configurator->scaleController.get() : nullptr;
    Scale* found = controller ? controller->getScale() : nullptr;
    ScalePlate* right = found ? found->getPlate(false) : nullptr;
    WeightStack* stack = weightStack.get();
    if (!right || !stack) {
        engine::Log::warning("PhantomScaleBoxContainer: no scale with a right plate, or no stack", this);
        return;
    }
    scale = found;
    right->addWeightStack(stack);
    ++found->phantomStackCount;
}

}  // namespace BalanceScale
