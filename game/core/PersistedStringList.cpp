#include "game/core/PersistedStringList.h"

#include <algorithm>

void PersistedStringList::initialize() {
    PersistedValue::initialize();
    cachedValue.reset();
}

std::vector<std::string> PersistedStringList::getValue() {
    lazyInitialize();
    if (cachedValue && allowCashing) return *cachedValue;
    const int32_t count = store().getInt(persistedKey, 0);
    std::vector<std::string> list;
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
