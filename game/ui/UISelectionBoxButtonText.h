// A button label as a localizable string holder: the fallback is the label's text, the reference that of
// the localize-text component on the same object.
#pragma once

#include "engine/scene/component.h"
#include "game/ui/LocalizableStringHolder.h"

class UISelectionBoxButtonText : public engine::Behaviour, public LocalizableStringHolder {
    PP_TYPE(UISelectionBoxButtonText, engine::Behaviour)
  public:
    std::string getLocalizationFallbackString() override;
    int64_t getLocalizedStringKeyId() override;
    // Gives the localize-text component the new reference without enabling it.
    void setLocalizedString(const std::string& tableName, int64_t keyId) override;
    engine::LocalizedString getLocalizedString() override;
};
