/*
 * Hashes a snapshot by folding the count and then the two end cells into the path's hash, so their
 * order affects the result.
 */
#include "game/roadsort/board/PathState.h"

#include <functional>

namespace RoadSort {

size_t PathState::hash() const {
    size_t h = std::hash<engine::Handle<const DrawablePath>>()(path);
    const auto combine = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    combine(std::hash<int>()(pointCount));
    combine(std::hash<IntVec2>()(firstCell));
    combine(std::hash<IntVec2>()(lastCell));
    return h;
}

}  // namespace RoadSort
