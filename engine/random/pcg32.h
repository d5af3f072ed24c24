// PCG32 (O'Neill's PCG-XSH-RR 64/32): a 64-bit linear congruential state (multiplier
// 6364136223846793005, odd increment chosen by the stream) whose 32-bit output is an xorshift of the
// high bits rotated by the top five. Seeded exactly as the reference pcg32_srandom_r, so
// Pcg32(42, 54) yields 0xa15c02b7, 0x7b47f409, 0xba1d3330, ... Pure integer arithmetic: the same
// sequence on every compiler and machine.
#pragma once

#include <cstdint>

namespace engine {

// Lemire's multiply-shift range reduction with rejection: a uniform 32-bit source mapped onto
// [0, bound) with no bias. Draws a second time only for the few low products below 2^32 mod bound.
// bound 0 gives 0 without drawing.
template <class NextU32>
uint32_t boundedUniform(uint32_t bound, NextU32&& next) {
    if (bound == 0) return 0;
    uint64_t product = uint64_t(next()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
        while (low < threshold) {
            product = uint64_t(next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

class Pcg32 {
  public:
    Pcg32(uint64_t initState, uint64_t stream);

    // Inline: level generation draws tens of thousands of these per board.
    uint32_t nextU32() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ull + increment_;
        const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const uint32_t rotation = static_cast<uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t bounded(uint32_t bound) {
        return boundedUniform(bound, [this] { return nextU32(); });
    }

  private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
