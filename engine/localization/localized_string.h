// A reference to one localized text: a string table and an entry key id (0: no entry, the caller's
// fallback shows), with format arguments. Resolving takes the entry's text for the selected locale (or
// the default locale's when the selected one has none) and replaces "{0}", "{1}", ... by the arguments
// ("{{" and "}}" stand for braces; a placeholder without an argument stays as written).
// In content: {"table": "Levels", "entry": 12, "arguments": ["3"]}.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

struct Locale;

struct LocalizedString {
    std::string tableReference;
    int64_t tableEntryReference = 0;
    std::vector<std::string> arguments;

    LocalizedString() = default;
    LocalizedString(std::string table, int64_t keyId)
        : tableReference(std::move(table)), tableEntryReference(keyId) {}

    // No table or no entry.
    bool isEmpty() const { return tableReference.empty() || tableEntryReference == 0; }

    struct Resolution {
        bool found = false;
        std::string text;      // formatted; empty when not found
        std::string entryKey;  // key name of the entry found
    };
    Resolution resolve() const;
    Resolution resolve(const Locale& locale) const;
    std::string getLocalizedString() const { return resolve().text; }

    static void describe(StructBuilder<LocalizedString>& b) {
        b.field("table", &LocalizedString::tableReference)
            .field("entry", &LocalizedString::tableEntryReference)
            .field("arguments", &LocalizedString::arguments);
    }
    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

// Replaces {n} by arguments[n] (see above).
std::string formatLocalized(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace engine
