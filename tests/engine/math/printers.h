// Readable failure messages for math values in tests.
#pragma once

#include <ostream>

#include "engine/math/math.h"

namespace engine {

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print. They are inline because several test files include this
// header.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Vector2Int v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3Int v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// w comes last, matching the order of the brace initialiser.
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The int casts print channels as numbers; a stream writes an 8-bit integer as a character.
inline void PrintTo(Color32 c, std::ostream* os) {
    *os << "rgba32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
// The nested PrintTo calls need their overloads declared above this one.
inline void PrintTo(const Bounds& b, std::ostream* os) {
    *os << "bounds(center ";
    PrintTo(b.center, os);
    *os << ", extents ";
    PrintTo(b.extents, os);
    *os << ")";
}
// Reads by (row, col), so the printout looks like the written matrix although storage is
// column-major.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    for (int row = 0; row < 4; ++row)
        *os << "\n  [" << m(row, 0) << ", " << m(row, 1) << ", " << m(row, 2) << ", " << m(row, 3) << "]";
}

}  // namespace engine
