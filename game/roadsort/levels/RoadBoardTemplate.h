// The board generated road levels lay on their grid: a board over a green surface that the board's
// generation scales to its cells. Built in code because its surface is a mesh.
#pragma once

namespace RoadSort {

inline constexpr const char* kBoardTemplatePath = "templates/roadsort/board";

// Registers the template; a second call does nothing.
void registerRoadBoardTemplate();

}  // namespace RoadSort
