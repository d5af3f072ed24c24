// A string table collection: entries with a key id (never 0), a key name and one text per locale.
// Loaded from content as a data asset ("localization/tables/<name>"):
//   {"type": "StringTableCollection", "fields": {"tableName": "Levels", "entries": [
//     {"id": 12, "key": "pickUpGreen", "values": [{"locale": "en", "text": "Pick up {0} cars"}]}]}}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/scene/field_codec.h"

namespace engine {

struct LocalizedValue {
    std::string locale;
    std::string text;
    static void describe(StructBuilder<LocalizedValue>& b) {
        b.field("locale", &LocalizedValue::locale).field("text", &LocalizedValue::text);
    }
    friend bool operator==(const LocalizedValue&, const LocalizedValue&) = default;
};

struct StringTableEntry {
    int64_t id = 0;
    std::string key;
    std::vector<LocalizedValue> values;
    static void describe(StructBuilder<StringTableEntry>& b) {
        b.field("id", &StringTableEntry::id)
            .field("key", &StringTableEntry::key)
            .field("values", &StringTableEntry::values);
    }
    friend bool operator==(const StringTableEntry&, const StringTableEntry&) = default;
    // The text for a locale code, or nullptr.
    const std::string* textFor(const std::string& locale) const;
};

class StringTableCollection : public DataAsset {
    PP_TYPE(StringTableCollection, DataAsset)
  public:
    static void describe(TypeBuilder<StringTableCollection>& t);

    std::string tableName;
    std::vector<StringTableEntry> entries;

    const StringTableEntry* findEntry(int64_t id) const;
    const StringTableEntry* findEntry(const std::string& key) const;
};

}  // namespace engine
