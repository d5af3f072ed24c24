/*
 * Keeps three queues of handles, one per object type, all served by the same private templates.
 * The getters go through take, which pops the front of a queue or falls back to copyOf; the
 * removers go through giveBack, which parks the object at the back. fill also uses copyOf and
 * giveBack, so prefilled and returned objects wait in the same state. Queues hold handles rather
 * than pointers so that take can notice an object destroyed while it waited.
 */
#include "game/hexa/PoolManager.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaColumn.h"

namespace Hexa {

void PoolManager::describe(engine::TypeBuilder<PoolManager>& t) {
    t.field("poolParent", &PoolManager::poolParent)
        .field("initBottomCellAmount", &PoolManager::initBottomCellAmount)
        .field("bottomCellTemplate", &PoolManager::bottomCellTemplate)
        .field("initHexCellAmount", &PoolManager::initHexCellAmount)
        .field("hexaCellTemplate", &PoolManager::hexaCellTemplate)
        .field("initHexaColumnAmount", &PoolManager::initHexaColumnAmount)
        .field("hexaColumnTemplate", &PoolManager::hexaColumnTemplate);
}

void PoolManager::resetPose(engine::Transform& t) const {
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale(engine::Vector3::one());
}

template <class T>
T* PoolManager::copyOf(const engine::Handle<engine::GameObject>& source) {
    engine::GameObject* original = source.get();
    if (!original) {
        engine::Log::error(name() + ": the pool has no template for " + T::staticTypeName());
        return nullptr;
    }
    engine::GameObject* copy = engine::instantiate(*original, poolParent.get());
    T* component = copy->getComponent<T>();
    if (!component) {
        engine::Log::error(name() + ": the template " + original->name() + " has no " + T::staticTypeName());
        // The copy is destroyed as well, or each failed call would leave an unusable object under
        // poolParent.
        engine::destroy(copy);
    }
    return component;
}

template <class T>
void PoolManager::fill(std::deque<engine::Handle<T>>& pool, const engine::Handle<engine::GameObject>& source,
                       int amount) {
    pool.clear();
    for (int k = 0; k < amount; ++k) {
        T* copy = copyOf<T>(source);
        // Stops at the first failure: the same template would fail again and log the same error
        // for every remaining copy.
        if (!copy) return;
        giveBack(pool, copy);
    }
}

// Returns nullptr only when the queue holds no live object and no copy can be made, so callers
// have to allow for it when a template is not set up.
template <class T>
T* PoolManager::take(std::deque<engine::Handle<T>>& pool, const engine::Handle<engine::GameObject>& source) {
    while (!pool.empty()) {
        T* object = pool.front().get();
        pool.pop_front();
        if (!object) continue;  // destroyed while pooled
        // The false argument keeps the local pose, so the zero pose set by giveBack survives the
        // change of parent.
        object->transform().setParent(nullptr, false);
        object->gameObject().setActive(true);
        return object;
    }
    T* object = copyOf<T>(source);
    if (!object) return nullptr;
    object->transform().setParent(nullptr, false);
    object->gameObject().setActive(true);
    // Needed for a fresh copy alone, which still has its template's pose; a pooled object was
    // reset when it was given back.
    resetPose(object->transform());
    return object;
}

template <class T>
void PoolManager::giveBack(std::deque<engine::Handle<T>>& pool, T* object) {
    if (!object) return;
    // A linear search over the waiting objects, so giving back costs more as the queue grows.
    // Without it a double return would queue the object twice and two callers would share it.
    if (std::find(pool.begin(), pool.end(), engine::Handle<T>(object)) != pool.end()) return;
    object->transform().setParent(poolParent.get(), false);
    resetPose(object->transform());
    object->gameObject().setActive(false);
    pool.emplace_back(object);
}

// Optional for correctness: without it the queues start empty and the getters copy templates on
// demand.
void PoolManager::initPool() {
    fill(bottomCellPools, bottomCellTemplate, initBottomCellAmount);
    fill(hexaCellPools, hexaCellTemplate, initHexCellAmount);
    fill(hexaColumnPools, hexaColumnTemplate, initHexaColumnAmount);
}

BottomCell* PoolManager::getBottomCell() {
    return take(bottomCellPools, bottomCellTemplate);
}
HexaCell* PoolManager::getHexaCell() {
    return take(hexaCellPools, hexaCellTemplate);
}
HexaColumn* PoolManager::getHexaColumn() {
    return take(hexaColumnPools, hexaColumnTemplate);
}
void PoolManager::removeBottomCell(BottomCell* bottomCell) {
    giveBack(bottomCellPools, bottomCell);
}
void PoolManager::removeHexaCell(HexaCell* hexaCell) {
    giveBack(hexaCellPools, hexaCell);
}
void PoolManager::removeHexaColumn(HexaColumn* hexaColumn) {
    giveBack(hexaColumnPools, hexaColumn);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PoolManager)
