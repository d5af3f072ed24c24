// 128-bit identifiers (version-4 layout: 122 random bits). New ones come from one process-wide source,
// a SplitMix64 stream seeded from the operating system's entropy on first use, or from seedSource() so
// tests and replays get the same identifiers every run. Safe to call from any thread.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Guid {
    uint64_t high = 0, low = 0;

    static Guid newGuid();
    // Restarts the process source from seed: the following newGuid() calls repeat exactly.
    static void seedSource(uint64_t seed);
    // Accepts the 36-character form toString() writes, either case; nothing else.
    static std::optional<Guid> parse(std::string_view text);

    bool isEmpty() const { return high == 0 && low == 0; }
    // Well mixed, so it can seed a generator.
    uint64_t hash() const;
    // Lowercase "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    std::string toString() const;

    friend auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& g) const noexcept { return size_t(g.hash()); }
};
