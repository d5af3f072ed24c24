// How one field's value is copied (template cloning), written to and read from content JSON.
// FieldTraits<T> is specialised per value kind; codecFor<T>() gives the shared codec object.
// Kinds built in here: bool, integers, float, double, std::string, math types, enums registered with
// PP_ENUM, Handle<T>, std::vector of any supported kind, and plain structs with a static describe().
// Other modules add kinds (resource references, designer-bound events) by specialising FieldTraits.
// The JSON side goes through json_access.h, so this header needs only nlohmann/json_fwd.hpp.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/json_access.h"
#include "engine/scene/object.h"

namespace engine {

template <class T>
class Handle;

// Remaps references inside a cloned template to the copies; references outside stay as they are.
struct CloneContext {
    std::function<Object*(Object*)> remap = [](Object* o) { return o; };
};

// Content reading: resolves references and reports errors with the JSON path of the field.
struct ReadContext {
    std::string file;
    std::string path;  // JSON path of the value being read, e.g. "/objects/2/components/0/speed"
    // Resolves a reference value ({"ref": <local id>} or {"asset": "<resource path>"}) to an object.
    std::function<Object*(const nlohmann::json&, ReadContext&)> resolve;
    // Called once per problem; loading goes on with the field at its default.
    std::function<void(const std::string& message)> error;
    // Reports "<file>: <path>: expected <expected>" through `error`; throws std::invalid_argument with that
    // text when no error handler is set.
    void fail(const std::string& expected) const;
    std::string message(const std::string& expected) const;
};

// Content writing: turns references back into {"ref": id} or {"asset": path}.
struct WriteContext {
    std::function<nlohmann::json(const Object*)> reference;
};

class ValueCodec {
  public:
    virtual ~ValueCodec() = default;
    virtual const char* kind() const = 0;
    virtual void copy(void* dst, const void* src, const CloneContext& ctx) const = 0;
    virtual void write(const void* value, nlohmann::json& out, const WriteContext& ctx) const = 0;
    virtual void read(void* value, const nlohmann::json& in, ReadContext& ctx) const = 0;
    virtual bool equals(const void* a, const void* b) const = 0;
    // Reads a plain value without references (operation arguments); throws on a wrong type.
    void readPlain(void* value, const nlohmann::json& in) const;
};

template <class T, class Enable = void>
struct FieldTraits;  // specialise: kind(), copy(T&, const T&, ctx), write(const T&, json&, ctx), read(T&,
                     // json, ctx)

template <class T>
class TraitsCodec final : public ValueCodec {
  public:
    const char* kind() const override { return FieldTraits<T>::kind(); }
    void copy(void* d, const void* s, const CloneContext& c) const override {
        FieldTraits<T>::copy(*static_cast<T*>(d), *static_cast<const T*>(s), c);
    }
    void write(const void* v, nlohmann::json& out, const WriteContext& c) const override {
        FieldTraits<T>::write(*static_cast<const T*>(v), out, c);
    }
    void read(void* v, const nlohmann::json& in, ReadContext& c) const override {
        FieldTraits<T>::read(*static_cast<T*>(v), in, c);
    }
    bool equals(const void* a, const void* b) const override {
        return FieldTraits<T>::equals(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
};

template <class T>
const ValueCodec& codecFor() {
    static const TraitsCodec<T> codec;
    return codec;
}

// A number as content JSON stores it. A float becomes the double nearest to its shortest decimal form, so
// 0.1f is written as 0.1 (not 0.10000000149011612) and reads back to the same float: files round trip.
template <class T>
inline auto jsonNumber(T v) {
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(v)) return double(v);
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        double d = v;
        std::from_chars(text, end, d);
        return float(d) == v ? d : double(v);
    } else {
        return v;
    }
}

// Plain copyable values compared with ==.
template <class T>
struct PlainTraitsBase {
    static void copy(T& d, const T& s, const CloneContext&) { d = s; }
    static bool equals(const T& a, const T& b) { return a == b; }
};

template <>
struct FieldTraits<bool> : PlainTraitsBase<bool> {
    static const char* kind() { return "bool"; }
    static void write(const bool& v, nlohmann::json& o, const WriteContext&) { json_access::setBool(o, v); }
    static void read(bool& v, const nlohmann::json& i, ReadContext& c) {
        if (json_access::isBool(i))
            v = json_access::getBool(i);
        else
            c.fail("a boolean");
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : PlainTraitsBase<T> {
    static const char* kind() { return "int"; }
    static void write(const T& v, nlohmann::json& o, const WriteContext&) {
        if constexpr (std::is_signed_v<T>)
            json_access::setInt(o, int64_t(v));
        else
            json_access::setUnsigned(o, uint64_t(v));
    }
    static void read(T& v, const nlohmann::json& i, ReadContext& c) {
        if (json_access::isInteger(i)) {
            auto x = json_access::getInt(i);
            if (x < int64_t(std::numeric_limits<T>::min()) ||
                (x > 0 && uint64_t(x) > uint64_t(std::numeric_limits<T>::max())))
                c.fail("an integer in range");
            else
                v = T(x);
        } else {
            c.fail("an integer");
        }
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainTraitsBase<T> {
    static const char* kind() { return "float"; }
    static void write(const T& v, nlohmann::json& o, const WriteContext&) {
        json_access::setDouble(o, double(jsonNumber(v)));
    }
    static void read(T& v, const nlohmann::json& i, ReadContext& c) {
        if (!json_access::isNumber(i)) {
            c.fail("a number");
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (!json_access::getFinite(i, v))
                c.fail(std::is_same_v<T, float> ? "a number in float range" : "a finite number");
        } else {
            double wide = 0;
            if (json_access::getFinite(i, wide))
                v = T(wide);
            else
                c.fail("a finite number");
        }
    }
};

template <>
struct FieldTraits<std::string> : PlainTraitsBase<std::string> {
    static const char* kind() { return "string"; }
    static void write(const std::string& v, nlohmann::json& o, const WriteContext&) {
        json_access::setString(o, v);
    }
    static void read(std::string& v, const nlohmann::json& i, ReadContext& c) {
        if (json_access::isString(i))
            v = json_access::getString(i);
        else
            c.fail("a string");
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static const char* kind() { return "list"; }
    static void copy(std::vector<T>& d, const std::vector<T>& s, const CloneContext& c) {
        d.resize(s.size());
        for (size_t k = 0; k < s.size(); ++k)
            FieldTraits<T>::copy(d[k], s[k], c);
    }
    static bool equals(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (!FieldTraits<T>::equals(a[k], b[k])) return false;
        return true;
    }
    static void write(const std::vector<T>& v, nlohmann::json& o, const WriteContext& c) {
        json_access::makeArray(o);
        for (const auto& e : v)
            FieldTraits<T>::write(e, json_access::append(o), c);
    }
    static void read(std::vector<T>& v, const nlohmann::json& i, ReadContext& c) {
        if (!json_access::isArray(i)) {
            c.fail("a list");
            return;
        }
        const size_t n = json_access::size(i);
        v.clear();
        v.resize(n);
        std::string base = c.path;
        for (size_t k = 0; k < n; ++k) {
            c.path = base + "/" + std::to_string(k);
            FieldTraits<T>::read(v[k], json_access::at(i, k), c);
        }
        c.path = base;
    }
};

// Enumerations are stored by value name. Declare the names next to the enum:
//   enum class Mode { Fast, Slow };
//   PP_ENUM(Mode, {Mode::Fast, "Fast"}, {Mode::Slow, "Slow"})
// A number is read as the value it stands for when that value has a name; an enumeration of bit flags
// (PP_ENUM_FLAGS(E) next to its PP_ENUM) also takes any combination of its named values, as written for
// combinations. Any other number is refused like an unknown name.
template <class E>
struct EnumNames;  // static const std::vector<std::pair<E, const char*>>& names()
template <class E>
struct EnumIsFlags : std::false_type {};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainTraitsBase<E> {
    static const char* kind() { return "enum"; }
    static void write(const E& v, nlohmann::json& o, const WriteContext&) {
        for (auto& [value, name] : EnumNames<E>::names())
            if (value == v) {
                json_access::setString(o, name);
                return;
            }
        json_access::setInt(o, static_cast<int64_t>(v));
    }
    static void read(E& v, const nlohmann::json& i, ReadContext& c) {
        if (json_access::isString(i)) {
            const std::string& text = json_access::getString(i);
            for (auto& [value, name] : EnumNames<E>::names())
                if (text == name) {
                    v = value;
                    return;
                }
            c.fail("one of the value names of this enumeration");
        } else if (json_access::isInteger(i)) {
            namespace ja = json_access;
            int64_t allFlags = 0;
            for (auto& [value, name] : EnumNames<E>::names()) {
                if (ja::getInt(i) == static_cast<int64_t>(value)) {
                    v = value;
                    return;
                }
                allFlags |= static_cast<int64_t>(value);
            }
            const bool nonNegative = ja::isUnsigned(i) || ja::getInt(i) >= 0;
            if (EnumIsFlags<E>::value && nonNegative && (ja::getUnsigned(i) & ~uint64_t(allFlags)) == 0) {
                v = static_cast<E>(ja::getInt(i));
                return;
            }
            c.fail("one of the value names of this enumeration (" + ja::dump(i) + " is none of its values)");
        } else {
            c.fail("an enumeration value name");
        }
    }
};

// Plain structs with a static describe(StructBuilder<S>&) are read and written field by field.
template <class S>
class StructBuilder {
  public:
    struct Member {
        std::string name;
        const ValueCodec* codec;
        std::function<void*(S&)> address;
    };
    template <class V>
    StructBuilder& field(std::string name, V S::*member) {
        members.push_back(
            {std::move(name), &codecFor<V>(), [member](S& s) -> void* { return &(s.*member); }});
        return *this;
    }
    std::vector<Member> members;
};

template <class S>
const std::vector<typename StructBuilder<S>::Member>& structMembers() {
    static const auto members = [] {
        StructBuilder<S> b;
        S::describe(b);
        return b.members;
    }();
    return members;
}

template <class S>
    struct FieldTraits < S,
    std::enable_if_t < requires(StructBuilder<S>& b) {
    S::describe(b);
} >> {static const char * kind(){return "struct";
}  // namespace engine
static void copy(S& d, const S& s, const CloneContext& c) {
    for (auto& m : structMembers<S>())
        m.codec->copy(m.address(d), m.address(const_cast<S&>(s)), c);
}
static bool equals(const S& a, const S& b) {
    for (auto& m : structMembers<S>())
        if (!m.codec->equals(m.address(const_cast<S&>(a)), m.address(const_cast<S&>(b)))) return false;
    return true;
}
static void write(const S& v, nlohmann::json& o, const WriteContext& c) {
    json_access::makeObject(o);
    for (auto& m : structMembers<S>())
        m.codec->write(m.address(const_cast<S&>(v)), json_access::member(o, m.name), c);
}
static void read(S& v, const nlohmann::json& i, ReadContext& c) {
    if (!json_access::isObject(i)) {
        c.fail("an object");
        return;
    }
    std::string base = c.path;
    json_access::forEachMember(i, [&](const std::string& key, const nlohmann::json& value) {
        c.path = base + "/" + key;
        const typename StructBuilder<S>::Member* found = nullptr;
        for (auto& m : structMembers<S>())
            if (m.name == key) found = &m;
        if (found)
            found->codec->read(found->address(v), value, c);
        else if (c.error)
            c.error("unknown field");
    });
    c.path = base;
}
}
;

}  // namespace engine

#define PP_ENUM_FLAGS(E) \
    template <>          \
    struct engine::EnumIsFlags<E> : std::true_type {};

#define PP_ENUM(E, ...)                                                         \
    template <>                                                                 \
    struct engine::EnumNames<E> {                                               \
        static const std::vector<std::pair<E, const char*>>& names() {          \
            static const std::vector<std::pair<E, const char*>> n{__VA_ARGS__}; \
            return n;                                                           \
        }                                                                       \
    };
