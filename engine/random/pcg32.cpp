#include "engine/random/pcg32.h"

namespace engine {

Pcg32::Pcg32(uint64_t initState, uint64_t stream) : increment_((stream << 1u) | 1u) {
    nextU32();
    state_ += initState;
    nextU32();
}

uint32_t Pcg32::nextU32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

}  // namespace engine
