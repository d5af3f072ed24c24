// A list of enabled components of one type that a phase handler walks, kept by a per-engine subsystem:
// a component joins on enable and leaves on disable and on destruction. The component remembers the
// list it is in (`member`), so it leaves the right engine's list, and joining or leaving twice is
// harmless.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/handle.h"

namespace engine {

template <class T>
struct EnabledList {
    std::vector<T*> items;

    // A snapshot as handles, so members destroyed during the walk are skipped; `fn` runs guarded for each
    // member still active and enabled.
    template <class F>
    void forEachActive(F&& fn) const {
        std::vector<Handle<T>> snapshot(items.begin(), items.end());
        for (const auto& h : snapshot) {
            T* c = h.get();
            if (c && c->isActiveAndEnabled()) guardedCall(c, [&] { fn(*c); });
        }
    }
};

template <class T>
void joinEnabledList(EnabledList<T>& list, T* self, EnabledList<T>*& member) {
    if (member) return;
    list.items.push_back(self);
    member = &list;
}

template <class T>
void leaveEnabledList(T* self, EnabledList<T>*& member) {
    if (!member) return;
    auto& items = member->items;
    items.erase(std::remove(items.begin(), items.end(), self), items.end());
    member = nullptr;
}

}  // namespace engine
