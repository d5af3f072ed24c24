#include "game/util/StoredCounters.h"

#include <string>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace StoredCounters {

// For example, 12 with a range of 0..10 logs a warning, stores 10 and returns 10; a value in range
// touches neither log nor store.
int32_t clampStored(std::string_view key, int32_t value, int32_t lo, int32_t hi) {
    if (value >= lo && value <= hi) return value;
    const int32_t clamped = value < lo ? lo : hi;
    engine::Log::warning("settings: the stored \"" + std::string(key) + "\" is " + std::to_string(value) +
                         ", outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; " +
                         std::to_string(clamped) + " is used");
    engine::Settings::instance().setInt(key, clamped);
    return clamped;
}

int32_t readClamped(std::string_view key, int32_t missing, int32_t lo, int32_t hi) {
    const engine::Settings& store = engine::Settings::instance();
    // getInt answers its default for a key of another type too: two defaults tell an integer apart.
    const int32_t first = store.getInt(key, 0);
    // A stored 0 answers 0 both times and goes on to the clamp; a missing key answers 0, then 1.
    // Any other first answer can only be a stored integer, so the second read is skipped.
    if (first == 0 && store.getInt(key, 1) == 1) return missing;
    return clampStored(key, first, lo, hi);
}

}  // namespace StoredCounters
