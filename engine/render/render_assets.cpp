/*
 * Keeps one table of shared assets by path, with an optional loader behind it. A lookup tries the
 * table, then the built-in meshes, then the loader, so an added asset hides a built-in one of the
 * same path.
 */
#include "engine/render/render_assets.h"

#include <map>

#include "engine/render/mesh_builders.h"

namespace engine {

namespace {
struct Store {
    // std::less<> lets find() take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<SharedAsset>, std::less<>> assets;
    RenderAssets::Loader loader;
};
Store& store() {
    static Store s;
    return s;
}
}  // namespace

void RenderAssets::add(std::string path, std::shared_ptr<SharedAsset> asset) {
    if (!asset) return remove(path);
    store().assets[std::move(path)] = std::move(asset);
}

std::shared_ptr<SharedAsset> RenderAssets::find(std::string_view path) {
    Store& s = store();
    if (auto it = s.assets.find(path); it != s.assets.end()) return it->second;
    if (auto mesh = mesh_builders::builtIn(path)) return mesh;
    if (!s.loader) return nullptr;
    // A null result is not stored, so the next lookup of that path asks the loader again.
    auto loaded = s.loader(path);
    if (loaded) s.assets.emplace(std::string(path), loaded);
    return loaded;
}

std::string RenderAssets::pathOf(const SharedAsset* asset) {
    if (!asset) return {};
    // An asset added under several paths reports the first in sorted order, "a" before "b".
    for (const auto& [path, a] : store().assets)
        if (a.get() == asset) return path;
    return mesh_builders::builtInPath(dynamic_cast<const Mesh*>(asset));
}

void RenderAssets::remove(std::string_view path) {
    auto& a = store().assets;
    if (auto it = a.find(path); it != a.end()) a.erase(it);
}

void RenderAssets::clear() {
    store().assets.clear();
    store().loader = nullptr;
}

void RenderAssets::setLoader(Loader loader) {
    store().loader = std::move(loader);
}

namespace detail {
std::shared_ptr<SharedAsset> findRenderAsset(std::string_view path) {
    return RenderAssets::find(path);
}
std::string renderAssetPath(const SharedAsset* asset) {
    return RenderAssets::pathOf(asset);
}
}  // namespace detail

}  // namespace engine
