// Resources: content loaded by resource path (see resource_path.h), cached by path and shared.
//
// A path names an object template (an object tree kept inactive in a hidden holder, so instantiate()
// copies it), a data asset (owned here), or a template built by a code factory registered under that path
// (a factory wins over a file of the same path).
//
//   auto* record = Resources::load<LevelRecord>("levels/map_" + std::to_string(n));  // nullptr when none
//   auto* car = Resources::load<GameObject>("templates/car", LoadMode::Required);
//   GameObject* copy = instantiate(*car);
//
// load<T> gives nullptr when the file is missing or holds another type; a missing file is an error only
// with LoadMode::Required, and an invalid path always is. Content problems inside a file are logged one
// by one (content_file.h) and the rest of the file loads; a file that cannot be used at all (malformed
// JSON, unknown data asset type) is remembered as failed, so it is reported once, until unload(path).
//
// loadAsync reads the file and the files it refers to one per frame (setAsyncFilesPerFrame), then builds
// them; poll isDone / progress / result each frame. Requests advance in the Tasks phase of the current
// engine (Resources::update() when no engine runs).
//
// Lifetime: a resource stays until unload(path), unloadUnused() or unloadAll(). unloadUnused() frees what
// nothing pins: a resource is pinned by live AssetRef values (asset_ref.h) that point at it, by loaded
// resources that refer to it, by scenes loaded from files that refer to it while they stay loaded, and by
// pin(path) tokens. Keep results in a Handle or an AssetRef: a Handle reads as none once the resource is
// unloaded, an AssetRef loads it again. Data assets get onUnloaded before they are freed. What is loaded
// belongs to the current engine: when that engine ends its resources are freed (templates with its
// scenes), so the next engine loads them anew; outside any engine data assets load into a stand-alone
// cache. Template factories are registered for the whole program.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/scene/game_object.h"

namespace engine {

enum class LoadMode { Optional, Required };

// Holding one keeps a loaded resource from unloadUnused().
using ResourcePin = std::shared_ptr<const void>;

// State of an asynchronous load, polled per frame.
class AsyncResource {
  public:
    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    // Rises from 0 to 1 as the files are read; 1 once done.
    float progress() const { return progress_; }
    // The loaded resource once done; nullptr while loading, when missing, failed or of another type.
    Object* object() const;
    // Runs once, in the frame the load finishes (guarded).
    std::function<void()> completed;

  private:
    friend class Resources;
    friend struct ResourcesState;
    std::string path_;
    bool done_ = false;
    float progress_ = 0;
    ObjectId result_;
};

template <class T>
class ResourceRequest : public AsyncResource {
  public:
    T* result() const { return dynamic_cast<T*>(object()); }
};

class Resources {
  public:
    template <class T>
    static T* load(std::string_view path, LoadMode mode = LoadMode::Optional) {
        Object* o = loadObject(path, mode);
        T* t = dynamic_cast<T*>(o);
        if (o && !t && mode == LoadMode::Required) reportWrongType(path, T::staticTypeName(), *o);
        return t;
    }
    // The resource at `path` whatever its type.
    static Object* loadObject(std::string_view path, LoadMode mode = LoadMode::Optional);

    template <class T>
    static std::shared_ptr<ResourceRequest<T>> loadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        startAsync(request, path);
        return request;
    }

    // True when the resource is loaded and alive.
    static bool isLoaded(std::string_view path);
    // Frees one resource now (pins do not hold it; AssetRefs load it again when used). False when it was
    // not loaded.
    static bool unload(std::string_view path);
    // Frees every resource that nothing pins; returns how many.
    static size_t unloadUnused();
    // Frees the resource at `path` and those it refers to, each only when nothing else pins it (as
    // unloadUnused decides, over these resources alone); returns how many were freed.
    static size_t unloadIfUnused(std::string_view path);
    // Frees everything (tests, shutdown). Factories stay registered.
    static void unloadAll();
    static size_t loadedCount();

    // A template built in code: `build` receives the root (named after the path's last part, active, under
    // the hidden holder) and adds components and children. Built on first load, like a file.
    using TemplateFactory = std::function<void(GameObject& root)>;
    static void registerTemplateFactory(std::string path, TemplateFactory build);
    static void unregisterTemplateFactory(std::string_view path);

    // The path of a loaded resource (data asset or template root); empty for anything else.
    static std::string pathOf(const Object* object);
    // A token that keeps the loaded resource at `path` from unloadUnused(); nullptr when not loaded.
    static ResourcePin pin(std::string_view path);

    // Scene loading: keeps the resources a scene refers to while that scene stays loaded.
    static void holdForScene(int sceneHandle, std::vector<ResourcePin> pins);

    // Advances asynchronous loads by one frame's share of work.
    static void update();
    static void setAsyncFilesPerFrame(int files);

  private:
    static void startAsync(std::shared_ptr<AsyncResource> request, std::string_view path);
    static void reportWrongType(std::string_view path, const char* wanted, const Object& found);
};

}  // namespace engine
