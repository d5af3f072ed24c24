// A locale the game can show its texts in, named by its culture code ("en", "fr", "pt-BR").
#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/scene/field_codec.h"

namespace engine {

struct Locale {
    std::string code;  // culture code
    std::string name;  // display name, "English"
    // The culture code, as the locale's formatter writes itself.
    const std::string& formatter() const { return code; }
    static void describe(StructBuilder<Locale>& b) {
        b.field("code", &Locale::code).field("name", &Locale::name);
    }
    friend bool operator==(const Locale&, const Locale&) = default;
};

// The locales of the game, from content ("localization/locales"):
//   {"type": "LocaleList", "fields": {"locales": [{"code": "en", "name": "English"}], "defaultLocale": "en"}}
class LocaleList : public DataAsset {
    PP_TYPE(LocaleList, DataAsset)
  public:
    static void describe(TypeBuilder<LocaleList>& t);
    std::vector<Locale> locales;
    std::string defaultLocale;
};

}  // namespace engine
