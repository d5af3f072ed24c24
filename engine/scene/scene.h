// Scenes hold root objects in a stable order. Loading a scene by name replaces the loaded ones
// (objects marked with dontDestroyOnLoad survive) or adds to them. A scene load requested during a frame
// (or between frames) takes effect at the end of that frame, in the Destroy phase after the deferred
// destructions; the new objects wake then and start at the beginning of the next frame.
//
// A single load first makes the new (empty) scene active, then destroys the objects of every loaded
// scene with their hooks, then builds the new scene (objects created meanwhile land in it) and fires
// sceneLoaded. An additive load builds the new scene beside the others; the active scene stays. Requests
// run in the order made. An engine starts with one empty scene named "Untitled".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Scene {
  public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootObjects() const;
    int handle() const { return handle_; }
    int rootCount() const { return int(roots_.size()); }

  private:
    friend class SceneManager;
    friend class GameObject;
    friend class SceneAccess;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene (no order)
    std::vector<GameObject*> roots_;                    // root order
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load, polled per frame. A load requested in frame N reads progress 0.3
// after the end of frame N and 0.6 after frame N+1; it takes effect at the end of frame N+2, where
// progress turns 1, isDone true and `completed` runs. A load of an unknown name is done at once with
// progress 0 and failed() true.
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool failed() const { return failed_; }
    std::function<void()> completed;

  private:
    friend class SceneManager;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
};

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Builds a scene's content by name (registered by code, or by the content loader for files).
    // Returns false when no scene of that name exists. Scenes registered by code win over the builder.
    // `exists`, when given, answers at request time whether the builder knows a name; without it every
    // name is accepted and a builder that returns false logs an error at the end of the frame.
    // Objects created while a scene is built (GameObject::create without a parent) land in that scene.
    using SceneBuilder = std::function<bool(std::string_view name, Scene& into)>;
    void setSceneBuilder(SceneBuilder builder, std::function<bool(std::string_view name)> exists = {});
    void registerScene(std::string name, std::function<void(Scene&)> build);
    bool hasScene(std::string_view name) const;

    // New objects go to the active scene.
    Scene& activeScene();
    void setActiveScene(Scene& s);
    Scene* findScene(std::string_view name);
    // Loaded scenes in load order (the dontDestroyOnLoad scene is not among them).
    std::vector<Scene*> loadedScenes();
    // Loaded scenes, then the dontDestroyOnLoad scene: everywhere objects live and lookups search.
    std::vector<Scene*> allScenes();
    Scene& dontDestroyOnLoadScene();
    // A scene that no lookup visits and no load unloads: object templates live here, so game code that
    // searches inactive objects never finds (or changes) them.
    Scene& hiddenScene();
    // An empty loaded scene, at once.
    Scene& createScene(std::string name);
    // Requests a load at the end of the frame; false (with a logged error) when the name is unknown.
    bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over several frames; progress rises to 1 and isDone turns true in the frame it finishes.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys the scene's objects (with their hooks) and removes it at the end of the frame. The last
    // loaded scene cannot be unloaded (logged error). Unloading the active scene makes the first other
    // loaded scene active.
    void unloadScene(Scene& s);
    // Fired after a scene load has taken effect (guarded).
    std::function<void(Scene&, LoadSceneMode)> sceneLoaded;

  private:
    friend class SceneAccess;
    friend class Engine;
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft = 0;
        int unloadHandle = 0;  // non-zero: an unload of that scene
    };
    Scene* creationScene();
    Scene& newScene(std::string name);
    void processRequests();
    void performLoad(const std::string& name, LoadSceneMode mode);
    void destroySceneObjects(Scene& s);
    void removeScene(Scene& s);
    void teardown();
    bool knows(std::string_view name) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> hidden_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> registered_;
    SceneBuilder builder_;
    std::function<bool(std::string_view)> builderKnows_;
    std::vector<Request> requests_;
    int nextHandle_ = 1;
};

}  // namespace engine
