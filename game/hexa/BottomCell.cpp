/*
 * Every change of look goes through setLook, which swaps the tile's material and, when asked, its
 * height; lockCell and openCell also switch the lock sign. createColumn ties a pooled stack to the
 * cell in both directions, and getNearCells compares that stack with those of the cells around it
 * to rebuild nearCellList. The list is a snapshot: it stays as it was until the next call.
 */
#include "game/hexa/BottomCell.h"

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/same_bits.h"
#include "engine/scene/transform.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"

namespace Hexa {

void BottomCell::describe(engine::TypeBuilder<BottomCell>& t) {
    // hexaColumn and nearCellList are not registered; createColumn and getNearCells fill them at
    // run time.
    t.field("row", &BottomCell::row)
        .field("column", &BottomCell::column)
        .field("meshRenderer", &BottomCell::meshRenderer)
        .field("cellMaterial", &BottomCell::cellMaterial)
        .field("cellSelectedMaterial", &BottomCell::cellSelectedMaterial)
        .field("lockMaterial", &BottomCell::lockMaterial)
        .field("lockObj", &BottomCell::lockObj)
        .field("isLock", &BottomCell::isLock)
        .field("bottomMask", &BottomCell::bottomMask);
}

// A null material keeps the current one and a negative lift keeps the current height, so lockCell
// and openCell pass -1 to change the material alone.
void BottomCell::setLook(const std::shared_ptr<engine::Material>& material, float lift) {
    engine::MeshRenderer* tile = meshRenderer.get();
    if (!tile) return;
    if (material) tile->setSharedMaterial(material);
    if (lift >= 0) tile->transform().setLocalPosition({0, lift, 0});
}

void BottomCell::initBottomCell(bool isLockCell) {
    nearCellList.clear();
    // Puts the tile back at height 0, which lockCell and openCell would not do with their lift of
    // -1.
    unSelectCell();
    isLock = isLockCell;
    if (isLock)
        lockCell();
    else
        openCell();
}

void BottomCell::createColumn() {
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    HexaColumn* stack = pool ? pool->getHexaColumn() : nullptr;
    if (!stack) {
        engine::Log::error(name() + ": no stack from the pool", this);
        return;
    }
    stack->initColumn();
    stack->transform().setParent(&transform(), false);
    stack->transform().setLocalPosition(engine::Vector3::zero());
    stack->currentBottomCell = this;
    hexaColumn = stack;
}

void BottomCell::selectCell() {
    setLook(cellSelectedMaterial, kSelectedLift);
}

void BottomCell::unSelectCell() {
    setLook(cellMaterial, 0);
}

void BottomCell::lockCell() {
    setLook(lockMaterial, -1);
    if (engine::GameObject* sign = lockObj.get()) sign->setActive(true);
}

void BottomCell::openCell() {
    isLock = false;
    setLook(cellMaterial, -1);
    if (engine::GameObject* sign = lockObj.get()) sign->setActive(false);
}

void BottomCell::getNearCells(bool syncTransforms) {
    nearCellList.clear();
    HexaColumn* own = hexaColumn.get();
    // A topColorID of -1 means no colour. Such a stack, like a missing or empty one, ends with an
    // empty list because the clear has already run.
    if (!own || own->topColorID == -1 || !own->hasCells()) return;
    if (syncTransforms) engine::Physics::syncTransforms();
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().forward();
    // The rotations are worked out again only when forward has changed; the origin is read afresh
    // on each call, so a cell that merely moves can reuse them.
    if (!hasRayDirections_ || !engine::sameBits(forward, rayForward_)) {
        for (int i = 0; i < 6; ++i)
            rayDirections_[size_t(i)] =
                (engine::Quaternion::angleAxis(float(i) * 60.f, engine::Vector3::up()) * forward)
                    .normalized();
        rayForward_ = forward;
        hasRayDirections_ = true;
    }
    for (int i = 0; i < 6; ++i) {
        const engine::Vector3 direction = rayDirections_[size_t(i)];
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(origin, direction, hit, kNeighbourRayLength, bottomMask)) continue;
        engine::GameObject* object = hit.gameObject();
        BottomCell* other = object ? object->getComponent<BottomCell>() : nullptr;
        // Leaving out this cell keeps a ray that meets its own collider from listing it as its own
        // neighbour.
        HexaColumn* stack = other && other != this ? other->hexaColumn.get() : nullptr;
        if (stack && stack->hasCells() && stack->topColorID != -1 && stack->topColorID == own->topColorID)
            nearCellList.emplace_back(other);
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BottomCell)
