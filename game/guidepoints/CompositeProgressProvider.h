// A provider that combines other providers, gated by a list of conditions. When the level starts it
// collects, if none were given, the active providers and conditions on its own object and its direct
// children; then it drops itself and every provider marked ignoredByParentCompositeProgressProvider from
// its list, given or collected. The variants combine the numbers as they stand and never clamp.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

class ProgressCondition;

class CompositeProgressProvider : public ProgressProvider {
    PP_TYPE(CompositeProgressProvider, ProgressProvider)
  public:
    std::vector<engine::Handle<ProgressProvider>> providers;
    std::vector<engine::Handle<ProgressCondition>> conditions;

    static void describe(engine::TypeBuilder<CompositeProgressProvider>& t);

    void initialize() override;

    // True without conditions, else when every condition holds (asked in order, up to the first that fails).
    bool areConditionsMet();
    // Appends, without checking for duplicates.
    void addProvider(ProgressProvider* provider) { providers.emplace_back(provider); }
    void addProviders(const std::vector<engine::Handle<ProgressProvider>>& list);
    // Removes the first occurrence, if any.
    void removeProvider(ProgressProvider* provider);
    // Replaces the children by a copy of the list.
    void setProgressProviders(const std::vector<engine::Handle<ProgressProvider>>& list) { providers = list; }
};
