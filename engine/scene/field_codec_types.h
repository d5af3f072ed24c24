// Field kinds for the engine's math types and for references (Handle<T>).
//
// In content JSON:
//   Vector2 [x, y]   Vector3 [x, y, z]   Vector4 [x, y, z, w]   Vector2Int / Vector3Int [x, y(, z)]
//   (integers) Quaternion [x, y, z, w] (normalised when read)   Color [r, g, b] or [r, g, b, a] (a defaults
//   to 1) Rect {"x", "y", "width", "height"}   FloatRange {"minimum", "maximum"}   Bounds {"center": [x, y,
//   z], "extents": [x, y, z]}
// Keys missing from an object keep the field's current value; unknown keys are reported.
// Equality (used to leave defaults out when writing) compares components exactly.
//
// A Handle<T> is copied through CloneContext::remap (references inside a cloned template point at the
// copies), written through WriteContext::reference and read through ReadContext::resolve; a reference to
// an object that is not a T is reported and leaves the handle none. null reads and writes as none.
#pragma once

#include <array>
#include <string>
#include <typeinfo>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "engine/math/vector3int.h"
#include "engine/math/vector4.h"
#include "engine/random/float_range.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"

namespace engine {

namespace detail {

// Reads a fixed-length array of numbers into out; `minimum` elements at least, up to N.
template <class E, size_t N>
bool readNumberArray(const nlohmann::json& in, std::array<E, N>& out, size_t minimum, ReadContext& c,
                     const char* expected) {
    namespace ja = json_access;
    // The size is asked only of an array; the 0 used for anything else never reaches the loop,
    // because the check below refuses it first. Color passes a minimum of 3 with N at 4, so it
    // takes 3 or 4 elements and refuses 2 or 5.
    const size_t n = ja::isArray(in) ? ja::size(in) : 0;
    if (!ja::isArray(in) || n < minimum || n > N) {
        c.fail(expected);
        return false;
    }
    // Elements from n onwards keep what the caller put into out, which is how an optional last
    // element gets its default. A failure at element k leaves the earlier ones already
    // overwritten, so out may be used only after a true return.
    for (size_t k = 0; k < n; ++k) {
        const auto& v = ja::at(in, k);
        // Integer kinds insist on integer elements, so 2.5 is refused for a Vector2Int.
        const bool ok = std::is_integral_v<E> ? ja::isInteger(v) : ja::isNumber(v);
        if (!ok) {
            c.fail(expected);
            return false;
        }
        if constexpr (std::is_integral_v<E>) {
            out[k] = E(ja::getInt(v));
        } else if (!ja::getFinite(v, out[k])) {
            // The element is a number but does not fit E, so the message says more than the
            // expected form: for a Vector2 it becomes "[x, y] of numbers in float range". The path
            // in the report stays that of the whole list, not of the element.
            c.fail(std::string(expected) + " of numbers in float range");
            return false;
        }
    }
    return true;
}

// A struct of floats stored as a JSON array; Members lists pointers to its members in order.
template <class T, class E, auto... Members>
struct ArrayTraits {
    // The number of listed members is both the length of the written list and the longest list a
    // read accepts.
    static constexpr size_t kSize = sizeof...(Members);
    static void copy(T& d, const T& s, const CloneContext&) { d = s; }
    // Only the members listed in Members are compared, and the fold stops at the first difference.
    // A NaN component makes a value unequal even to itself, while -0 and 0 count as equal.
    static bool equals(const T& a, const T& b) { return ((a.*Members == b.*Members) && ...); }
    static void write(const T& v, nlohmann::json& o, const WriteContext&) {
        // The comma fold runs left to right, so elements are appended in the order of Members.
        // Changing that order in a specialisation changes the meaning of content already written.
        json_access::makeArray(o);
        (writeNumber(json_access::append(o), v.*Members), ...);
    }
    // Integer components must be stored as JSON integers, because readNumberArray accepts nothing
    // else for an integral E.
    static void writeNumber(nlohmann::json& o, E x) {
        if constexpr (std::is_integral_v<E>)
            json_access::setInt(o, int64_t(x));
        else
            json_access::setDouble(o, double(jsonNumber(x)));
    }
    // Reads into a temporary array and assigns the members only after the whole list has passed,
    // so v is unchanged when this returns false. The problem has been reported by then; callers
    // need not report it again.
    static bool readInto(T& v, const nlohmann::json& i, ReadContext& c, size_t minimum,
                         const char* expected) {
        // Starting from the current members gives a value to elements that a shorter list leaves
        // out. Color relies on this: with alpha preset to 1, [0.2, 0.4, 0.6] fills the first three
        // slots and the fourth stays 1.
        std::array<E, kSize> values{(v.*Members)...};
        if (!readNumberArray(i, values, minimum, c, expected)) return false;
        // The comma operator orders the assignments, so k++ pairs values[0] with the first listed
        // member, values[1] with the second, and so on.
        size_t k = 0;
        ((v.*Members = values[k++]), ...);
        return true;
    }
};

// The registered type name of an object (type_info.cpp).
const std::string& registeredTypeName(const Object& o);
// A reference as WriteContext::reference writes it; null for none (type_info.cpp).
void writeReference(const Object* target, nlohmann::json& out, const WriteContext& c);

// Gives a name for T in error messages. Without a staticTypeName() it falls back on typeid, whose
// text differs between compilers and may be mangled, so the result suits messages but not stored
// content.
template <class T>
const char* typeNameOf() {
    if constexpr (requires { T::staticTypeName(); })
        return T::staticTypeName();
    else
        return typeid(T).name();
}

}  // namespace detail

// The minimum passed to readInto equals the number of members, so both components are required and
// a list of any other length leaves v as it was.
template <>
struct FieldTraits<Vector2> : detail::ArrayTraits<Vector2, float, &Vector2::x, &Vector2::y> {
    static const char* kind() { return "Vector2"; }
    static void read(Vector2& v, const nlohmann::json& i, ReadContext& c) { readInto(v, i, c, 2, "[x, y]"); }
};

template <>
struct FieldTraits<Vector3> : detail::ArrayTraits<Vector3, float, &Vector3::x, &Vector3::y, &Vector3::z> {
    static const char* kind() { return "Vector3"; }
    static void read(Vector3& v, const nlohmann::json& i, ReadContext& c) {
        readInto(v, i, c, 3, "[x, y, z]");
    }
};

template <>
struct FieldTraits<Vector4>
    : detail::ArrayTraits<Vector4, float, &Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w> {
    static const char* kind() { return "Vector4"; }
    static void read(Vector4& v, const nlohmann::json& i, ReadContext& c) {
        readInto(v, i, c, 4, "[x, y, z, w]");
    }
};

// One bad element refuses the whole list: [1, 2.5] is reported and does not set x to 1.
template <>
struct FieldTraits<Vector2Int> : detail::ArrayTraits<Vector2Int, int, &Vector2Int::x, &Vector2Int::y> {
    static const char* kind() { return "Vector2Int"; }
    static void read(Vector2Int& v, const nlohmann::json& i, ReadContext& c) {
        readInto(v, i, c, 2, "[x, y] of integers");
    }
};

template <>
struct FieldTraits<Vector3Int>
    : detail::ArrayTraits<Vector3Int, int, &Vector3Int::x, &Vector3Int::y, &Vector3Int::z> {
    static const char* kind() { return "Vector3Int"; }
    static void read(Vector3Int& v, const nlohmann::json& i, ReadContext& c) {
        readInto(v, i, c, 3, "[x, y, z] of integers");
    }
};

template <>
struct FieldTraits<Quaternion>
    : detail::ArrayTraits<Quaternion, float, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w> {
    static const char* kind() { return "Quaternion"; }
    static void read(Quaternion& v, const nlohmann::json& i, ReadContext& c) {
        // The copy keeps v out of reach until the list is accepted, and only an accepted list is
        // normalised. For example, [0, 0, 0, 2] is stored as [0, 0, 0, 1], so the value held can
        // differ from the numbers in the content.
        Quaternion q = v;
        if (readInto(q, i, c, 4, "[x, y, z, w]")) v = q.normalized();
    }
};

template <>
struct FieldTraits<Color> : detail::ArrayTraits<Color, float, &Color::r, &Color::g, &Color::b, &Color::a> {
    static const char* kind() { return "Color"; }
    static void read(Color& v, const nlohmann::json& i, ReadContext& c) {
        // Alpha is preset to 1 rather than kept from v, so a half transparent default becomes
        // opaque when the content says [1, 0, 0]. This is done on a copy because a refused list
        // must not change the alpha of v.
        Color read = v;
        read.a = 1;
        if (readInto(read, i, c, 3, "[r, g, b] or [r, g, b, a]")) v = read;
    }
};

namespace detail {

// Reads the keys of a JSON object one by one; unknown keys are reported.
template <class F>
void readObjectKeys(const nlohmann::json& i, ReadContext& c, const char* expected,
                    std::initializer_list<const char*> known, F&& readKey) {
    if (!json_access::isObject(i)) {
        c.fail(expected);
        return;
    }
    // The path is extended for each key and restored at the end, so errors raised inside readKey
    // name the exact member. With base "/objects/2/area", a bad width is reported at
    // "/objects/2/area/width".
    const std::string base = c.path;
    json_access::forEachMember(i, [&](const std::string& key, const nlohmann::json& value) {
        c.path = base + "/" + key;
        bool isKnown = false;
        // key is a std::string, so this compares the text and not the pointers.
        for (const char* k : known)
            isKnown = isKnown || key == k;
        // readKey sees only keys from known, and the callers depend on that: their last branch
        // stands for the one key left over. With an error handler set, an unknown key is reported
        // and the remaining keys are still read.
        if (isKnown)
            readKey(key, value);
        else
            c.fail("one of the keys of " + std::string(expected));
    });
    c.path = base;
}

}  // namespace detail

// Members are read in place, one by one, unlike the list kinds, which change all or nothing. With
// an error handler set, {"x": 5, "width": "a"} sets x to 5 and reports only width.
template <>
struct FieldTraits<Rect> {
    static const char* kind() { return "Rect"; }
    static void copy(Rect& d, const Rect& s, const CloneContext&) { d = s; }
    static bool equals(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    static void write(const Rect& v, nlohmann::json& o, const WriteContext&) {
        json_access::makeObject(o);
        // The key names written here must match the list given to readObjectKeys below, or written
        // content would come back as unknown keys.
        json_access::setDouble(json_access::member(o, "x"), jsonNumber(v.x));
        json_access::setDouble(json_access::member(o, "y"), jsonNumber(v.y));
        json_access::setDouble(json_access::member(o, "width"), jsonNumber(v.width));
        json_access::setDouble(json_access::member(o, "height"), jsonNumber(v.height));
    }
    static void read(Rect& v, const nlohmann::json& i, ReadContext& c) {
        detail::readObjectKeys(
            i, c, "{\"x\", \"y\", \"width\", \"height\"}", {"x", "y", "width", "height"},
            [&](const std::string& key, const nlohmann::json& value) {
                // Whatever is not x, y or width is taken as height, which holds because
                // readObjectKeys lets only the four listed keys through. A further key needs a
                // branch here as well as a place in the list.
                float& f = key == "x" ? v.x : key == "y" ? v.y : key == "width" ? v.width : v.height;
                FieldTraits<float>::read(f, value, c);
            });
    }
};

template <>
struct FieldTraits<FloatRange> {
    static const char* kind() { return "FloatRange"; }
    static void copy(FloatRange& d, const FloatRange& s, const CloneContext&) { d = s; }
    static bool equals(const FloatRange& a, const FloatRange& b) {
        return a.minimum == b.minimum && a.maximum == b.maximum;
    }
    static void write(const FloatRange& v, nlohmann::json& o, const WriteContext&) {
        json_access::makeObject(o);
        json_access::setDouble(json_access::member(o, "minimum"), jsonNumber(v.minimum));
        json_access::setDouble(json_access::member(o, "maximum"), jsonNumber(v.maximum));
    }
    // The two ends are read independently and in whatever order the keys arrive; they are neither
    // compared nor swapped.
    static void read(FloatRange& v, const nlohmann::json& i, ReadContext& c) {
        detail::readObjectKeys(i, c, "{\"minimum\", \"maximum\"}", {"minimum", "maximum"},
                               [&](const std::string& key, const nlohmann::json& value) {
                                   // Both branches are lvalues of the same type, so the
                                   // conditional yields a reference and the read goes straight
                                   // into the chosen member.
                                   FieldTraits<float>::read(key == "minimum" ? v.minimum : v.maximum, value,
                                                            c);
                               });
    }
};

template <>
struct FieldTraits<Bounds> {
    static const char* kind() { return "Bounds"; }
    static void copy(Bounds& d, const Bounds& s, const CloneContext&) { d = s; }
    static bool equals(const Bounds& a, const Bounds& b) {
        return FieldTraits<Vector3>::equals(a.center, b.center) &&
               FieldTraits<Vector3>::equals(a.extents, b.extents);
    }
    static void write(const Bounds& v, nlohmann::json& o, const WriteContext& c) {
        json_access::makeObject(o);
        FieldTraits<Vector3>::write(v.center, json_access::member(o, "center"), c);
        FieldTraits<Vector3>::write(v.extents, json_access::member(o, "extents"), c);
    }
    static void read(Bounds& v, const nlohmann::json& i, ReadContext& c) {
        detail::readObjectKeys(i, c, "{\"center\", \"extents\"}", {"center", "extents"},
                               [&](const std::string& key, const nlohmann::json& value) {
                                   // Each vector is accepted or refused as a whole, independently
                                   // of the other: a bad center keeps its old value while extents
                                   // can still change.
                                   FieldTraits<Vector3>::read(key == "center" ? v.center : v.extents, value,
                                                              c);
                               });
    }
};

template <class T>
struct FieldTraits<Handle<T>> {
    static const char* kind() { return "reference"; }
    static void copy(Handle<T>& d, const Handle<T>& s, const CloneContext& c) {
        // A handle whose get() gives null is copied as none, without asking remap.
        T* target = s.get();
        if (!target) {
            d = Handle<T>();
            return;
        }
        // An empty remap function is allowed and means the copy refers to the same object as the
        // source.
        Object* mapped = c.remap ? c.remap(static_cast<Object*>(target)) : static_cast<Object*>(target);
        // dynamic_cast turns a null or an object of another type into null, so an unsuitable
        // result from remap makes the copy none instead of a wrongly typed pointer.
        d = Handle<T>(dynamic_cast<T*>(mapped));
    }
    // Compares identity, not content: handles to two identical objects differ, and two handles
    // that both give null are equal.
    static bool equals(const Handle<T>& a, const Handle<T>& b) { return a.get() == b.get(); }
    static void write(const Handle<T>& v, nlohmann::json& o, const WriteContext& c) {
        detail::writeReference(v.get(), o, c);
    }
    static void read(Handle<T>& v, const nlohmann::json& i, ReadContext& c) {
        if (json_access::isNull(i)) {
            v = Handle<T>();
            return;
        }
        // With no resolver the handle keeps its current value, whereas an unresolved or wrongly
        // typed reference below clears it.
        if (!c.resolve) {
            c.fail("a reference that can be resolved here");
            return;
        }
        Object* o = c.resolve(i, c);
        if (!o) {
            // resolve reported why.
            v = Handle<T>();
            return;
        }
        // resolve knows nothing of T, so the type is checked here. The message gives both sides,
        // for instance a reference to a Camera that refers to 'Lamp' of type GameObject.
        T* typed = dynamic_cast<T*>(o);
        if (!typed) {
            c.fail(std::string("a reference to a ") + detail::typeNameOf<T>() + ", but it refers to '" +
                   o->name() + "' of type " + detail::registeredTypeName(*o));
            v = Handle<T>();
            return;
        }
        v = Handle<T>(typed);
    }
};

}  // namespace engine
