// The road-sorting family's test levels, built in code because their board surface and drawn roads are
// meshes made by the board's and the roads' generation steps, which content files cannot hold. Each is an
// object template under a resource path, listed in the family's level list like a file.
#pragma once

namespace RoadSort {

// "levels/road_sort/board": a 6 x 8 board covering its grid, active, with three drawn roads on which cars
// rise from a tunnel at the start, drive to the end and leave, one car per road at a time, collecting the
// coins that lie on the two longer roads.
inline constexpr const char* kBoardTestLevelPath = "levels/road_sort/board";

// Registers the templates; a second call does nothing.
void registerRoadSortTestLevels();

}  // namespace RoadSort
