#include "game/util/Padding.h"

#include <functional>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

bool operator==(const Padding& a, const Padding& b) {
    using engine::mathf::approximately;
    return approximately(a.left, b.left) && approximately(a.right, b.right) && approximately(a.up, b.up) &&
           approximately(a.down, b.down);
}

bool Padding::equals(const Padding* a, const Padding* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

size_t Padding::hashCode() const {
    std::hash<float> h;
    size_t seed = h(left);
    for (float f : {right, up, down})
        seed = seed * 31 + h(f);
    return seed;
}

std::string Padding::toString() const {
    return "[" + engine::invariant(left) + "," + engine::invariant(right) + "," + engine::invariant(up) +
           "," + engine::invariant(down) + "]";
}
