/*
 * Registers the board types' fields by name and computes a board's tile centres, taking sizes and
 * counts from the grid but the middle point from the board's own transform.
 */
#include "game/grid/Board.h"

#include "engine/scene/transform.h"

namespace Jam {

void Board::describe(engine::TypeBuilder<Board>& t) {
    t.field("grid", &Board::grid).field("pieces", &Board::pieces).field("colors", &Board::colors);
}

void Board3D::describe(engine::TypeBuilder<Board3D>& t) {
    t.field("grid", &Board3D::grid).field("pieces", &Board3D::pieces).field("colors", &Board3D::colors);
}

void Grid3D::describe(engine::TypeBuilder<Grid3D>& t) {
    t.field("cellSize", &Grid3D::cellSize)
        .field("gapSize", &Grid3D::gapSize)
        .field("gridSize", &Grid3D::gridSize)
        .field("gridColor", &Grid3D::gridColor);
}

std::vector<engine::Vector3> Board::getGridTilePositions() const {
    std::vector<engine::Vector3> positions;
    const Grid* g = grid.get();
    if (!g || pieces.empty()) return positions;
    const float p = g->totalCellSize();
    const engine::Vector3 o = transform().position();
    const float halfCell = g->cellSize / 2.0f + g->gapSize / 2.0f;
    // Negative dimensions count as zero because converting one to size_t would ask for a huge
    // reservation; the loops then add nothing.
    positions.reserve(size_t(std::max(0, g->gridWidth)) * size_t(std::max(0, g->gridHeight)));
    // With cellSize 1, gapSize 0.1 and gridWidth 10 the pitch is 1.1, so x runs from o.x - 4.95 at
    // i = 0 to o.x + 4.95 at i = 9.
    for (int i = 0; i < g->gridWidth; ++i)
        for (int j = 0; j < g->gridHeight; ++j)
            positions.push_back({o.x - p * float(g->gridWidth) / 2.0f + p * float(i) + halfCell, o.y,
                                 o.z - p * float(g->gridHeight) / 2.0f + p * float(j) + halfCell});
    return positions;
}

}  // namespace Jam

PP_TYPE_IMPL(Jam::Board)
PP_TYPE_IMPL(Jam::Board3D)
PP_TYPE_IMPL(Jam::Grid3D)
PP_TYPE_IMPL(Jam::BoardManager)
