// Feeds arbitrary bytes to the reading of a stored date-time (the hexagon family's tick text, as the
// lives and free-ads timers read it). A text that reads back must print as the same number and read
// back again to it, and its local day must hold it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/hexa/LocalTicks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Hexa::LocalTicks> ticks = Hexa::parseTicks(text);
    if (!ticks) return 0;
    if (*ticks < 0) std::abort();
    const std::string printed = Hexa::ticksText(*ticks);
    if (Hexa::parseTicks(printed) != ticks) std::abort();
    const Hexa::LocalTicks midnight = Hexa::localMidnight(*ticks);
    if (midnight > *ticks || *ticks - midnight >= Hexa::kTicksPerDay) std::abort();
    return 0;
}
