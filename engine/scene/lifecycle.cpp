// Hook order, per-frame dispatch lists, pending starts and destruction.
#include <algorithm>
#include <unordered_set>

#include "engine/log/log.h"
#include "engine/scene/scene_internal.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using ComponentRef = std::pair<ObjectId, Component*>;
using ObjectRef = std::pair<ObjectId, GameObject*>;

// A freed pointer can't be tested, so this file keeps the id beside each pointer and asks here
// before using the pointer again after a hook has run.
bool stillThere(ObjectId id) {
    return Object::resolve(id) != nullptr;
}

// Hooks may add or remove components, which would break a loop over the live list. Callers
// therefore walk this copy; a pointer in it is good only while its id still resolves.
std::vector<ComponentRef> componentRefs(GameObject& go) {
    std::vector<ComponentRef> out;
    out.reserve(go.components().size());
    for (auto& c : go.components())
        out.emplace_back(c->id(), c.get());
    return out;
}

// Pre-order; `activeOnly` skips subtrees whose root is inactive itself.
void collectTree(GameObject& root, std::vector<ObjectRef>& out, bool activeOnly) {
    // The root goes in untested even with activeOnly, so callers check its state themselves.
    out.emplace_back(root.id(), &root);
    for (Transform* child : root.transform().children()) {
        GameObject& g = child->gameObject();
        if (activeOnly && !g.activeSelf()) continue;
        collectTree(g, out, activeOnly);
    }
}

void notifyTreeEnding(Engine::Impl& e, const GameObject& root) {
    // The size is read again at each step, so an observer added by a callback is reached in the
    // same loop.
    for (size_t k = 0; k < e.observers.size(); ++k)
        e.observers[k]->treeEnding(root);
}

void notifyBehaviourEnding(Engine::Impl& e, const Behaviour& b) {
    for (size_t k = 0; k < e.observers.size(); ++k)
        e.observers[k]->behaviourEnding(b);
}

}  // namespace

Engine::Impl& ComponentLifecycle::engine() {
    return Engine::current().impl();
}

// On an inactive object nothing runs yet: awake waits until activateTree reaches the component.
void ComponentLifecycle::added(Component& c) {
    GameObject& go = *c.gameObject_;
    if (go.destroyed_ || !go.activeInHierarchy()) return;
    wake(c);
}

void ComponentLifecycle::wake(Component& c) {
    if (c.destroyed_ || c.destroying_) return;
    const ObjectId id = c.id();
    if (!c.awoken_) {
        // Set before the hook, so that an awake() which toggles its own object does not run a
        // second time.
        c.awoken_ = true;
        guardedCall(&c, [&] { c.awake(); });
        if (!stillThere(id)) return;
    }
    // All conditions are read after awake(), which may have disabled the component, deactivated
    // its object or already led to enable().
    if (c.isEnabledFlag() && !c.enabledNotified_ && c.gameObject_->activeInHierarchy()) enable(c);
}

// A component that has not started goes to pendingStarts instead of the dispatch lists, so none of
// its updates can run before start(). The flag and the subscription are in place before
// onEnable(), so a hook that disables the component again undoes both.
void ComponentLifecycle::enable(Component& c) {
    if (c.enabledNotified_ || c.destroyed_ || c.destroying_ || c.gameObject_->destroyed_) return;
    c.enabledNotified_ = true;
    GameObject::noteSceneChange();
    if (c.started_)
        subscribe(c);
    else
        engine().pendingStarts.emplace_back(c.id(), &c);
    guardedCall(&c, [&] { c.onEnable(); });
}

// Pairs with enable(): onDisable() runs only after an enable, and clearing the flag first makes a
// nested call return. An entry in pendingStarts stays there and is skipped by runPendingStarts
// while the flag is false.
void ComponentLifecycle::disable(Component& c) {
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    GameObject::noteSceneChange();
    unsubscribe(c);
    guardedCall(&c, [&] { c.onDisable(); });
}

void ComponentLifecycle::activateTree(GameObject& root) {
    std::vector<ObjectRef> objects;
    collectTree(root, objects, true);
    for (auto [id, go] : objects) {
        // An earlier hook in this loop may have destroyed or deactivated an object collected
        // before it ran.
        if (!stillThere(id) || go->destroyed_ || !go->activeInHierarchy()) continue;
        for (auto [cid, c] : componentRefs(*go)) {
            if (!stillThere(id) || !go->activeInHierarchy()) break;
            if (stillThere(cid)) wake(*c);
        }
    }
}

// Expects the active state to be changed already, since objects that are still active in the
// hierarchy are passed over. Observers hear of the ending before the first onDisable().
void ComponentLifecycle::deactivateTree(GameObject& root) {
    Engine::Impl& e = engine();
    notifyTreeEnding(e, root);
    std::vector<ObjectRef> objects;
    collectTree(root, objects, false);
    for (auto [id, go] : objects) {
        for (auto [cid, c] : componentRefs(*go)) {
            if (!stillThere(id) || go->activeInHierarchy()) break;
            if (stillThere(cid)) disable(*c);
        }
    }
}

// Ends one phase for good: with the mask bit cleared, a later subscribe() does not bring it back.
// The list entry is nulled, not erased, because a walk may be in progress and other components
// store their positions.
void ComponentLifecycle::dropPhase(Component& c, int phase) {
    c.dispatchMask_ &= uint8_t(~(1u << phase));
    int32_t& slot = c.dispatchSlot_[phase];
    if (slot < 0) return;
    DispatchList& list = engine().dispatch[phase];
    list.items[size_t(slot)] = nullptr;
    ++list.tombstones;
    slot = -1;
}

void ComponentLifecycle::subscribe(Component& c) {
    Engine::Impl& e = engine();
    for (int p = 0; p < kDispatchCount; ++p) {
        // Bit p of the mask stands for phase p, so mask 5 (binary 101) joins lists 0 and 2. A slot
        // of 0 or more means already listed, which makes a repeated call harmless.
        if (!(c.dispatchMask_ & (1u << p)) || c.dispatchSlot_[p] >= 0) continue;
        DispatchList& list = e.dispatch[p];
        c.dispatchSlot_[p] = int32_t(list.items.size());
        list.items.push_back(&c);
    }
}

void ComponentLifecycle::unsubscribe(Component& c) {
    Engine::Impl* e = nullptr;
    for (int p = 0; p < kDispatchCount; ++p) {
        int32_t& slot = c.dispatchSlot_[p];
        if (slot < 0) continue;
        // The engine is looked up only when a slot is held, so a component in no list needs no
        // current engine here.
        if (!e) e = &engine();
        DispatchList& list = e->dispatch[p];
        list.items[size_t(slot)] = nullptr;
        ++list.tombstones;
        slot = -1;
    }
}

void ComponentLifecycle::runPendingStarts(Engine::Impl& e) {
    // Components that become pending while starts run (created by a start hook) wait for the next frame.
    const size_t count = e.pendingStarts.size();
    for (size_t k = 0; k < count; ++k) {
        // The entry is copied because start() can enable other components and make the vector
        // reallocate.
        const auto [id, c] = e.pendingStarts[k];
        // A component disabled and enabled again before its start has two entries; the first
        // starts it and the second is skipped through started_.
        if (!stillThere(id) || c->started_ || !c->enabledNotified_) continue;
        c->started_ = true;
        guardedCall(c, [c = c] { c->start(); });
        // start() may have disabled or destroyed its own component. If it disabled and enabled it
        // again, enable() has subscribed it already and this call changes nothing.
        if (stillThere(id) && c->enabledNotified_) subscribe(*c);
    }
    e.pendingStarts.erase(e.pendingStarts.begin(), e.pendingStarts.begin() + ptrdiff_t(count));
}

// Closes the gaps and keeps the order: [A, null, B] becomes [A, B], with B's slot going from 2 to
// 1. It must not run during a walk, whose index would then point at the wrong component.
void ComponentLifecycle::compact(DispatchList& list, int phase) {
    size_t out = 0;
    for (size_t k = 0; k < list.items.size(); ++k) {
        Component* c = list.items[k];
        if (!c) continue;
        c->dispatchSlot_[phase] = int32_t(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.tombstones = 0;
}

template <int Phase>
void ComponentLifecycle::walk(DispatchList& list) {
    // A hook can lead to a nested walk of the same list; only the outermost one may compact.
    if (list.tombstones && !list.walking) compact(list, Phase);
    ++list.walking;
    // Components subscribed during the walk are appended and first run on the next walk.
    const size_t count = list.items.size();
    for (size_t k = 0; k < count; ++k) {
        // Read from the list at each step, since a hook may null later entries or make the vector
        // grow.
        Component* c = list.items[k];
        if (!c) continue;
        if constexpr (Phase == kDispatchUpdate)
            guardedCall(c, [c] { c->update(); });
        else if constexpr (Phase == kDispatchLateUpdate)
            guardedCall(c, [c] { c->lateUpdate(); });
        else
            guardedCall(c, [c] { c->fixedUpdate(); });
    }
    --list.walking;
}

// Turns the run-time phase into a template argument, so the choice of hook is made once per walk
// and not once per component.
void ComponentLifecycle::dispatch(Engine::Impl& e, int phase) {
    DispatchList& list = e.dispatch[phase];
    switch (phase) {
        case kDispatchUpdate:
            walk<kDispatchUpdate>(list);
            break;
        case kDispatchLateUpdate:
            walk<kDispatchLateUpdate>(list);
            break;
        case kDispatchFixedUpdate:
            walk<kDispatchFixedUpdate>(list);
            break;
        default:
            break;
    }
}

void ComponentLifecycle::destroyComponentNow(Component& c) {
    if (c.destroyed_ || c.destroying_) return;
    GameObject& go = *c.gameObject_;
    if (&c == static_cast<Component*>(&go.transform())) {
        Log::error("The Transform cannot be destroyed alone; destroy its object instead", &go);
        return;
    }
    // The whole-object destruction has already taken charge of this component's hooks and memory.
    if (go.destroyed_) return;  // goes with its object
    Engine::Impl& e = engine();
    if (e.destroyDepth > 0) {
        // Asked from a destroy hook: carried out once the running destruction is complete.
        e.destroyAfter.push_back(c.id());
        return;
    }
    struct Depth {
        Engine::Impl& e;
        ~Depth() { --e.destroyDepth; }
    } depth{e};
    ++e.destroyDepth;
    // From here enable() and wake() refuse the component, so its own hooks cannot bring it back.
    c.destroying_ = true;
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    if (behaviour) notifyBehaviourEnding(e, *behaviour);
    disable(c);
    // A component that never got awake() gets no onDestroy() either.
    if (c.awoken_) guardedCall(&c, [&] { c.onDestroy(); });
    // Told a second time because onDisable() and onDestroy() may have started new work on the
    // behaviour.
    if (behaviour) notifyBehaviourEnding(e, *behaviour);
    unsubscribe(c);
    c.destroyed_ = true;
    GameObject::noteSceneChange();
    // The handle goes dead before the memory does, so code reached from the destructor can no
    // longer resolve it.
    ObjectLifetime::release(c);
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Moved out first, so the destructor runs at the end of this block, when the list no
        // longer holds the entry.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
    finishDeferred(e);
}

// Runs only for the outermost destruction (depth 1). With the depth at 0, each deferred target is
// destroyed in full instead of being queued again. That nested destruction ends here too: it walks
// the list from the start, where finished ids resolve to null, and clears it, which also ends the
// outer loop.
void ComponentLifecycle::finishDeferred(Engine::Impl& e) {
    if (e.destroyDepth != 1 || e.destroyAfter.empty()) return;
    // Still inside the outer call's depth guard: lower it while the deferred ones run.
    --e.destroyDepth;
    for (size_t k = 0; k < e.destroyAfter.size(); ++k)
        if (Object* o = Object::resolve(e.destroyAfter[k])) destroyNow(*o);
    e.destroyAfter.clear();
    ++e.destroyDepth;
}

// Works in stages: run hooks in rounds until nothing new turns up, release all handles, detach the
// tree from what survives, then free the memory. Nothing is freed while hooks run, because
// destructions they ask for are deferred by destroyDepth, so the raw pointers collected here stay
// valid.
void ComponentLifecycle::destroyObjectNow(GameObject& root) {
    if (root.destroyed_) return;
    Engine::Impl& e = engine();
    if (e.destroyDepth > 0) {
        e.destroyAfter.push_back(root.id());
        return;
    }
    struct Depth {
        Engine::Impl& e;
        ~Depth() { --e.destroyDepth; }
    } depth{e};
    ++e.destroyDepth;
    GameObject::noteSceneChange();
    notifyTreeEnding(e, root);

    // Hooks may create children under the dying tree or add components to it; those join and get their
    // hooks in the next round, until nothing new appears.
    std::vector<GameObject*> processed;
    // Once an object is in here it is doomed, even if a hook then moves it out of the tree.
    std::unordered_set<GameObject*> seen;
    std::vector<ComponentRef> hooked;
    std::unordered_set<Component*> hookedSet;
    for (int round = 0;; ++round) {
        std::vector<ObjectRef> fresh;
        std::vector<ObjectRef> all;
        collectTree(root, all, false);
        // Covers objects that hooks moved away from the root: children they gained since are not
        // reachable from the root any more.
        for (size_t k = 0; k < processed.size(); ++k) {
            GameObject* g = processed[k];
            for (Transform* child : g->transform().children()) {
                GameObject& cg = child->gameObject();
                if (!seen.count(&cg)) collectTree(cg, all, false);
            }
        }
        for (auto ref : all)
            if (seen.insert(ref.second).second) {
                fresh.push_back(ref);
                processed.push_back(ref.second);
                // Set before any hook of the round, so components added to the object from now on
                // are not woken or enabled.
                ref.second->destroyed_ = true;
            }
        std::vector<ComponentRef> freshComponents;
        for (GameObject* g : processed)
            for (auto& c : g->components_)
                if (hookedSet.insert(c.get()).second) {
                    freshComponents.emplace_back(c->id(), c.get());
                    c->destroying_ = true;
                }
        if (freshComponents.empty() && fresh.empty()) break;
        // In round 0 the call for the root has already covered the whole tree.
        if (round > 0)
            for (auto [id, g] : fresh)
                notifyTreeEnding(e, *g);
        // Two passes, so every onDisable() of the round comes before the first onDestroy(), and a
        // component's onDestroy() still finds its neighbours in memory.
        for (auto [cid, c] : freshComponents)
            if (stillThere(cid)) disable(*c);
        for (auto [cid, c] : freshComponents)
            if (stillThere(cid) && c->awoken_) guardedCall(c, [c = c] { c->onDestroy(); });
        hooked.insert(hooked.end(), freshComponents.begin(), freshComponents.end());
    }

    // Tasks started by the hooks themselves end here too (one walk of the tree; objects the hooks moved
    // out of it are visited one by one).
    if (!e.observers.empty()) {
        notifyTreeEnding(e, root);
        for (GameObject* g : processed)
            if (!g->transform().isChildOf(root.transform())) notifyTreeEnding(e, *g);
    }

    // Release every handle before any memory goes.
    for (GameObject* g : processed) {
        for (auto& c : g->components_) {
            unsubscribe(*c);
            c->destroyed_ = true;
            ObjectLifetime::release(*c);
        }
        ObjectLifetime::release(*g);
    }
    for (GameObject* g : processed) {
        Transform* parent = g->transform().parent();
        // Only the tops of the doomed trees are cut from a parent or a root list. Links between
        // two doomed objects go with them.
        if (!parent || !seen.count(&parent->gameObject())) SceneAccess::unlink(*g);
    }
    // Ownership of all objects is taken before any is freed, so the scene's list is complete and
    // consistent when the first destructor runs.
    std::vector<std::unique_ptr<GameObject>> owned;
    owned.reserve(processed.size());
    for (GameObject* g : processed)
        owned.push_back(SceneAccess::disown(*g));
    owned.clear();
    finishDeferred(e);
}

// Other objects, such as data assets, only lose their handle here; their memory stays with whoever
// holds them.
void ComponentLifecycle::destroyNow(Object& o) {
    if (auto* go = dynamic_cast<GameObject*>(&o))
        destroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&o))
        destroyComponentNow(*c);
    else
        ObjectLifetime::release(o);
}

void ComponentLifecycle::processDestroyQueue(Engine::Impl& e) {
    const double now = Time::state().time;
    // Delayed destructions that came due join the queue in request order.
    if (!e.delayed.empty()) {
        std::vector<Engine::Impl::Delayed> waiting;
        for (auto& d : e.delayed) {
            // The small tolerance absorbs rounding in summed frame times: due at 2.0 counts as
            // reached at 1.99999995. Targets that died while waiting are dropped below.
            if (d.due <= now + 1e-7)
                e.destroyQueue.push_back(d.id);
            else if (stillThere(d.id))
                waiting.push_back(d);
        }
        e.delayed.swap(waiting);
    }
    // Destroy hooks may request more; those are carried out in this pass too.
    for (size_t k = 0; k < e.destroyQueue.size(); ++k) {
        // An id queued twice resolves to null the second time, so repeated requests do no harm.
        Object* o = Object::resolve(e.destroyQueue[k]);
        if (o) destroyNow(*o);
    }
    e.destroyQueue.clear();
}

// Only marks and queues; the target stays usable until processDestroyQueue runs. A delay of zero
// or less goes straight to the queue. Without an engine there is no queue, so scene objects and
// components are just marked, while other objects lose their handle at once.
void destroy(Object* target, float delay) {
    if (!alive(target)) return;
    Engine* engine = Engine::tryCurrent();
    if (!engine) {
        ObjectLifetime::markDestroyRequested(*target);
        if (!dynamic_cast<GameObject*>(target) && !dynamic_cast<Component*>(target))
            ObjectLifetime::release(*target);
        return;
    }
    ObjectLifetime::markDestroyRequested(*target);
    auto& e = engine->impl();
    if (delay > 0)
        e.delayed.push_back({target->id(), Time::state().time + double(delay)});
    else
        e.destroyQueue.push_back(target->id());
}

void destroy(Object& target, float delay) {
    destroy(&target, delay);
}

void destroyImmediate(Object* target) {
    if (!alive(target)) return;
    ObjectLifetime::markDestroyRequested(*target);
    if (!Engine::tryCurrent() && (dynamic_cast<GameObject*>(target) || dynamic_cast<Component*>(target)))
        return;
    // Called from inside a destroy hook, an object or component is still deferred until the
    // running destruction is complete.
    ComponentLifecycle::destroyNow(*target);
}

}  // namespace engine
