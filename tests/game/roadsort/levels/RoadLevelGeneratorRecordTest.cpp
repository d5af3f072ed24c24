/*
 * Checks that a level record can redraw its board cells with no visualizer set, and that once one
 * is set a redraw call raises that visualizer's redraw signal exactly once.
 */
#include "game/roadsort/levels/RoadLevelGenerator.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/visuals/BoardCellVisualizer.h"
#include "tests/support/service_stand_ins.h"

namespace {

TEST(RoadLevelGeneratorRecordTest, RedrawingTheBoardCellsGoesToItsCellVisualizerWhenThereIsOne) {
    engine::Engine engine;
    testsupport::resetServiceStandIns();
    RoadSort::RoadLevelGenerator::Meta meta;
    meta.redrawBoardCells();  // none listed: nothing to do

    auto* visualizer = engine::GameObject::create("Cells")->addComponent<RoadSort::BoardCellVisualizer>();
    int redraws = 0;
    visualizer->redrawRequested.connect([&redraws] { ++redraws; });
    // The counter is already connected, so the next call is the only one it can count.
    meta.boardCellVisualizer = visualizer;
    meta.redrawBoardCells();
    EXPECT_EQ(redraws, 1);
}

}  // namespace
