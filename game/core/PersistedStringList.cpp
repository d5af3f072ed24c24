#include "game/core/PersistedStringList.h"

#include <algorithm>

#include "engine/log/log.h"

void PersistedStringList::initialize() {
    PersistedValue::initialize();
    cachedValue.reset();
}

std::vector<std::string> PersistedStringList::getValue() {
    lazyInitialize();
    if (cachedValue && allowCashing) return *cachedValue;
    const int32_t count = store().getInt(persistedKey, 0);
    std::vector<std::string> list;
    // Every item is a key of its own beside the count, so a count past what the store holds is corrupt:
    // such a list is read up to its first missing item, never allocated at the stored length.
    const size_t itemsTheStoreCanHold = store().keyCount() > 0 ? store().keyCount() - 1 : 0;
    if (count < 0 || size_t(count) > itemsTheStoreCanHold) {
        for (size_t i = 0; i < itemsTheStoreCanHold && store().hasKey(itemKey(i)); ++i)
            list.push_back(store().getString(itemKey(i), ""));
        // The count is written back through the usual save, so the next read finds it sound and says nothing.
        engine::Log::error("PersistedStringList: the stored count " + std::to_string(count) + " of \"" +
                           persistedKey + "\" is " +
                           (count < 0 ? "negative" : "more than the settings hold") + "; set it to the " +
                           std::to_string(list.size()) + " items stored");
        store().setInt(persistedKey, int32_t(list.size()));
        flush();
        cachedValue = list;
        return list;
    }
    list.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(store().getString(itemKey(size_t(i)), ""));
    cachedValue = list;
    return list;
}

void PersistedStringList::setValue(std::vector<std::string> list) {
    lazyInitialize();
    store().setInt(persistedKey, int32_t(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        store().setString(itemKey(i), list[i]);
    cachedValue = std::move(list);
    flush();
}

bool PersistedStringList::add(const std::string& value, bool allowDuplicates) {
    std::vector<std::string> copy = getValue();
    if (!allowDuplicates && std::find(copy.begin(), copy.end(), value) != copy.end()) return false;
    copy.push_back(value);
    setValue(std::move(copy));
    return true;
}

PP_TYPE_IMPL(PersistedStringList)
