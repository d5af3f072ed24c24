// One cell of a grid's registry: the components that occupy it, in registration order, without
// duplicates.
//
// Occupants are held weakly: a component that is a scene object (a component, an object) and has been
// destroyed reads as gone and is skipped by every lookup, and its entry is dropped the next time the cell
// changes. Occupants that are plain objects are their owner's to unregister. A cell is shared between the
// registry's slot and the lists of cells that created it (std::shared_ptr).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "game/grid/CellComponent.h"

namespace Jam {

class Cell : public std::enable_shared_from_this<Cell> {
  public:
    // The first live occupant that is a T, in list order; `fallback` when none is.
    template <class T>
    T* getComponent(T* fallback = nullptr) const {
        // Liveness first: a destroyed occupant's memory is gone and must not be cast.
        for (const Entry& entry : entries_)
            if (entry.isAlive())
                if (T* found = dynamic_cast<T*>(entry.component)) return found;
        return fallback;
    }
    // Every live occupant that is a T, in list order; none (no list) when no occupant is a T.
    template <class T>
    std::unique_ptr<std::vector<T*>> getComponents() const {
        std::unique_ptr<std::vector<T*>> found;
        for (const Entry& entry : entries_) {
            if (!entry.isAlive()) continue;
            if (T* component = dynamic_cast<T*>(entry.component)) {
                if (!found) found = std::make_unique<std::vector<T*>>();
                found->push_back(component);
            }
        }
        return found;
    }

    // The live occupants, in list order.
    std::vector<CellComponent*> components() const;
    // Calls fn with each live occupant in list order, without copying the list; fn must not change the cell.
    template <class F>
    void forEachComponent(F&& fn) const {
        for (const Entry& entry : entries_)
            if (entry.isAlive()) fn(entry.component);
    }
    bool contains(const CellComponent* component) const;
    // No live occupant.
    bool isEmpty() const;

    // Appends unless the cell already holds it.
    void add(CellComponent* component);
    // True when the cell held it.
    bool remove(const CellComponent* component);
    // True when the component is the last entry of the list, so that removing and adding it again would
    // leave the live occupants as they are.
    bool endsWith(const CellComponent* component) const;

    // True when every live occupant's canPlace is true, asking in list order and stopping at the first
    // false. The occupants are those of the call's start: one that a handler adds is not asked, one that a
    // handler removes or destroys is skipped.
    bool canPlace(CellPlaceable* placeable, IntVec2 cell) const;
    // handlePlaced on every live occupant in list order, over the occupants of the call's start as above.
    void handlePlaced(CellPlaceable* placeable, IntVec2 cell) const;

  private:
    struct Entry {
        CellComponent* component = nullptr;
        engine::ObjectId id;  // none for occupants that are not scene objects
        bool isAlive() const { return !id || engine::Object::isAlive(id); }
    };
    void pruneDead();
    std::vector<Entry> snapshot() const;
    bool stillHolds(const Entry& entry) const;

    std::vector<Entry> entries_;
};

}  // namespace Jam
