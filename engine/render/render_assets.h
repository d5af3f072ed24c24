// Render assets by resource path, for content: materials, meshes, textures and sprites registered here
// (by code at start-up, or by a loader for paths not registered yet) are what asset fields
// ({"asset": "materials/wood"}) of components and data assets resolve to, before the content reader's
// own resolver is asked. They are shared (see asset.h), so every field that names a path gets the same
// asset.
//
//   RenderAssets::add("materials/wood", Material::create("Toon", "Wood"));
//   auto wood = RenderAssets::find<Material>("materials/wood");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/asset.h"

namespace engine {

class RenderAssets {
  public:
    using Loader = std::function<std::shared_ptr<SharedAsset>(std::string_view path)>;

    static void add(std::string path, std::shared_ptr<SharedAsset> asset);
    // The asset at `path` (asking the loader once for unknown paths), or null.
    static std::shared_ptr<SharedAsset> find(std::string_view path);
    template <class T>
    static std::shared_ptr<T> find(std::string_view path) {
        return std::dynamic_pointer_cast<T>(find(path));
    }
    // The path an asset was added under; empty when none.
    static std::string pathOf(const SharedAsset* asset);
    static void remove(std::string_view path);
    // Forgets every asset and the loader (tests, shutdown).
    static void clear();
    // Called for paths not added; what it returns (when not null) is added under that path.
    static void setLoader(Loader loader);
};

namespace detail {
// Used by the asset field codec (asset.h).
std::shared_ptr<SharedAsset> findRenderAsset(std::string_view path);
std::string renderAssetPath(const SharedAsset* asset);
}  // namespace detail

}  // namespace engine
