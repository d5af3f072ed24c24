/*
 * Forwards to the one settings store, writing a value before asking for its save.
 */
#include "game/hexa/HexaStore.h"

namespace Hexa {

engine::SaveResult requestSave() {
    return engine::Settings::instance().save();
}

void storeInt(std::string_view key, int32_t value) {
    engine::Settings::instance().setInt(key, value);
    requestSave();
}

}  // namespace Hexa
