// Base of level components that carry a localized string (speech bubbles, message feedback): the reference
// may be empty, in which case each subclass shows its fallback text.
#pragma once

#include "engine/localization/localized_string.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/ui/LocalizableStringHolder.h"

class LocalizedStringComponent : public LevelStartAwareBehavior, public LocalizableStringHolder {
    PP_TYPE(LocalizedStringComponent, LevelStartAwareBehavior)
  public:
    engine::LocalizedString localizedString;
    bool ignoreLocalization = false;

    static void describe(engine::TypeBuilder<LocalizedStringComponent>& t) {
        t.field("localizedString", &LocalizedStringComponent::localizedString)
            .field("ignoreLocalization", &LocalizedStringComponent::ignoreLocalization);
    }

    void initialize() override {}
    // The entry key id of the reference (0 when it has none).
    int64_t getLocalizedStringKeyId() override { return localizedString.tableEntryReference; }
    void setLocalizedString(const std::string& tableName, int64_t keyId) override {
        localizedString = engine::LocalizedString(tableName, keyId);
    }
    engine::LocalizedString getLocalizedString() override { return localizedString; }
};
