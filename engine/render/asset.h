// Render assets (meshes, materials, textures, sprites, render textures) are Objects shared between
// the renderers that use them, so they are owned through std::shared_ptr: make them with
// std::make_shared, keep them in shared_ptr fields, and they live as long as someone uses them.
// destroy() on one makes handles to it read as none (it stays in memory until its last owner lets go).
//
// As component fields, std::shared_ptr<T> of an asset type clones by sharing (a copied template uses
// the same material, as templates do). In content it is null, a reference {"asset": path}, or, for
// types with a static fromJson (Material), an inline definition. A reference resolves to the asset
// registered under that path in RenderAssets (render_assets.h), else through ReadContext::resolve, whose
// asset must itself be owned through a shared_ptr (SharedAsset::shared() not empty); otherwise the
// field reports an error and stays empty. Writing gives the RenderAssets path, else the inline definition
// for types with a static toJson (Material), else WriteContext::reference.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/field_codec.h"
#include "engine/scene/type_info.h"

namespace engine {

class SharedAsset;
namespace detail {
std::shared_ptr<SharedAsset> findRenderAsset(std::string_view path);
std::string renderAssetPath(const SharedAsset* asset);
}  // namespace detail

class SharedAsset : public Object, public std::enable_shared_from_this<SharedAsset> {
    PP_TYPE(SharedAsset, Object)
  public:
    SharedAsset() = default;
    // The owning pointer; empty when the asset is not owned through a shared_ptr.
    std::shared_ptr<SharedAsset> shared() { return weak_from_this().lock(); }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<SharedAsset, T>>> {
    static const char* kind() { return "asset"; }
    static void copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, const CloneContext&) { d = s; }
    static bool equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return a == b; }
    static void write(const std::shared_ptr<T>& v, nlohmann::json& o, const WriteContext& c) {
        if (!v) {
            json_access::setNull(o);
            return;
        }
        const std::string path = detail::renderAssetPath(v.get());
        if (!path.empty()) {
            json_access::makeObject(o);
            json_access::setString(json_access::member(o, "asset"), path);
        } else if constexpr (requires { T::toJson(*v, o, c); }) {
            T::toJson(*v, o, c);
        } else {
            detail::writeReference(v.get(), o, c);
        }
    }
    static void read(std::shared_ptr<T>& v, const nlohmann::json& i, ReadContext& c) {
        namespace ja = json_access;
        v.reset();
        if (ja::isNull(i)) return;
        if (ja::isObject(i) && ja::size(i) == 1 && ja::contains(i, "asset") &&
            ja::isString(ja::member(i, "asset"))) {
            if (auto found = detail::findRenderAsset(ja::getString(ja::member(i, "asset")))) {
                if (auto typed = std::dynamic_pointer_cast<T>(found)) {
                    v = std::move(typed);
                    return;
                }
                c.fail(std::string("a reference to a ") + T::staticTypeName() + " asset");
                return;
            }
        } else if constexpr (requires { T::fromJson(i, c); }) {
            if (ja::isObject(i)) {
                v = T::fromJson(i, c);
                return;
            }
        }
        if (!c.resolve) {
            c.fail("an asset reference that can be resolved here");
            return;
        }
        Object* o = c.resolve(i, c);
        if (!o) return;  // resolve reported why
        T* typed = dynamic_cast<T*>(o);
        std::shared_ptr<SharedAsset> owner = typed ? typed->shared() : nullptr;
        if (!typed || !owner) {
            c.fail(std::string("a reference to a shared ") + T::staticTypeName() + " asset");
            return;
        }
        v = std::shared_ptr<T>(owner, typed);
    }
};

}  // namespace engine
