// The canvas layout pass, run only over what changed.
//
// Rect transforms report their own changes (their fields, their Transform's pose, parent, children and
// activation); components whose plain fields feed the layout (canvases, layout groups, layout elements,
// size fitters, texts) are watched and compared with what the previous pass saw. A change marks the
// element, climbing to the outermost ancestor whose layout depends on it (parents with an enabled layout
// group or size fitter). The pass lays out the subtree of each marked element under an enabled canvas:
// refresh, fitters and groups, refresh. What a pass itself changes is marked again, so the next pass runs
// there too and layout settles exactly as when every canvas is laid out each frame.
// A Transform moved under the same parent (a tween, a drag) is queued apart and cheaply: when neither the
// element nor its parent has a layout group or size fitter, the move changes no other element's layout,
// so the pass only brings that element's anchored position in line (what laying out its subtree would
// do); otherwise it is marked like any other change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Component;
class Engine;
class RectTransform;

class LayoutQueue {
  public:
    static LayoutQueue& instance();
    LayoutQueue() = default;
    ~LayoutQueue();
    LayoutQueue(const LayoutQueue&) = delete;
    LayoutQueue& operator=(const LayoutQueue&) = delete;

    // Something about this element changed that may move it or its layout neighbours.
    void markChanged(const RectTransform& rect);
    // The element's Transform moved (position, rotation or scale) under the parent it had before.
    void markMoved(const RectTransform& rect);
    // Every root canvas lays out on the next pass.
    void markAll();

    // A component whose fields feed the layout: poll reports (and remembers) whether they changed since
    // it last looked. Watched while enabled.
    using Poll = bool (*)(Component&);
    void watch(Component& c, Poll poll);
    void unwatch(Component& c);

    // The layout pass over what changed (Canvas::forceUpdateCanvases).
    void run();
    // Elements marked since the last pass.
    size_t pendingCount() const { return pending_.size() + moved_.size(); }

    // Increments when a rect transform or a canvas appears, goes or is enabled or disabled; with the
    // hierarchy's revision it keys the cached lookups of parents and canvases.
    uint64_t structureRevision() const { return structure_; }
    void structureChanged() { ++structure_; }
    // Increments when a layout group, size fitter or canvas is enabled or disabled: it keys what
    // movesAlone() found for an element.
    void dependenciesChanged() { ++dependencies_; }

  private:
    void layOut(RectTransform& root);
    // Whether a move of this element needs nothing but its own anchored position refreshed.
    bool movesAlone(const RectTransform& rect) const;

    std::vector<ObjectId> pending_, processing_;
    std::vector<ObjectId> moved_, processingMoved_;
    std::vector<RectTransform*> roots_, movedAlone_;
    struct Watched {
        Component* component;
        Poll poll;
    };
    std::vector<Watched> watched_;
    static inline LayoutQueue* cached_ = nullptr;
    static inline Engine* cachedFor_ = nullptr;
    uint64_t structure_ = 1;
    uint64_t dependencies_ = 1;
    bool running_ = false;
};

// Remembers `now` in `seen`; true when it differed (exact comparison, so pass plain values).
template <class T>
bool rememberChange(T& seen, const T& now) {
    if (seen == now) return false;
    seen = now;
    return true;
}

}  // namespace engine
