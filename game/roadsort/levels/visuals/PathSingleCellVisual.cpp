/*
 * Registers a marker as an occupant of one grid cell and switches its colour and its open or
 * closed look. Registration is what lets the floor tile pass find the marker and ask whether it
 * may draw there; teardown reverses it.
 */
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"

#include "engine/render/material.h"
#include "game/core/ColorTypeHelper.h"

namespace RoadSort {

void PathSingleCellVisual::describe(engine::TypeBuilder<PathSingleCellVisual>& t) {
    t.field("board", &PathSingleCellVisual::board)
        .field("cell", &PathSingleCellVisual::cell)
        .field("colorRenderers", &PathSingleCellVisual::colorRenderers)
        .field("openObjects", &PathSingleCellVisual::openObjects)
        .field("closedObjects", &PathSingleCellVisual::closedObjects);
}

void PathSingleCellVisual::initialize() {
    if (!board || !board->grid) return;
    // The grid is remembered separately so that teardown unregisters from the same one, whatever
    // board refers to by then. The cell must stay unchanged in between, since it is used for both
    // calls.
    registeredGrid_ = board->grid;
    registeredGrid_->registerCellComponent(cell.x, cell.y, this);
}

void PathSingleCellVisual::onDestroy() {
    if (Jam::Grid* grid = registeredGrid_.get()) grid->unregisterCellComponent(cell.x, cell.y, this);
    registeredGrid_ = {};
    // With board cleared, canDrawDefaultCellVisual() answers true, so a marker being torn down no
    // longer holds the tile back.
    board = {};
}

void PathSingleCellVisual::setColor(Common::ColorType colorType) {
    const engine::Color color = Common::ColorTypeHelper::getColor(colorType);
    for (const auto& handle : colorRenderers)
        if (engine::Renderer* renderer = handle.get())
            if (const auto material = renderer->material()) material->setColor(color);
}

void PathSingleCellVisual::setOpen(bool open) {
    // The two sets are kept opposite: opening shows the first and hides the second, and entries
    // without an object are skipped.
    for (const auto& object : openObjects)
        if (object) object->setActive(open);
    for (const auto& object : closedObjects)
        if (object) object->setActive(!open);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathSingleCellVisual)
