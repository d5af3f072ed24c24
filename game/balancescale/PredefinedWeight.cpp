/*
 * Fills a weight from the shared table row that matches its value. The row is looked up before
 * anything is assigned, so a failed lookup leaves the weight as it was.
 */
#include "game/balancescale/PredefinedWeight.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScalePrefRefs.h"

namespace BalanceScale {

bool PredefinedWeight::configure() {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    WeightConfigurator* configurator = refs ? refs->getWeightConfigurator() : nullptr;
    const CountWeightConfig* config = configurator ? configurator->getConfig(weight) : nullptr;
    if (!config) {
        engine::Log::error("PredefinedWeight: no weight kind of value " + std::to_string(weight), this);
        return false;
    }
    size = config->size;
    weight = config->weight;
    setColor(config->color);
    // A row scale of 0.8 becomes 1.0 here.
    transform().setLocalScale(config->scale * kTableScaleFactor);
    // Uses the value just copied from the row; a weight without a label still succeeds.
    if (engine::TextGraphic* label = text.get()) label->setText(std::to_string(weight));
    return true;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::PredefinedWeight)
