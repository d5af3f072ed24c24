/*
 * Seeds a PCG32 generator and shapes its output into bounded integers and doubles. Both
 * constructors go through seeded(), the default one with the hash of a new Guid.
 */
#include "engine/random/random.h"

#include <climits>

#include "engine/random/guid.h"
#include "engine/random/splitmix64.h"

namespace engine {

Pcg32 Random::seeded(uint64_t seed) {
    SplitMix64 mixer{seed};
    const uint64_t state = mixer.next();  // sequenced: state first, then stream
    const uint64_t stream = mixer.next();
    return Pcg32(state, stream);
}

Random::Random() : Random(Guid::newGuid().hash()) {}

Random::Random(uint64_t seed) : pcg_(seeded(seed)) {}

int Random::next() {
    return static_cast<int>(pcg_.bounded(uint32_t(INT_MAX)));
}

int Random::next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits avoids int overflow: INT_MIN to INT_MAX gives 4294967295, which still
    // fits uint32_t.
    const auto span = static_cast<uint32_t>(int64_t(maxExclusive) - int64_t(minInclusive));
    return static_cast<int>(int64_t(minInclusive) + pcg_.bounded(span));
}

double Random::nextDouble() {
    const uint64_t high = pcg_.nextU32() >> 5;  // 27 bits
    const uint64_t low = pcg_.nextU32() >> 6;   // 26 bits
    // 27 + 26 bits fill a double's 53-bit precision, so the largest result is 1 - 2^-53.
    return double((high << 26) | low) * 0x1.0p-53;
}

}  // namespace engine
