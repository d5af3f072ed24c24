// The test levels of the small grid puzzles, built in code and registered as templates under
// levels/grid_puzzle_tests/: a house plan of three rooms whose first room's spawner supplies shapes, and
// a block placement board of 6 x 6 cells with a panel of three shapes. Each carries its camera set-up, its
// key light, a touch plane over its floor and a "Done" button that finishes the level, since neither
// puzzle has a completion rule of its own.
#pragma once

#include <string>

namespace game {

inline constexpr const char* kHousePlanTestLevel = "levels/grid_puzzle_tests/house_plan";
inline constexpr const char* kBlockPlacementTestLevel = "levels/grid_puzzle_tests/block_placement";

// Registers both template factories; a second call does nothing.
void registerGridPuzzleTestLevels();

}  // namespace game
