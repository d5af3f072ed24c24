// Scenes hold root objects in a stable order. Loading a scene by name replaces the loaded ones
// (objects marked with dontDestroyOnLoad survive) or adds to them. A scene load requested during a frame
// takes effect at the end of that frame, after the deferred destructions; the new objects wake then and
// start at the beginning of the next frame.
#pragma once

#include <functional>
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

private:
    friend class SceneManager;
    friend class GameObject;
    friend class SceneAccess;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, in creation order
    std::vector<GameObject*> roots_;                     // root order
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load, polled per frame.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    std::function<void()> completed;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
};

class SceneManager {
public:
    // Builds a scene's content by name (registered by code, or by the content loader for files).
    // Returns false when no scene of that name exists.
    using SceneBuilder = std::function<bool(std::string_view name, Scene& into)>;
    void setSceneBuilder(SceneBuilder builder);
    void registerScene(std::string name, std::function<void(Scene&)> build);

    Scene& activeScene();
    void setActiveScene(Scene& s);
    Scene* findScene(std::string_view name);
    std::vector<Scene*> loadedScenes();
    Scene& createScene(std::string name);
    // Requests a load at the end of the frame; false (with a logged error) when the name is unknown.
    bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over several frames; progress rises to 1 and isDone turns true in the frame it finishes.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    void unloadScene(Scene& s);
    // Fired after a scene load has taken effect.
    std::function<void(Scene&, LoadSceneMode)> sceneLoaded;
};

}  // namespace engine
