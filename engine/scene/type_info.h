// Run-time type information and field tables.
// Every object type declares its serialized fields once, in declaration order, in a static
// `describe(TypeBuilder<T>&)`. The same table drives template cloning (instantiate), content loading and
// saving, and debug inspection. Operations registered by name serve designer-bound events and invoke-by-name.
//
//   class Mover : public Behaviour {               // mover.h
//       PP_TYPE(Mover, Behaviour)
//   public:
//       float speed = 1;
//       Handle<Transform> target;
//       void stop();
//       static void describe(TypeBuilder<Mover>& t) {
//           t.field("speed", &Mover::speed).field("target", &Mover::target).operation("stop", &Mover::stop);
//       }
//   };
//   PP_TYPE_IMPL(Mover)                             // mover.cpp, at namespace scope
// PP_TYPE declares the type information, PP_TYPE_IMPL builds it in that one source file, so the field
// table is compiled once rather than in every file that names the type (a type whose header has no
// source file of its own is defined in its module's type_tables.cpp / TypeTables.cpp). A class declared
// inside a source file, or in a test's header, uses PP_TYPE_INLINE instead and needs no PP_TYPE_IMPL.
// Content finds a type by name once its module's registration function has added it
// (`TypeRegistry::add<Mover>()`, in the module's register_types.cpp).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/field_codec.h"
#include "engine/scene/field_codec_types.h"
#include "engine/scene/object.h"

namespace engine {

class Object;
class TypeInfo;

struct FieldInfo {
    std::string name;
    const ValueCodec* codec = nullptr;
    // Address of the field inside an object of the owning type.
    std::function<void*(Object*)> address;
    const void* addressOf(const Object* o) const { return address(const_cast<Object*>(o)); }
};

// Argument of an operation bound by name: none, or one value of the event's type.
using OperationArg = nlohmann::json;
struct OperationInfo {
    std::string name;
    std::function<void(Object*, const OperationArg&)> call;
};

class TypeInfo {
  public:
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool isA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base_)
            if (t == &other) return true;
        return false;
    }
    // Own fields, then the base's are reached through allFields (base first, declaration order).
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    std::vector<const FieldInfo*> allFields() const { return allFields_; }
    // The same table without a copy (built once with the type).
    const std::vector<const FieldInfo*>& fieldTable() const { return allFields_; }
    const FieldInfo* findField(std::string_view name) const;
    const OperationInfo* findOperation(std::string_view name) const;
    // Creates a default instance (nullptr for abstract types). Components are attached by GameObject.
    std::unique_ptr<Object> create() const { return factory_ ? factory_() : nullptr; }
    bool isAbstract() const { return !factory_; }

  private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;
    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::function<std::unique_ptr<Object>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<const FieldInfo*> allFields_;
    void collectFields();
    std::vector<OperationInfo> operations_;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class V>
    TypeBuilder& field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields_.push_back(FieldInfo{std::move(name), &codecFor<V>(), [member](Object* o) -> void* {
                                              return &(static_cast<T*>(o)->*member);
                                          }});
        return *this;
    }
    // A field read and written by a codec of its own for its type (a string that must be a resource
    // path, say), so content is checked at the field.
    template <class C, class V>
    TypeBuilder& field(std::string name, V C::*member, const ValueCodec& codec) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields_.push_back(FieldInfo{std::move(name), &codec, [member](Object* o) -> void* {
                                              return &(static_cast<T*>(o)->*member);
                                          }});
        return *this;
    }
    // An operation with no argument, or with one argument read from the bound event's value.
    template <class C>
    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations_.push_back(
            {std::move(name), [fn](Object* o, const OperationArg&) { (static_cast<T*>(o)->*fn)(); }});
        return *this;
    }
    template <class C, class A>
    TypeBuilder& operation(std::string name, void (C::*fn)(A)) {
        using V = std::remove_cvref_t<A>;
        info_.operations_.push_back({std::move(name), [fn](Object* o, const OperationArg& arg) {
                                         V value{};
                                         if (!json_access::isNull(arg)) codecFor<V>().readPlain(&value, arg);
                                         (static_cast<T*>(o)->*fn)(value);
                                     }});
        return *this;
    }
    TypeBuilder& operation(std::string name, std::function<void(T&, const OperationArg&)> fn) {
        info_.operations_.push_back({std::move(name), [fn = std::move(fn)](Object* o, const OperationArg& a) {
                                         fn(*static_cast<T*>(o), a);
                                     }});
        return *this;
    }

  private:
    TypeInfo& info_;
};

class TypeRegistry {
  public:
    static TypeRegistry& instance();
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

    // The type information of T, built on first use from T::describe (when T has one).
    template <class T>
    static const TypeInfo& get();
    // Builds it; the type's own PP_TYPE_IMPL is the one place that calls this for a PP_TYPE class.
    template <class T>
    static const TypeInfo& build();
    // Makes T findable by its name. Modules add their types in their registration function, called at
    // start-up before content loads. Adding a type again does nothing (not even a look-up), so a
    // registration function may run any number of times: each one calls the registration of every module
    // it builds on, and those calls meet again on the modules shared further down.
    template <class T>
    static bool add() {
        static const bool added = (instance().byName_[get<T>().name()] = &get<T>(), true);
        return added;
    }

  private:
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
};

// A class whose type information is defined out of line by PP_TYPE_IMPL (PP_TYPE, not inherited).
template <class T>
concept DefinesTypeOutOfLine = std::is_same_v<typename T::TypeClass, T>;

template <class T>
const TypeInfo& TypeRegistry::get() {
    if constexpr (DefinesTypeOutOfLine<T>)
        return T::staticType();
    else
        return build<T>();
}

template <class T>
const TypeInfo& TypeRegistry::build() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo built;
        built.name_ = T::staticTypeName();
        if constexpr (!std::is_same_v<typename T::Super, void>) built.base_ = &get<typename T::Super>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            built.factory_ = [] { return std::unique_ptr<Object>(new T()); };
        if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
            TypeBuilder<T> builder(built);
            T::describe(builder);
        }
        built.collectFields();
        return built;
    }();
    return info;
}

template <class T>
const TypeInfo& typeOf() {
    return TypeRegistry::get<T>();
}

}  // namespace engine

// Declares run-time type support inside a class body: its registered name and base type. The type
// information is defined by PP_TYPE_IMPL(Class) in one source file.
#define PP_TYPE_NAMED(Class, Base, Name)             \
  public:                                            \
    using Super = Base;                              \
    using TypeClass = Class;                         \
    static constexpr const char* staticTypeName() {  \
        return Name;                                 \
    }                                                \
    static const ::engine::TypeInfo& staticType();   \
    const ::engine::TypeInfo& type() const override; \
                                                     \
  private:
#define PP_TYPE(Class, Base) PP_TYPE_NAMED(Class, Base, #Class)
// Defines the type information declared by PP_TYPE; at namespace scope, with the class's qualified name.
#define PP_TYPE_IMPL(Class)                            \
    const ::engine::TypeInfo& Class::staticType() {    \
        return ::engine::TypeRegistry::build<Class>(); \
    }                                                  \
    const ::engine::TypeInfo& Class::type() const {    \
        return staticType();                           \
    }
// The same support defined inside the class body, built in each file that names the class: for classes
// declared in a source file (or a test's header), where that is one file.
#define PP_TYPE_INLINE_NAMED(Class, Base, Name)        \
  public:                                              \
    using Super = Base;                                \
    static constexpr const char* staticTypeName() {    \
        return Name;                                   \
    }                                                  \
    const ::engine::TypeInfo& type() const override {  \
        return ::engine::TypeRegistry::build<Class>(); \
    }                                                  \
                                                       \
  private:
#define PP_TYPE_INLINE(Class, Base) PP_TYPE_INLINE_NAMED(Class, Base, #Class)
