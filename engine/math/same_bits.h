// Exact equality of plain values without padding (floats, vectors, quaternions), bit for bit: what a
// result cached from those values needs (== treats -0 and 0 alike and NaN as unequal, and the vectors'
// == allows a tolerance).
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "sameBits compares plain values");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
