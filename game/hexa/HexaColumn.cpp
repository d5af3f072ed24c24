/*
 * Holds a stack of tiles as three views that must agree: the colour groups, the cells and one
 * colour per cell, all ordered bottom to top, with the last group on top. Columns are filled from
 * the pool, trade their top groups through pop and push, and return cells to the pool when
 * cleared. While selected, a column also looks for the board cell beneath it and moves the
 * controller's highlight there.
 */
#include "game/hexa/HexaColumn.h"

#include "engine/log/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"

namespace Hexa {

void HexaColumn::describe(engine::TypeBuilder<HexaColumn>& t) {
    t.field("localSpacingY", &HexaColumn::localSpacingY)
        .field("colliderHeight", &HexaColumn::colliderHeight)
        .field("boxCollider", &HexaColumn::boxCollider)
        .field("offsetRaycast", &HexaColumn::offsetRaycast)
        .field("bottomCellMaksk", &HexaColumn::bottomCellMaksk);
}

namespace {
PoolManager* pool() {
    GameManager* game = GameManager::Instance();
    return game ? game->poolManager.get() : nullptr;
}
BoardController* board() {
    GameManager* game = GameManager::Instance();
    return game ? game->boardController.get() : nullptr;
}
}  // namespace

int HexaColumn::topGroupCount() const {
    const auto& groups = currentHexaColumnData.columnDataList;
    return groups.empty() ? 0 : groups.back().columnValue;
}

// Resets the bookkeeping before a column is filled. Cells still listed are only forgotten here;
// clearAllElements is what returns them to the pool.
void HexaColumn::initColumn() {
    hexaCellList.clear();
    cellColorList.clear();
    boxCollider = getComponent<engine::BoxCollider>();
    isSelected = false;
    currentHexaColumnData = HexaColumnData{};
    currentBottomCell = {};
    topColorID = -1;
    currentColumnState = COLUMN_STATE::IDLE;
}

void HexaColumn::placeCell(HexaCell& cell) {
    cell.transform().setParent(&transform(), false);
    // Uses the count before the cell is appended: with two cells listed, the third sits at 3 *
    // kCellSpacing.
    cell.transform().setLocalPosition({0, float(hexaCellList.size() + 1) * kCellSpacing, 0});
    hexaCellList.emplace_back(&cell);
}

// Appends to the lists, so the column must be empty beforehand. Groups of three cells in colour 2
// and two in colour 5 give the colours 2, 2, 2, 5, 5 and topColorID 5.
void HexaColumn::createColumn(HexaColumnData hexaColumnData) {
    currentHexaColumnData = std::move(hexaColumnData);
    PoolManager* cells = pool();
    for (const ColumnData& group : currentHexaColumnData.columnDataList) {
        for (int k = 0; k < group.columnValue; ++k) {
            HexaCell* cell = cells ? cells->getHexaCell() : nullptr;
            if (!cell) {
                engine::Log::error(name() + ": no cell from the pool", this);
                return;
            }
            placeCell(*cell);
            cell->initCell(group.colorID);
            cellColorList.push_back(group.colorID);
        }
    }
    const auto& groups = currentHexaColumnData.columnDataList;
    topColorID = !groups.empty() && groups.back().columnValue > 0 ? groups.back().colorID : -1;
    updateColliderHeight();
}

// Drops the top group from this column's lists without releasing its cells to the pool. To
// transfer a group, the receiver's pop has to run first, because it reads the group and cells that
// are dropped here.
void HexaColumn::push() {
    auto& groups = currentHexaColumnData.columnDataList;
    if (groups.empty()) return;
    // Clamped to the cells present, so the subtraction below can't wrap around.
    const size_t n = std::min<size_t>(size_t(std::max(groups.back().columnValue, 0)), hexaCellList.size());
    hexaCellList.resize(hexaCellList.size() - n);
    cellColorList.resize(cellColorList.size() - std::min(n, cellColorList.size()));
    groups.pop_back();
    if (hexaCellList.empty()) {
        topColorID = -1;
        if (BoardController* controller = board()) controller->removeFromMap(this);
    } else {
        topColorID = groups.empty() ? -1 : groups.back().colorID;
    }
}

// Copies the top group of addColumn onto this column and leaves addColumn unchanged. Cells are
// taken from the top down, so a top group b, c arrives as c, b. Only the lists change; the cells'
// parents and positions don't.
void HexaColumn::pop(HexaColumn* addColumn) {
    if (!addColumn || addColumn->currentHexaColumnData.columnDataList.empty()) return;
    const ColumnData top = addColumn->currentHexaColumnData.columnDataList.back();
    const int n = top.columnValue;
    const int count = addColumn->cellCount();
    for (int i = 0; i < n && i < count; ++i) {
        cellColorList.push_back(top.colorID);
        hexaCellList.push_back(addColumn->hexaCellList[size_t(count - i - 1)]);
    }
    auto& groups = currentHexaColumnData.columnDataList;
    // The merge keeps the receiver's group colour and doesn't compare it, so both top groups must
    // share a colour.
    if (groups.empty())
        groups.push_back(top);  // an empty receiver takes the group as its own
    else
        groups.back().columnValue += n;
}

// Takes over another column's whole content. The groups are replaced while cells and colours are
// appended, so this column should be empty. The other column still lists the same cells
// afterwards: emptyColumnData makes it forget them, whereas clearAllElements would send them to
// the pool. Passing the column itself is refused, because placeCell would grow the list being
// looped over.
void HexaColumn::addCellColumn(HexaColumn* other) {
    if (!other || other == this) return;
    currentHexaColumnData.columnDataList = other->currentHexaColumnData.columnDataList;
    for (const auto& handle : other->hexaCellList)
        if (HexaCell* cell = handle.get()) placeCell(*cell);
    updateColliderHeight();
    updateColorList();
}

// The new cells get neither a colour nor a group here; only the cell list and the collider grow.
void HexaColumn::addNewHexaCell(int numberCell) {
    PoolManager* cells = pool();
    for (int k = 0; k < numberCell && cells; ++k)
        if (HexaCell* cell = cells->getHexaCell()) placeCell(*cell);
    updateColliderHeight();
}

// Appends without clearing, so a second call on the same groups would double the colours.
void HexaColumn::updateColorList() {
    const auto& groups = currentHexaColumnData.columnDataList;
    for (const ColumnData& group : groups)
        for (int k = 0; k < group.columnValue; ++k)
            cellColorList.push_back(group.colorID);
    if (!groups.empty()) topColorID = groups.back().colorID;
}

void HexaColumn::updateColliderHeight() {
    engine::BoxCollider* box = boxCollider.get();
    if (!box) return;
    const float height = float(cellCount()) * kColliderHeightPerCell;
    box->setSize({kColliderWidth, height, kColliderWidth});
    // Centring at half the height keeps the box's base at the column's origin.
    box->setCenter({0, height * 0.5f, 0});
}

// The centre isn't moved, so the extra height extends equally above and below the box.
void HexaColumn::extendColliderHeight() {
    engine::BoxCollider* box = boxCollider.get();
    if (!box) return;
    box->setSize({kHeldColliderWidth, float(cellCount()) * kColliderHeightPerCell + kHeldColliderExtraHeight,
                  kHeldColliderWidth});
}

void HexaColumn::glide(engine::Transform* parent, engine::Vector3 target, float seconds) {
    currentColumnState = COLUMN_STATE::MOVING;
    // Keeping the world position avoids a visible jump; target is then read in the new parent's
    // space.
    if (parent) transform().setParent(parent, true);
    // The handle, rather than a raw pointer, lets the callback find out that the column was
    // destroyed during the glide.
    const engine::Handle<HexaColumn> self(this);
    engine::tween::localMove(&transform(), target, seconds).setEase(engine::Ease::Linear).onComplete([self] {
        if (HexaColumn* column = self.get()) column->currentColumnState = COLUMN_STATE::IDLE;
    });
}

void HexaColumn::moveBack() {
    CellHolder* holder = cellHoder.get();
    glide(holder ? &holder->transform() : nullptr, positionInHoler, kGlideSeconds);
}

void HexaColumn::moveToLastBottom() {
    BottomCell* cell = currentBottomCell.get();
    glide(cell ? &cell->transform() : nullptr, engine::Vector3::zero(), kGlideSeconds);
}

// Keeps the present parent, so targetPos is in that parent's space.
void HexaColumn::moveToTarget(engine::Vector3 targetPos) {
    engine::Log::info("START MOVE", this);
    currentColumnState = COLUMN_STATE::MOVING;
    const engine::Handle<HexaColumn> self(this);
    engine::tween::localMove(&transform(), targetPos, kTargetGlideSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([self] {
            engine::Log::info("FINISH MOVE", self.get());
            if (HexaColumn* column = self.get()) column->currentColumnState = COLUMN_STATE::IDLE;
        });
}

void HexaColumn::clearAllElements() {
    if (hexaCellList.empty()) return;
    // The cells go back before emptyColumnData drops the handles to them.
    if (PoolManager* cells = pool())
        for (const auto& handle : hexaCellList)
            cells->removeHexaCell(handle.get());
    emptyColumnData();
}

// Like push, but the cells go back to the pool and the board's map isn't told. Removing two cells
// of colour 5 above three of colour 2 leaves topColorID 2.
void HexaColumn::removeTopGroup() {
    auto& groups = currentHexaColumnData.columnDataList;
    if (groups.empty()) return;
    const size_t n = std::min<size_t>(size_t(std::max(groups.back().columnValue, 0)), hexaCellList.size());
    PoolManager* cells = pool();
    for (size_t k = hexaCellList.size() - n; k < hexaCellList.size(); ++k)
        if (cells) cells->removeHexaCell(hexaCellList[k].get());
    hexaCellList.resize(hexaCellList.size() - n);
    cellColorList.resize(cellColorList.size() - std::min(n, cellColorList.size()));
    groups.pop_back();
    topColorID = groups.empty() || hexaCellList.empty() ? -1 : groups.back().colorID;
}

void HexaColumn::emptyColumnData() {
    hexaCellList.clear();
    currentHexaColumnData.columnDataList.clear();
    cellColorList.clear();
    topColorID = -1;
    updateColliderHeight();
}

void HexaColumn::update() {
    if (isSelected) getBottomCell();
}

void HexaColumn::getBottomCell() {
    BoardController* controller = board();
    if (!controller) return;
    // Brings the colliders up to date with transforms moved this frame, so the ray doesn't test
    // old positions.
    engine::Physics::syncTransforms();
    // The start is shifted along world z, while the ray follows the column's own downward axis.
    const engine::Vector3 origin = transform().position() + engine::Vector3::forward() * offsetRaycast;
    BottomCell* found = nullptr;
    if (engine::Physics::raycast(origin, -transform().up(), hit, kDownRayLength, bottomCellMaksk)) {
        engine::GameObject* object = hit.gameObject();
        if (object && object->compareTag(BottomCell::kTag)) found = object->getComponent<BottomCell>();
    }
    BottomCell* highlighted = controller->currentHitBottomCell.get();
    if (!found) {
        if (highlighted) highlighted->unSelectCell();
        controller->currentHitBottomCell = {};
        return;
    }
    // Still over the highlighted cell, so it isn't selected again each frame.
    if (found == highlighted) return;
    hitBottomCell = found;
    HexaColumn* stack = found->hexaColumn.get();
    // For a locked or occupied cell, hitBottomCell already names it while the controller keeps its
    // earlier cell.
    if (found->isLock || (stack && stack->hasCells())) return;  // an earlier highlight stays
    if (highlighted) highlighted->unSelectCell();
    controller->currentHitBottomCell = found;
    found->selectCell();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexaColumn)
