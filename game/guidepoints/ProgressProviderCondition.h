// Holds while a provider's value is at most (LessThan) or at least (GreaterThan) a threshold; any other
// operator value always holds.
#pragma once

#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ProgressCondition.h"

// Compares a provider's value with a fixed threshold; the provider is read anew on each check and
// no result is cached.
class ProgressProviderCondition : public ProgressCondition {
    PP_TYPE(ProgressProviderCondition, ProgressCondition)
  public:
    enum class Operator { LessThan = 0, GreaterThan = 1 };

    engine::Handle<ProgressProvider> progressProvider;
    Operator oper = Operator::LessThan;
    float value = 0;
    bool forceAutocompleteAll = false;

    static void describe(engine::TypeBuilder<ProgressProviderCondition>& t);

    bool checkProgressCondition() override {
        ProgressProvider* provider = progressProvider.get();
        // An unset or dead provider counts as met, so it does not hold back whatever requires this
        // condition.
        if (!provider) return true;
        const float current = provider->getProgress();
        // Both comparisons include equality: with value 0.5, a reading of exactly 0.5 holds under
        // either operator, while 0.6 holds only under GreaterThan.
        switch (oper) {
            case Operator::LessThan:
                return current <= value;
            case Operator::GreaterThan:
                return current >= value;
        }
        // Reached when oper holds a number that is not one of the named operators, which the
        // enum's underlying int allows.
        return true;
    }
    bool autocompleteAll() override { return forceAutocompleteAll; }
};

// describe is defined below this name table, so the table is already declared where the oper field
// is registered.
PP_ENUM(ProgressProviderCondition::Operator, {ProgressProviderCondition::Operator::LessThan, "LessThan"},
        {ProgressProviderCondition::Operator::GreaterThan, "GreaterThan"})

inline void ProgressProviderCondition::describe(engine::TypeBuilder<ProgressProviderCondition>& t) {
    t.field("progressProvider", &ProgressProviderCondition::progressProvider)
        .field("oper", &ProgressProviderCondition::oper)
        .field("value", &ProgressProviderCondition::value)
        .field("forceAutocompleteAll", &ProgressProviderCondition::forceAutocompleteAll);
}
