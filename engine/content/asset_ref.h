// AssetRef<T>: a field that points at a data asset or object template by resource path.
// In content it is {"asset": "<resource path>"} or null. Reading it loads the resource at once (a missing
// file or a resource of another type is reported at the field); get() loads it again after an unload.
// A live AssetRef pins its resource (see Resources::unloadUnused). Cloning keeps the same asset.
#pragma once

#include <string>

#include "engine/content/resources.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    // Refers to `path`; the resource is loaded on first use.
    explicit AssetRef(std::string path) : path_(std::move(path)) {}
    explicit AssetRef(T* loaded) { set(loaded); }

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }

    // The resource, loading it when needed; nullptr when none, missing or of another type.
    T* get() const {
        if (T* t = object_.get()) return t;
        if (path_.empty()) return nullptr;
        T* t = dynamic_cast<T*>(Resources::loadObject(path_));
        object_ = Handle<T>(t);
        pin_ = t ? Resources::pin(path_) : nullptr;
        return t;
    }
    T& require() const {
        if (T* t = get()) return *t;
        throw MissingReferenceError("The asset \"" + path_ + "\" is missing or of another type");
    }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    explicit operator bool() const { return get() != nullptr; }

    // Points at a loaded resource (its path is taken from Resources); none when it is not a resource.
    void set(T* loaded) {
        path_ = Resources::pathOf(loaded);
        object_ = path_.empty() ? Handle<T>() : Handle<T>(loaded);
        pin_ = path_.empty() ? nullptr : Resources::pin(path_);
    }
    void reset() { *this = AssetRef(); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.path_ == b.path_; }

  private:
    std::string path_;
    mutable Handle<T> object_;
    mutable ResourcePin pin_;
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static const char* kind() { return "asset"; }
    static void copy(AssetRef<T>& d, const AssetRef<T>& s, const CloneContext&) { d = s; }
    static bool equals(const AssetRef<T>& a, const AssetRef<T>& b) { return a == b; }
    static void write(const AssetRef<T>& v, nlohmann::json& o, const WriteContext&) {
        if (v.empty()) {
            json_access::setNull(o);
        } else {
            json_access::makeObject(o);
            json_access::setString(json_access::member(o, "asset"), v.path());
        }
    }
    static void read(AssetRef<T>& v, const nlohmann::json& i, ReadContext& c) {
        namespace ja = json_access;
        if (ja::isNull(i)) {
            v.reset();
            return;
        }
        if (!ja::isObject(i) || ja::size(i) != 1 || !ja::contains(i, "asset") || !c.resolve) {
            c.fail(std::string("an asset reference {\"asset\": \"<resource path>\"} to a ") +
                   T::staticTypeName() + ", or null");
            return;
        }
        Object* o = c.resolve(i, c);
        if (!o) return;  // reported by resolve
        T* t = dynamic_cast<T*>(o);
        if (!t) {
            c.fail(std::string("a ") + T::staticTypeName() + " asset (\"" +
                   ja::getString(ja::member(i, "asset")) + "\" is a " + o->type().name() + ")");
            return;
        }
        v.set(t);
    }
};

}  // namespace engine
