/*
 * Seeds the generator by stepping it before and after adding initState.
 */
#include "engine/random/pcg32.h"

namespace engine {

Pcg32::Pcg32(uint64_t initState, uint64_t stream) : increment_((stream << 1u) | 1u) {
    nextU32();
    state_ += initState;
    nextU32();
}

}  // namespace engine
