#include "game/grid/Cell.h"

#include <algorithm>

namespace Jam {

const engine::Object* CellComponent::cellOccupantObject() const {
    return dynamic_cast<const engine::Object*>(this);
}

namespace {

engine::ObjectId occupantId(const CellComponent* component) {
    const engine::Object* object = component->cellOccupantObject();
    return object ? object->id() : engine::ObjectId{};
}

}  // namespace

std::vector<CellComponent*> Cell::components() const {
    std::vector<CellComponent*> out;
    for (const Entry& entry : entries_)
        if (entry.isAlive()) out.push_back(entry.component);
    return out;
}

bool Cell::contains(const CellComponent* component) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.component == component && entry.isAlive(); });
}

bool Cell::isEmpty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.isAlive(); });
}

void Cell::pruneDead() {
    // A freed occupant's address may be reused by a new one, so dead entries go before any comparison.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.isAlive(); });
}

void Cell::add(CellComponent* component) {
    if (!component) return;
    pruneDead();
    // Every entry is live now.
    if (std::any_of(entries_.begin(), entries_.end(),
                    [component](const Entry& entry) { return entry.component == component; }))
        return;
    entries_.push_back({component, occupantId(component)});
}

bool Cell::endsWith(const CellComponent* component) const {
    // The entry is the component's own while it carries the component's current id; an id is released
    // only when its object dies.
    return component && !entries_.empty() && entries_.back().component == component &&
           entries_.back().id == occupantId(component);
}

bool Cell::remove(const CellComponent* component) {
    pruneDead();
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.component == component; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

std::vector<Cell::Entry> Cell::snapshot() const {
    std::vector<Entry> out;
    out.reserve(entries_.size());
    for (const Entry& entry : entries_)
        if (entry.isAlive()) out.push_back(entry);
    return out;
}

bool Cell::stillHolds(const Entry& entry) const {
    if (!entry.isAlive()) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& held) {
        return held.component == entry.component && held.id == entry.id;
    });
}

bool Cell::canPlace(CellPlaceable* placeable, IntVec2 cell) const {
    const auto keepAlive = weak_from_this().lock();  // a handler may drop the last owner of this cell
    for (const Entry& entry : snapshot())
        if (stillHolds(entry) && !entry.component->canPlace(placeable, cell)) return false;
    return true;
}

void Cell::handlePlaced(CellPlaceable* placeable, IntVec2 cell) const {
    const auto keepAlive = weak_from_this().lock();
    for (const Entry& entry : snapshot())
        if (stillHolds(entry)) entry.component->handlePlaced(placeable, cell);
}

}  // namespace Jam
