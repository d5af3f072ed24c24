/*
 * Keeps scenes and the game objects in them, and carries out scene loads and unloads. A scene owns
 * its objects through one unordered list and separately lists its roots in order, so changing
 * owner and changing parent are separate steps that callers must combine. Load and unload calls
 * only queue requests; processRequests later takes the queue, destroys old scenes through
 * ComponentLifecycle and builds new ones. While a builder runs, new objects go to the scene being
 * built instead of the active one.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"

namespace engine {

// Returns a copy, so a caller can destroy or reparent objects while looping over it.
std::vector<GameObject*> Scene::rootObjects() const {
    return roots_;
}

// --- ownership and hierarchy links ---------------------------------------------------------------

void SceneAccess::adopt(Scene& s, std::unique_ptr<GameObject> go) {
    GameObject::noteSceneChange();
    go->scene_ = &s;
    // Taken before the push, so it is the index the object is about to get; disown() relies on it.
    go->sceneSlot_ = s.objects_.size();
    s.objects_.push_back(std::move(go));
}

// Removes in constant time by moving the last object into the gap: taking slot 1 of 4 puts the
// object of slot 3 into slot 1. Order in the list is therefore not kept. Parent and root links
// stay as they are.
std::unique_ptr<GameObject> SceneAccess::disown(GameObject& go) {
    GameObject::noteSceneChange();
    Scene& s = *go.scene_;
    const size_t slot = go.sceneSlot_;
    std::unique_ptr<GameObject> owned = std::move(s.objects_[slot]);
    if (slot + 1 != s.objects_.size()) {
        s.objects_[slot] = std::move(s.objects_.back());
        s.objects_[slot]->sceneSlot_ = slot;
    }
    s.objects_.pop_back();
    return owned;
}

// Leaves the object in neither a child list nor a root list, so it must then be linked again or
// destroyed. A parented object must be present in its parent's child list.
void SceneAccess::unlink(GameObject& go) {
    Transform& t = *go.transform_;
    ++Transform::hierarchyRevision_;
    GameObject::noteSceneChange();
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        Transform* old = t.parent_;
        // Cleared before the old parent is notified, so listeners already see the new hierarchy.
        t.parent_ = nullptr;
        old->notifyChanged();
    } else if (go.scene_) {
        auto& roots = go.scene_->roots_;
        auto it = std::find(roots.begin(), roots.end(), &go);
        if (it != roots.end()) roots.erase(it);
    }
}

// Expects an unlinked object, or it would end up in two lists. It becomes the last sibling; with
// no parent it joins the roots of its current scene, which must be set.
void SceneAccess::link(GameObject& go, Transform* parent) {
    Transform& t = *go.transform_;
    ++Transform::hierarchyRevision_;
    GameObject::noteSceneChange();
    t.parent_ = parent;
    if (parent)
        parent->children_.push_back(&t);
    else
        go.scene_->roots_.push_back(&go);
    t.markDirty();
    t.notifyChanged();
    if (parent) parent->notifyChanged();
}

// Moves ownership only. A root has to be unlinked before this call, because unlink() searches the
// root list of the scene the object is in at that moment, and linked after it.
void SceneAccess::moveTree(GameObject& go, Scene& to) {
    if (go.scene_ != &to) {
        std::unique_ptr<GameObject> owned = disown(go);
        adopt(to, std::move(owned));
    }
    for (Transform* child : go.transform_->children_)
        moveTree(child->gameObject(), to);
}

// --- scene manager -------------------------------------------------------------------------------

SceneManager::SceneManager() {
    // There is an active scene from the start, so objects can be created before any load.
    active_ = &newScene("Untitled");
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::newScene(std::string name) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->handle_ = nextHandle_++;
    s->loaded_ = true;
    scenes_.push_back(std::move(s));
    // Scenes are held by pointer, so this reference stays good when the vector grows, until the
    // scene is removed.
    return *scenes_.back();
}

void SceneManager::setSceneBuilder(SceneBuilder builder, std::function<bool(std::string_view)> exists) {
    builder_ = std::move(builder);
    builderKnows_ = std::move(exists);
}

void SceneManager::registerScene(std::string name, std::function<void(Scene&)> build) {
    registered_[std::move(name)] = std::move(build);
}

bool SceneManager::hasScene(std::string_view name) const {
    return knows(name);
}

// Registered names come first. A builder given without an exists function accepts any name, so a
// wrong one is only found out when performLoad runs it.
bool SceneManager::knows(std::string_view name) const {
    if (registered_.find(name) != registered_.end()) return true;
    if (!builder_) return false;
    return !builderKnows_ || builderKnows_(name);
}

Scene& SceneManager::activeScene() {
    return *active_;
}

void SceneManager::setActiveScene(Scene& s) {
    if (!s.loaded_ || &s == persistent_.get()) {
        Log::error("Scene '" + s.name_ + "' cannot be made active: it is not a loaded scene");
        return;
    }
    active_ = &s;
}

// Names need not be unique; the oldest match wins. The persistent and hidden scenes are not
// searched.
Scene* SceneManager::findScene(std::string_view name) {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

// Leaves out the hidden scene, which teardown() therefore handles on its own.
std::vector<Scene*> SceneManager::allScenes() {
    std::vector<Scene*> out = loadedScenes();
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

Scene& SceneManager::dontDestroyOnLoadScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>();
        persistent_->name_ = "DontDestroyOnLoad";
        persistent_->handle_ = nextHandle_++;
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

Scene& SceneManager::hiddenScene() {
    if (!hidden_) {
        hidden_ = std::make_unique<Scene>();
        hidden_->name_ = "Hidden";
        hidden_->handle_ = nextHandle_++;
        hidden_->loaded_ = true;
    }
    return *hidden_;
}

Scene& SceneManager::createScene(std::string name) {
    return newScene(std::move(name));
}

Scene* SceneManager::creationScene() {
    return building_ ? building_ : active_;
}

bool SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    if (!knows(name)) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is known");
        return false;
    }
    requests_.push_back(Request{std::string(name), mode, nullptr, 0, 0});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!knows(name)) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is known");
        // The operation is finished at once and never queued, so its completed callback is not
        // called.
        op->done_ = true;
        op->failed_ = true;
        return op;
    }
    // The 2 is the number of processRequests calls to wait: the first sets progress 0.3, the
    // second 0.6, and the third loads and sets 1.
    requests_.push_back(Request{std::string(name), mode, op, 2, 0});
    return op;
}

void SceneManager::unloadScene(Scene& s) {
    // Stores the handle, not the pointer, since the scene may be gone by the time the request
    // runs.
    requests_.push_back(Request{s.name_, LoadSceneMode::Single, nullptr, 0, s.handle_});
}

// Must be called outside a running destruction: there destroyObjectNow only queues the root, the
// list would not shrink and this loop would not end.
void SceneManager::destroySceneObjects(Scene& s) {
    // Hooks may detach children to the root; keep going until the scene is empty.
    while (!s.roots_.empty())
        ComponentLifecycle::destroyObjectNow(*s.roots_.front());
}

// Frees the scene, so its objects must be destroyed first and the reference not used afterwards.
void SceneManager::removeScene(Scene& s) {
    s.loaded_ = false;
    GameObject::noteSceneChange();
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &s; });
    if (it != scenes_.end()) scenes_.erase(it);
}

void SceneManager::performLoad(const std::string& name, LoadSceneMode mode) {
    Scene& target = newScene(name);
    // Marked as not loaded while it is built, so setActiveScene refuses it during that time.
    target.loaded_ = false;
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (Scene* s : loadedScenes())
            if (s != &target) old.push_back(s);
        active_ = &target;
        // Objects that destroy hooks create without a parent land in the new scene.
        for (Scene* s : old)
            destroySceneObjects(*s);
        for (Scene* s : old)
            removeScene(*s);
    }
    Scene* previousBuilding = building_;
    building_ = &target;
    bool built = true;
    auto it = registered_.find(name);
    if (it != registered_.end()) {
        // A copy, so a builder that registers its own name again does not replace the function
        // that is running.
        auto build = it->second;
        guardedCall(nullptr, [&] { build(target); });
    } else if (builder_) {
        auto build = builder_;
        guardedCall(nullptr, [&] { built = build(name, target); });
    } else {
        built = false;
    }
    // Restored before sceneLoaded is called, so objects its handler creates go to the active
    // scene.
    building_ = previousBuilding;
    if (!built) Log::error("Scene '" + name + "' couldn't be built: no scene of that name exists");
    target.loaded_ = true;
    GameObject::noteSceneChange();
    if (sceneLoaded) {
        auto handler = sceneLoaded;
        guardedCall(nullptr, [&] { handler(target, mode); });
    }
}

void SceneManager::processRequests() {
    // Requests made while these run (by hooks of the new objects) wait for the next frame.
    std::vector<Request> now;
    now.swap(requests_);
    std::vector<Request> later;
    for (auto& r : now) {
        if (r.unloadHandle) {
            Scene* s = nullptr;
            for (auto& p : scenes_)
                if (p->handle_ == r.unloadHandle) s = p.get();
            // An earlier request in this pass may have removed the scene already.
            if (!s) continue;
            // One scene must remain, as active_ needs something to point to.
            if (scenes_.size() == 1) {
                Log::error("Scene '" + s->name_ + "' cannot be unloaded: it is the only loaded scene");
                continue;
            }
            // Moved before the hooks run, so objects they create do not land in the scene being
            // emptied.
            if (active_ == s)
                for (auto& p : scenes_)
                    if (p.get() != s) {
                        active_ = p.get();
                        break;
                    }
            destroySceneObjects(*s);
            removeScene(*s);
            continue;
        }
        if (r.op && r.framesLeft > 0) {
            --r.framesLeft;
            r.op->progress_ = r.framesLeft == 1 ? 0.3f : 0.6f;
            later.push_back(std::move(r));
            continue;
        }
        performLoad(r.name, r.mode);
        if (r.op) {
            r.op->progress_ = 1;
            r.op->done_ = true;
            if (r.op->completed) {
                auto done = r.op->completed;
                guardedCall(nullptr, [&] { done(); });
            }
        }
    }
    // Waiting async loads go ahead of the requests that hooks made during this pass, which keeps
    // the order of asking.
    later.insert(later.end(), std::make_move_iterator(requests_.begin()),
                 std::make_move_iterator(requests_.end()));
    requests_.swap(later);
}

void SceneManager::teardown() {
    requests_.clear();
    // Destroy hooks may create objects in a scene that was already emptied, or create the
    // persistent scene; a later pass picks those up. The fixed count makes this end even if hooks
    // keep creating objects.
    for (int pass = 0; pass < 4; ++pass) {
        for (Scene* s : allScenes())
            destroySceneObjects(*s);
        if (hidden_) destroySceneObjects(*hidden_);
    }
    scenes_.clear();
    persistent_.reset();
    hidden_.reset();
    // From here activeScene() has nothing to return and must not be called.
    active_ = nullptr;
}

}  // namespace engine
