/*
 * Gathers and maintains the child and condition lists that combining providers work from.
 * initialize() fills whichever list is empty from the object and its direct children, then prunes
 * the providers; the add and remove functions edit the list without repeating that pruning.
 * areConditionsMet() is the gate a variant may ask before it combines anything.
 */
#include "game/guidepoints/CompositeProgressProvider.h"

#include <algorithm>

#include "game/guidepoints/ProgressCondition.h"
#include "game/util/TransformUtils.h"

namespace {

// The active components of a type on an object and its direct children.
template <class T>
std::vector<engine::Handle<T>> collectNearby(engine::Transform& transform) {
    std::vector<T*> found;
    TransformUtils::findAll<T>(&transform, found, 1, false);
    return {found.begin(), found.end()};
}

}  // namespace

void CompositeProgressProvider::describe(engine::TypeBuilder<CompositeProgressProvider>& t) {
    t.field("providers", &CompositeProgressProvider::providers)
        .field("conditions", &CompositeProgressProvider::conditions);
}

void CompositeProgressProvider::initialize() {
    ProgressProvider::initialize();
    if (providers.empty()) providers = collectNearby<ProgressProvider>(transform());
    if (conditions.empty()) conditions = collectNearby<ProgressCondition>(transform());
    // The search covers this object too, so it can find this composite itself; left in the list, a
    // getProgress() that asks its children would call itself without end.
    std::erase_if(providers, [this](const engine::Handle<ProgressProvider>& handle) {
        const ProgressProvider* provider = handle.get();
        return provider == this || (provider && provider->ignoredByParentCompositeProgressProvider);
    });
}

void CompositeProgressProvider::addProviders(const std::vector<engine::Handle<ProgressProvider>>& list) {
    providers.insert(providers.end(), list.begin(), list.end());
}

void CompositeProgressProvider::removeProvider(ProgressProvider* provider) {
    auto found =
        std::find_if(providers.begin(), providers.end(),
                     [provider](const engine::Handle<ProgressProvider>& h) { return h.get() == provider; });
    // erase() needs a real element, and find_if returns end() when nothing matches.
    if (found != providers.end()) providers.erase(found);
}

bool CompositeProgressProvider::areConditionsMet() {
    for (const engine::Handle<ProgressCondition>& handle : conditions) {
        ProgressCondition* condition = handle.get();
        // A null condition handle counts as met.
        if (condition && !condition->checkProgressCondition()) return false;
    }
    return true;
}

PP_TYPE_IMPL(CompositeProgressProvider)
