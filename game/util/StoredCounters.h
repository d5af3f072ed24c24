// Stored counters: a number read back from the settings store is whatever an earlier run, another version
// or a hand-edited file left there. So counters move by saturating arithmetic (they stop at the int32
// limits instead of wrapping round, and -INT_MIN is never taken) and are clamped into their range when
// read.
//
// A stored value found outside its range is logged once, as one warning naming the key, and the clamped
// value is written back into the store (not saved: the caller's next save writes it), so the next read
// finds it in range and says nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace StoredCounters {

inline constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// `value` as an int32, stopped at the int32 limits.
constexpr int32_t saturate(int64_t value) {
    return value < kMin ? kMin : value > kMax ? kMax : int32_t(value);
}
constexpr int32_t saturatingAdd(int32_t value, int32_t change) {
    return saturate(int64_t(value) + change);
}
constexpr int32_t saturatingSub(int32_t value, int32_t change) {
    return saturate(int64_t(value) - change);
}
constexpr int32_t saturatingMul(int32_t a, int32_t b) {
    return saturate(int64_t(a) * b);
}

// `value`, read from the store under `key`, clamped to lo..hi (lo <= hi). A value outside the range is
// reported and repaired as described above.
int32_t clampStored(std::string_view key, int32_t value, int32_t lo, int32_t hi);

// The integer stored under `key` clamped to lo..hi; `missing` (as given) when the key holds no integer.
int32_t readClamped(std::string_view key, int32_t missing, int32_t lo, int32_t hi);

}  // namespace StoredCounters
