// A provider that combines other providers under a list of conditions. It collects the providers below
// its object when it is created and none were given, leaving out those marked
// ignoredByParentCompositeProgressProvider; its variants skip a child whose shouldIgnore() answers true
// when they combine.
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

    // True without conditions, else when every condition holds.
    bool areConditionsMet();
    void addProvider(ProgressProvider* provider) { providers.emplace_back(provider); }
    // Appends the active providers below the object (not this one) that do not ask to be left out.
    void collectChildProviders();

  protected:
    void awake() override;
};
