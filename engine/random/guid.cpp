/*
 * Makes, reads, prints and hashes 128-bit identifiers held as two 64-bit halves. newGuid() and
 * seedSource() share one Source and both hold its mutex, so a reseed cannot fall between the two
 * draws of one identifier. parse() and toString() go from the top digit of high to the bottom
 * digit of low.
 */
#include "engine/random/guid.h"

#include <mutex>
#include <random>

#include "engine/random/splitmix64.h"

namespace engine {

namespace {

struct Source {
    std::mutex mutex;
    SplitMix64 stream;
    bool seeded = false;
};

Source& source() {
    static Source s;
    return s;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool isDashPosition(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

Guid Guid::newGuid() {
    Source& s = source();
    uint64_t high, low;
    {
        std::lock_guard lock(s.mutex);
        // Skipped once seedSource() has set the flag, so entropy does not overwrite a chosen seed.
        if (!s.seeded) {
            std::random_device device;
            s.stream.state = (uint64_t(device()) << 32) ^ device();
            s.seeded = true;
        }
        high = s.stream.next();
        low = s.stream.next();
    }
    // Version 4 and the RFC 4122 variant, so the text form reads as a standard random UUID.
    high = (high & ~0xf000ull) | 0x4000ull;
    // The top byte keeps its lower six bits: 0xff becomes 0xbf, so the 17th hex digit is 8, 9, a
    // or b.
    low = (low & ~(0xc0ull << 56)) | (0x80ull << 56);
    return {high, low};
}

void Guid::seedSource(uint64_t seed) {
    Source& s = source();
    std::lock_guard lock(s.mutex);
    s.stream.state = seed;
    s.seeded = true;
}

std::optional<Guid> Guid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid g;
    int digits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int v = hexValue(text[i]);
        if (v < 0) return std::nullopt;
        // 36 characters less four dashes leave 32 digits, 16 for each half, so no digit is shifted
        // out.
        uint64_t& half = digits < 16 ? g.high : g.low;
        half = (half << 4) | uint64_t(v);
        ++digits;
    }
    return g;
}

uint64_t Guid::hash() const {
    return SplitMix64::mix(high ^ SplitMix64::mix(low));
}

std::string Guid::toString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int digit = 0; digit < 32; ++digit) {
        if (digit == 8 || digit == 12 || digit == 16 || digit == 20) out.push_back('-');
        const uint64_t half = digit < 16 ? high : low;
        // Digit 0 shifts by 60 and digit 15 by 0; digit 16 starts again at 60, now in low.
        const int shift = (15 - digit % 16) * 4;
        out.push_back(kHex[(half >> shift) & 0xf]);
    }
    return out;
}

}  // namespace engine
