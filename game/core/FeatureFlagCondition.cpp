/*
 * Resolves a flag name through the running registry at each call and keeps no pointer, so a change
 * of the flag's state shows at the next query.
 */
#include "game/core/FeatureFlagCondition.h"

#include "engine/log/log.h"
#include "game/core/FeatureFlags.h"

FeatureFlag* FeatureFlagCondition::getFeatureFlag() const {
    if (isEmpty()) return nullptr;
    FeatureFlags* registry = FeatureFlags::Instance();
    if (!registry) return nullptr;
    FeatureValue* value = registry->getFeatureFlag(featureFlagName);
    // The cast of a null pointer gives null, so an unknown name reaches the same error as a value
    // of another kind; that is why the message checks value before asking for its summary.
    if (auto* flag = dynamic_cast<FeatureFlag*>(value)) return flag;
    engine::Log::error(std::string("FeatureFlag expected but got another FeatureValue! ") +
                       (value ? value->getSummary() : std::string()));
    return nullptr;
}

bool FeatureFlagCondition::enabled() const {
    const FeatureFlag* flag = getFeatureFlag();
    return flag && flag->enabled();
}
