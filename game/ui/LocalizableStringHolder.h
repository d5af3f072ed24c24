// Everything that carries one localizable string: a fallback text, and a string-table reference given by
// a table name and an entry key id (0: no entry). Used by the localization tools.
#pragma once

#include <cstdint>
#include <string>

#include "engine/localization/localized_string.h"

class LocalizableStringHolder {
  public:
    virtual ~LocalizableStringHolder() = default;
    virtual std::string getLocalizationFallbackString() = 0;
    virtual int64_t getLocalizedStringKeyId() = 0;
    virtual void setLocalizedString(const std::string& tableName, int64_t keyId) = 0;
    virtual engine::LocalizedString getLocalizedString() = 0;
};
