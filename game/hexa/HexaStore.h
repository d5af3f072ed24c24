// The one way the hexagon family changes its stored values. Each change is written into the settings
// store and a save is requested at once: in the app that hands the values to the store's coalesced
// background writer (nothing waits for the disk on the frame, and a kill loses at most the write in
// flight); a store without the writer saves at once. A group of changes stores its values with the
// store's setters and then calls requestSave() once.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/settings/settings.h"

namespace Hexa {

// Requests a save of every value stored so far. The result is the store's: a failure (also reported by
// the store itself) may be that of an earlier background write.
engine::SaveResult requestSave();

// Stores the value under `key`, then requests a save.
void storeInt(std::string_view key, int32_t value);

}  // namespace Hexa
