#include "game/grid/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace Jam {

void Grid::describe(engine::TypeBuilder<Grid>& t) {
    t.field("cellSize", &Grid::cellSize)
        .field("gapSize", &Grid::gapSize)
        .field("gridWidth", &Grid::gridWidth)
        .field("gridHeight", &Grid::gridHeight)
        .field("gridColor", &Grid::gridColor);
}

engine::Vector3 Grid::corner() const {
    const float p = totalCellSize();
    const engine::Vector3 o = transform().position();
    return {o.x - p * float(gridWidth) / 2.0f, o.y, o.z - p * float(gridHeight) / 2.0f};
}

engine::Vector3 Grid::getLocalCellPosition(int x, int z, bool center, bool offsetFromCenter) const {
    const float p = totalCellSize();
    const float c = center ? p / 2.0f : 0.0f;
    engine::Vector3 local{p * float(x) + c, 0.0f, p * float(z) + c};
    if (offsetFromCenter) {
        local.x -= p * float(gridWidth) / 2.0f;
        local.z -= p * float(gridHeight) / 2.0f;
    }
    return local;
}

engine::Vector3 Grid::getWorldCellPosition(int x, int z, bool center, bool offsetFromCenter) const {
    return getLocalCellPosition(x, z, center, offsetFromCenter) + transform().position();
}

Grid::CellCoordMapper Grid::cellCoordMapper() const {
    const float p = totalCellSize();
    const engine::Vector3 low = corner();
    return {low.x, low.z, p};
}

namespace {

// roundToInt for the common case without its branches: below 2^22 in magnitude, adding and taking away
// 1.5 * 2^23 rounds to the nearest integer, half to even, in the default rounding mode. Saturating
// elsewhere: a touch far off the board gives a far cell, never an overflowing conversion.
int roundCoordinate(float q) {
    constexpr float kLimit = 4194304.0f;     // 2^22
    constexpr float kRounder = 12582912.0f;  // 1.5 * 2^23
    if (q > -kLimit && q < kLimit) {
        const float shifted = q + kRounder;
        return static_cast<int>(shifted - kRounder);
    }
    return engine::mathf::roundToInt(q);
}

}  // namespace

IntVec2 Grid::CellCoordMapper::operator()(engine::Vector3 position) const {
    const float qx = (position.x - lowX - pitch / 2.0f) / pitch;
    const float qz = (position.z - lowZ - pitch / 2.0f) / pitch;
    return {roundCoordinate(qx), roundCoordinate(qz)};
}

namespace {
// d mod p in [0, p), for any finite d (a point far left of the corner included).
float positiveModulo(float d, float p) {
    float r = std::fmod(d, p);
    if (r < 0.0f) r += p;
    return r >= p ? 0.0f : r;
}
}  // namespace

engine::Vector2 Grid::getCellPivotVector(engine::Vector3 position) const {
    const float p = totalCellSize();
    const engine::Vector3 low = corner();
    const auto axis = [p](float d) { return (positiveModulo(d, p) - p / 2.0f) / p; };
    return {axis(position.x - low.x), axis(position.z - low.z)};
}

engine::Vector2 Grid::getCellPivotVector(IntVec2 cell, engine::Vector3 position) const {
    const float p = totalCellSize();
    const engine::Vector3 centre = getWorldCellPosition(cell, true, true);
    const auto axis = [p](float d) {
        const float r = d / p;
        return std::fabs(r) > 0.5f ? (r >= 0.0f ? 0.5f : -0.5f) : r;
    };
    return {axis(position.x - centre.x), axis(position.z - centre.z)};
}

IntVec2 Grid::getCellPivot(engine::Vector3 position) const {
    const float p = totalCellSize();
    const engine::Vector3 low = corner();
    const auto axis = [p](float d) {
        const float r = positiveModulo(d, p);
        if (r < p / 4.0f) return -1;
        if (r > 3.0f * p / 4.0f) return 1;
        return 0;
    };
    return {axis(position.x - low.x), axis(position.z - low.z)};
}

void Grid::initialize() {
    resetCellRegistration();
}

void Grid::resetCellRegistration() {
    // Cells of the registration left behind keep their occupants and stay in registeredCells; remember the
    // occupied ones so that unregistering still finds them. Empty ones stay their position's cell.
    Array2D<std::shared_ptr<Cell>> kept(std::max(gridWidth, 0), std::max(gridHeight, 0));
    if (cellRegistration) {
        const Array2D<std::shared_ptr<Cell>>& old = cellRegistration->cells;
        for (int y = 0; y < old.height(); ++y)
            for (int x = 0; x < old.width(); ++x)
                if (const std::shared_ptr<Cell>& cell = old(x, y); cell && !cell->isEmpty())
                    unreachable_[IntVec2{x, y}].push_back(cell);
        for (int y = 0; y < ownCells_.height(); ++y)
            for (int x = 0; x < ownCells_.width(); ++x)
                if (const std::shared_ptr<Cell>& cell = ownCells_(x, y);
                    cell && cell->isEmpty() && kept.isWithinBounds(x, y))
                    kept(x, y) = cell;
    }
    ownCells_ = std::move(kept);
    cellRegistration = std::make_unique<CellRegistration>();
    cellRegistration->initialize(gridWidth, gridHeight);
}

void Grid::registerCellComponent(int x, int y, CellComponent* component) {
    if (!cellRegistration) {
        engine::Log::error("Grid has no cell registration before its level has loaded", this);
        return;
    }
    Cell* cell = cellRegistration->getCell(x, y, false);
    if (!cell) {
        if (cellRegistration->cells.isWithinBounds(x, y)) {
            std::shared_ptr<Cell>& own = ownCells_(x, y);
            // An emptied slot takes its position's cell back; one that still holds occupants (it left this
            // registration's slot some other way) is not shared with the new slot.
            if (!own || !own->isEmpty()) {
                own = std::make_shared<Cell>();
                registeredCells.push_back(own);
            }
            cell = own.get();
            cellRegistration->cells(x, y) = own;
        } else {
            std::shared_ptr<Cell>& outside = outsideCells_[IntVec2{x, y}];
            if (!outside) {
                outside = std::make_shared<Cell>();
                registeredCells.push_back(outside);
            }
            cell = outside.get();
            std::vector<std::shared_ptr<Cell>>& listed = unreachable_[IntVec2{x, y}];
            if (std::find(listed.begin(), listed.end(), outside) == listed.end()) listed.push_back(outside);
        }
    }
    cell->add(component);
}

void Grid::reRegisterCellComponent(int x, int y, CellComponent* component) {
    // A position of this registration with no cell left behind at it: only its slot's cell can hold the
    // component.
    if (cellRegistration && ownCells_.isWithinBounds(x, y) &&
        (unreachable_.empty() || !unreachable_.contains(IntVec2{x, y}))) {
        Cell* cell = cellRegistration->findCell(x, y);
        if (!cell) {
            registerCellComponent(x, y, component);
            return;
        }
        if (cell == ownCells_(x, y).get()) {
            // Left empty, the slot would take this same cell back.
            if (!cell->endsWith(component)) {
                cell->remove(component);
                cell->add(component);
            }
            return;
        }
    }
    unregisterCellComponent(x, y, component);
    registerCellComponent(x, y, component);
}

void Grid::unregisterCellComponent(int x, int y, const CellComponent* component) {
    if (cellRegistration) cellRegistration->unregisterCellComponent(x, y, component);
    const auto it = unreachable_.find(IntVec2{x, y});
    if (it == unreachable_.end()) return;
    std::vector<std::shared_ptr<Cell>>& cells = it->second;
    for (const std::shared_ptr<Cell>& cell : cells)
        cell->remove(component);
    std::erase_if(cells, [](const std::shared_ptr<Cell>& cell) { return cell->isEmpty(); });
    if (cells.empty()) unreachable_.erase(it);
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::Grid)
