// Feeds arbitrary bytes to the comparison of app version texts (the feature flags' upgrade check): the
// input split at its first newline gives two versions. Sameness must be reflexive and symmetric, and a
// dotted version must read back from its own parts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/VersionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\n'), input.size());
    const std::string_view a = input.substr(0, split);
    const std::string_view b = split < input.size() ? input.substr(split + 1) : std::string_view();
    if (!game::sameVersion(a, a) || !game::sameVersion(b, b)) std::abort();
    if (game::sameVersion(a, b) != game::sameVersion(b, a)) std::abort();
    if (const auto parts = game::versionParts(a)) {
        std::string printed;
        for (size_t i = 0; i < parts->size(); ++i)
            printed += (i ? "." : "") + std::to_string((*parts)[i]);
        if (game::versionParts(printed) != parts || !game::sameVersion(printed, a)) std::abort();
    }
    return 0;
}
