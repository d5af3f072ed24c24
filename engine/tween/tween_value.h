// How tweened values are carried inside the library: every kind packs into four floats, so one slot
// layout serves floats, ints, vectors, colours and rotations. Internal to the tween library.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::tween_detail {

enum class ValueType : uint8_t { Float, Int, Vector2, Vector3, Color, Quaternion };

struct Value {
    float v[4] = {0, 0, 0, 0};
};

template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
    static constexpr ValueType type = ValueType::Float;
    static void pack(float x, Value& out) { out.v[0] = x; }
    static float unpack(const Value& in) { return in.v[0]; }
};
// Ints tween as floats (exact up to 2^24) and are rounded to the nearest whole number when written.
template <>
struct ValueTraits<int> {
    static constexpr ValueType type = ValueType::Int;
    static void pack(int x, Value& out) { out.v[0] = float(x); }
    static int unpack(const Value& in) { return mathf::roundToInt(in.v[0]); }
};
template <>
struct ValueTraits<Vector2> {
    static constexpr ValueType type = ValueType::Vector2;
    static void pack(Vector2 x, Value& out) { out.v[0] = x.x, out.v[1] = x.y; }
    static Vector2 unpack(const Value& in) { return {in.v[0], in.v[1]}; }
};
template <>
struct ValueTraits<Vector3> {
    static constexpr ValueType type = ValueType::Vector3;
    static void pack(Vector3 x, Value& out) { out.v[0] = x.x, out.v[1] = x.y, out.v[2] = x.z; }
    static Vector3 unpack(const Value& in) { return {in.v[0], in.v[1], in.v[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr ValueType type = ValueType::Color;
    static void pack(Color x, Value& out) { out.v[0] = x.r, out.v[1] = x.g, out.v[2] = x.b, out.v[3] = x.a; }
    static Color unpack(const Value& in) { return {in.v[0], in.v[1], in.v[2], in.v[3]}; }
};
template <>
struct ValueTraits<Quaternion> {
    static constexpr ValueType type = ValueType::Quaternion;
    static void pack(Quaternion x, Value& out) {
        out.v[0] = x.x, out.v[1] = x.y, out.v[2] = x.z, out.v[3] = x.w;
    }
    static Quaternion unpack(const Value& in) { return {in.v[0], in.v[1], in.v[2], in.v[3]}; }
};

template <class T>
concept TweenableValue = requires {
    ValueTraits<T>::type;
};

// Number of float components a value kind uses.
constexpr int componentCount(ValueType t) {
    switch (t) {
        case ValueType::Float:
        case ValueType::Int:
            return 1;
        case ValueType::Vector2:
            return 2;
        case ValueType::Vector3:
            return 3;
        case ValueType::Color:
        case ValueType::Quaternion:
            return 4;
    }
    return 1;
}

}  // namespace engine::tween_detail
