// SplitMix64 (Steele, Lea and Flood): a 64-bit counter run through a fixed mixing function. Used to
// spread a seed over generator state and as the Guid source; its first outputs from state 0 are
// 0xe220a8397b1dcdaf, 0x6e789e6aa1b965f4, 0x06c45d188009454f.
#pragma once

#include <cstdint>

namespace engine {

struct SplitMix64 {
    uint64_t state = 0;

    // The mixing function alone (a strong 64-bit hash finaliser).
    static constexpr uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    constexpr uint64_t next() {
        state += 0x9e3779b97f4a7c15ull;
        return mix(state);
    }
};

}  // namespace engine
