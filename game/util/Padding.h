// Screen or camera padding on four sides. Equality is approximate per side (the engine's float
// comparison); two absent paddings are equal, an absent one equals no present one.
#pragma once

#include <string>

#include "engine/scene/field_codec.h"

class Padding {
  public:
    float left = 0.0f;
    float right = 0.0f;
    float up = 0.0f;
    float down = 0.0f;

    static const Padding kZero;

    constexpr Padding() = default;
    constexpr explicit Padding(float padding) : left(padding), right(padding), up(padding), down(padding) {}
    constexpr Padding(float left, float right, float up, float down)
        : left(left), right(right), up(up), down(down) {}

    friend bool operator==(const Padding& a, const Padding& b);
    // The comparison with absent paddings.
    static bool equals(const Padding* a, const Padding* b);
    size_t hashCode() const;
    // "[left,right,up,down]", invariant float text.
    std::string toString() const;

    static void describe(engine::StructBuilder<Padding>& b) {
        b.field("left", &Padding::left)
            .field("right", &Padding::right)
            .field("up", &Padding::up)
            .field("down", &Padding::down);
    }
};

inline constexpr Padding Padding::kZero{};
