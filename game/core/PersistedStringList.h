// A list of texts kept as its count (an integer under the stored key) and its items (strings under the
// key followed by the item's index in decimal). Nothing stored reads as an empty list, whatever the
// default; items past a shorter list saved later stay in the store unread. With allowCashing (on by
// default) reads are served from the list last read or written. getValue hands out a copy, so a caller's
// change never slips into the cache without reaching the store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/PersistedValue.h"

class PersistedStringList : public PersistedValue<std::vector<std::string>> {
    PP_TYPE(PersistedStringList, PersistedValue<std::vector<std::string>>)
  public:
    std::optional<std::vector<std::string>> cachedValue;
    bool allowCashing = true;

    void initialize() override;
    std::vector<std::string> getValue() override;
    void setValue(std::vector<std::string> list) override;
    // Appends `value` and stores the list; false, with nothing written, when duplicates are not allowed
    // and an equal text is already there.
    bool add(const std::string& value, bool allowDuplicates);

    static void describe(engine::TypeBuilder<PersistedStringList>& t) {
        t.field("allowCashing", &PersistedStringList::allowCashing);
    }

  private:
    std::string itemKey(size_t index) const { return persistedKey + std::to_string(index); }
};
