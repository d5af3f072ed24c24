/*
 * Finds localized texts by linear search: findEntry selects an entry by id or key, and textFor
 * then selects its text for a locale.
 */
#include "engine/localization/string_table.h"

namespace engine {

void StringTableCollection::describe(TypeBuilder<StringTableCollection>& t) {
    t.field("tableName", &StringTableCollection::tableName).field("entries", &StringTableCollection::entries);
}

const std::string* StringTableEntry::textFor(const std::string& locale) const {
    for (const auto& v : values)
        if (v.locale == locale) return &v.text;
    return nullptr;
}

const StringTableEntry* StringTableCollection::findEntry(int64_t id) const {
    // Zero is the default id of an entry, so this keeps entries that never got an id from
    // matching.
    if (id == 0) return nullptr;
    for (const auto& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

const StringTableEntry* StringTableCollection::findEntry(const std::string& key) const {
    for (const auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

}  // namespace engine

PP_TYPE_IMPL(engine::StringTableCollection)
