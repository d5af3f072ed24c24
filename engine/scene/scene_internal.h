// Engine-internal bookkeeping of objects, components, scenes and the frame loop. Not for game code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

class ObjectLifetime {
  public:
    // Frees the object's registry slot: handles to it read as none from now on.
    static void release(Object& o);
    static void markDestroyRequested(Object& o);
};

// The per-frame hooks that are dispatched from dense lists.
enum DispatchPhase : int {
    kDispatchUpdate = 0,
    kDispatchLateUpdate = 1,
    kDispatchFixedUpdate = 2,
    kDispatchCount = 3
};

// Components subscribed to one per-frame hook. Removal leaves a tombstone that is compacted (keeping
// order) before the next walk, so the walk itself never shifts entries.
struct DispatchList {
    std::vector<Component*> items;
    size_t tombstones = 0;
    int walking = 0;
};

struct PhaseHandler {
    int id = 0;
    int order = 0;
    std::function<void()> fn;
    bool removed = false;
};

struct PhaseList {
    std::vector<PhaseHandler> items;    // sorted by order, then by addition
    std::vector<PhaseHandler> pending;  // added while the phase ran
    int running = 0;
    bool hasRemoved = false;
};

struct Engine::Impl {
    Engine* previous = nullptr;
    // The thread that made the engine: the one thread that may make its subsystems.
    std::thread::id thread = std::this_thread::get_id();
    Time::State time;  // this engine's clock
    SceneManager scenes;
    // Modules told about trees ending and behaviours being destroyed (the task scheduler).
    std::vector<LifecycleObserver*> observers;
    PhaseList phases[size_t(FramePhase::Count)];
    int nextHandlerId = 1;
    FramePhase phase = FramePhase::Count;
    bool stepping = false;
    bool tearingDown = false;
    int64_t fixedSteps = 0;
    DispatchList dispatch[kDispatchCount];
    std::vector<std::pair<ObjectId, Component*>> pendingStarts;
    std::vector<ObjectId> destroyQueue;
    struct Delayed {
        ObjectId id;
        double due = 0;
    };
    std::vector<Delayed> delayed;
    // Immediate destructions asked for by destroy hooks wait until the running one is complete.
    int destroyDepth = 0;
    std::vector<ObjectId> destroyAfter;
};

class ComponentLifecycle {
  public:
    static Engine::Impl& engine();
    // After a component joined its object: wakes it when the object is active in the hierarchy.
    static void added(Component& c);
    // awake once, then onEnable when enabled; the object must be active in the hierarchy.
    static void wake(Component& c);
    static void enable(Component& c);
    static void disable(Component& c);
    // The object became active / inactive in the hierarchy.
    static void activateTree(GameObject& root);
    static void deactivateTree(GameObject& root);
    // Called by the base per-frame hooks: the component is never dispatched for that hook again.
    static void dropPhase(Component& c, int phase);
    static void subscribe(Component& c);
    static void unsubscribe(Component& c);
    static void runPendingStarts(Engine::Impl& e);
    static void dispatch(Engine::Impl& e, int phase);
    static void compact(DispatchList& list, int phase);
    template <int Phase>
    static void walk(DispatchList& list);
    static void finishDeferred(Engine::Impl& e);
    static void destroyComponentNow(Component& c);
    static void destroyObjectNow(GameObject& go);
    static void destroyNow(Object& o);
    static void processDestroyQueue(Engine::Impl& e);
    static bool isDestroyed(const Component& c) { return c.destroyed_; }
    static GameObject* objectOf(const Component& c) { return c.gameObject_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& go) { return go.components_; }
};

class SceneAccess {
  public:
    static void adopt(Scene& s, std::unique_ptr<GameObject> go);
    static std::unique_ptr<GameObject> disown(GameObject& go);
    static std::vector<GameObject*>& roots(Scene& s) { return s.roots_; }
    static Scene* creationScene(SceneManager& m) { return m.creationScene(); }
    // Detaches from the parent's children or the scene's roots.
    static void unlink(GameObject& go);
    // Links as the last child of parent, or as the last root of its scene when parent is null.
    static void link(GameObject& go, Transform* parent);
    // Moves the object and its descendants to another scene's ownership (roots list untouched).
    static void moveTree(GameObject& go, Scene& to);
    static void setActiveSelfQuiet(GameObject& go, bool active) {
        GameObject::noteSceneChange();
        go.activeSelf_ = active;
    }
    static std::unique_ptr<GameObject> newObject(std::string name, Scene* scene) {
        return std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    }
    static void setLayerQuiet(GameObject& go, int layer) { go.layer_ = layer; }
    static void attach(GameObject& go, std::unique_ptr<Component> c) { go.attach(std::move(c)); }
    static void setWorldPose(Transform& t, const Vector3& p, const Quaternion& r, const Vector3& s) {
        t.setWorldPose(p, r, s);
    }
};

}  // namespace engine
