#include "game/guidepoints/CompositeProgressProvider.h"

#include "game/guidepoints/ProgressCondition.h"
#include "game/util/TransformUtils.h"

void CompositeProgressProvider::describe(engine::TypeBuilder<CompositeProgressProvider>& t) {
    t.field("providers", &CompositeProgressProvider::providers)
        .field("conditions", &CompositeProgressProvider::conditions);
}

void CompositeProgressProvider::awake() {
    if (providers.empty()) collectChildProviders();
}

void CompositeProgressProvider::collectChildProviders() {
    std::vector<ProgressProvider*> found;
    TransformUtils::findAll<ProgressProvider>(&transform(), found);
    for (ProgressProvider* provider : found)
        if (provider != this && !provider->ignoredByParentCompositeProgressProvider) addProvider(provider);
}

bool CompositeProgressProvider::areConditionsMet() {
    for (const engine::Handle<ProgressCondition>& handle : conditions) {
        ProgressCondition* condition = handle.get();
        if (condition && !condition->checkProgressCondition()) return false;
    }
    return true;
}
